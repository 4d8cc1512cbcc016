#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/routine.hpp"

namespace sitework::anim {
class Animator;
}

namespace sitework::game {

// A dump truck parked at its dump place tips its load, and the level ends there: the truck is
// never released. The tip starts on a press of `Truck_Button` (shown 1 s after the park) or by
// itself 1 s after the park. Either way the tipping sound starts in the same call as the tipper
// body's state machine, whose default state is the tip, and then the member's own timeline
// `Truck_Things` runs as a step routine.
class TruckTipping : public MissionStep {
 public:
  core::Ref<core::GameObject> Current_Vehicle;
  core::Ref<core::GameObject> Truck_Button;  // only the members that tip on a press
  core::Ref<anim::Animator> Truck_Anim;      // the tipper body; its object carries the tipping sound
  core::Ref<core::GameObject> Cube;

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Truck_Control();
  void Truck_Button_Func();
  virtual core::Routine Truck_Things() = 0;
  virtual void Success() = 0;

  template <class T>
  static void bind_timeline(core::ClassBuilder<T>& c, bool with_control = true) {
    if (with_control) c.method("Truck_Control", &T::Truck_Control);
    c.method("Truck_Button_Func", &T::Truck_Button_Func)
        .method("Truck_Things", &T::Truck_Things)
        .method("Success", &T::Success);
  }

 protected:
  // How the tip follows the park: the button shown by "Truck_Control", "Truck_Control" tipping
  // straight away, or "Truck_Button_Func" itself due 1 s after the park.
  enum class Start { OnPress, ByControl, ByDelayedCall };
  virtual Start start() const = 0;
  // The member's cut-scene camera, handed the screen at the park; none keeps the driving camera.
  virtual const core::Ref<core::GameObject>* own_camera() const { return nullptr; }
  // What else goes with the tip, between the animation start and the routine start.
  virtual void on_tip() {}
  virtual void check_load() const = 0;
};

// Sand tipped onto the road, watched from the cut-scene camera and then the rotating overview;
// at the end the truck goes and the driving camera comes back for the success dialog.
class SandTipping : public TruckTipping {
 public:
  core::Ref<core::GameObject> Truck_Sand;
  core::Ref<core::GameObject> Road_Sand;
  core::Ref<core::GameObject> Snad_Particles;
  core::Ref<core::GameObject> Cam_Rotate;
  core::Ref<core::GameObject> Camera;

  core::Routine Truck_Things() override;
  void Success() override;

  template <class T>
  static void bind_sand(core::ClassBuilder<T>& c, bool with_button) {
    c.field("Current_Vehicle", &T::Current_Vehicle);
    if (with_button) c.field("Truck_Button", &T::Truck_Button);
    c.field("Truck_Sand", &T::Truck_Sand)
        .field("Road_Sand", &T::Road_Sand)
        .field("Snad_Particles", &T::Snad_Particles)
        .field("Cam_Rotate", &T::Cam_Rotate)
        .field("Camera", &T::Camera)
        .field("Truck_Anim", &T::Truck_Anim)
        .field("Cube", &T::Cube);
    bind_timeline(c);
  }

 protected:
  const core::Ref<core::GameObject>* own_camera() const override { return &Camera; }
  void check_load() const override;
};

class ParkingPoint14Level2ndParking : public SandTipping {
 public:
  static void bind(core::ClassBuilder<ParkingPoint14Level2ndParking>& c);

 protected:
  Start start() const override { return Start::OnPress; }
};

class ParkingPoint47Level2ndParking : public SandTipping {
 public:
  static void bind(core::ClassBuilder<ParkingPoint47Level2ndParking>& c);

 protected:
  Start start() const override { return Start::ByControl; }
};

// Snow tipped under the driving camera, which stays on the parked truck to the end.
class SnowTipping : public TruckTipping {
 public:
  core::Ref<core::GameObject> Truck_Snow;
  core::Ref<core::GameObject> Snow_Particles;

  core::Routine Truck_Things() override;
  void Success() override;

 protected:
  void check_load() const override;
};

class ParkingPoint7Level : public SnowTipping {
 public:
  static void bind(core::ClassBuilder<ParkingPoint7Level>& c);

 protected:
  Start start() const override { return Start::OnPress; }
};

// Level 45 also opens with an excavator filling the truck, a 12 s cut-scene of delayed calls on
// the same component (a cancel on disable drops whatever of both timelines is pending).
class ParkingPoint45Level : public SnowTipping {
 public:
  core::Ref<core::GameObject> Cut_Scene_Cam;
  core::Ref<core::GameObject> Excavator_Sand;
  core::Ref<core::GameObject> Truck_Mud;
  core::Ref<core::GameObject> Particles;

  static void bind(core::ClassBuilder<ParkingPoint45Level>& c);

  void on_start() override;

  void Excavator_Sand_On();
  void Particle_On();
  void Truck_Mud_On();
  void Truck_Sand_On();

 protected:
  Start start() const override { return Start::ByDelayedCall; }
  void check_load() const override;
};

// The tip watched from the cut-scene camera, then the overview; the truck stays parked under it.
class ParkingPoint13Level : public TruckTipping {
 public:
  core::Ref<core::GameObject> Truck_Body;
  core::Ref<core::GameObject> Camera_Rotate;
  core::Ref<core::GameObject> Back_Cube;
  core::Ref<core::GameObject> Camera;

  static void bind(core::ClassBuilder<ParkingPoint13Level>& c);

  void on_start() override;
  core::Routine Truck_Things() override;
  void Success() override;

 protected:
  Start start() const override { return Start::OnPress; }
  const core::Ref<core::GameObject>* own_camera() const override { return &Camera; }
  void on_tip() override;
  void check_load() const override;

 private:
  // The part of the back that goes when the tip starts.
  static constexpr std::size_t kBackChild = 3;
};

// The truck is held under the pouring sand while the filling bar shows, then drives on loaded to
// the next zone. The step switches itself off at the end; the filling bar is hidden after that,
// in the same step of the routine.
class SandLoading : public MissionStep {
 public:
  core::Ref<core::GameObject> Current_Vehicle;
  core::Ref<core::GameObject> Next_ParkingPoint;
  core::Ref<core::GameObject> SandParticles;
  core::Ref<core::GameObject> Truck_Sand;
  core::Ref<core::GameObject> FillingBar;
  core::Ref<core::GameObject> Cube;

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  core::Routine Truck_Things();

 protected:
  // What else goes once the truck is loaded, after the hand-on and before the self-off.
  virtual void on_loaded() {}
  virtual void check_more() const {}
};

class ParkingPoint14Level1stParking : public SandLoading {
 public:
  static void bind(core::ClassBuilder<ParkingPoint14Level1stParking>& c);

  // Not called by the step itself: for the level's own bindings, each starts another fill.
  void Truck_Button_Func();
  void SandParticles_True();
};

}  // namespace sitework::game

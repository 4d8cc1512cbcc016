#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

class ForkLifterFinal;

// A zone of the fork-lift level where the fork lifter is parked at the zone's own pose and the
// zone's camera takes over from the driving camera; it fires once. The pick zone and the drop zone
// differ in what they do while the lifter stands there.
class ForkLiftZone : public MissionStep {
 public:
  core::Ref<core::GameObject> cam;
  core::Ref<core::GameObject> DrivingCamera;
  core::Ref<core::GameObject> player;

  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void kinematicfalse();

  // The driving camera's own camera component switched on or off.
  void driving_camera(bool on) const;
  void zone_camera(bool on) const { set_active(need(cam, "cam"), on); }

 protected:
  template <class T>
  static void bind_shared(core::ClassBuilder<T>& c) {
    c.field("cam", &T::cam).field("DrivingCamera", &T::DrivingCamera).field("player", &T::player);
    c.method("kinematicfalse", &T::kinematicfalse);
  }
  // What the zone does once the lifter is held, before it is parked.
  virtual void on_held() = 0;
  // Another step holds the lifter now, and the zone's own release must leave it held.
  virtual bool held_elsewhere() const { return false; }
  physics::Rigidbody* player_body() const;
};

// The pick zone: the lifter is held for 0.5 s only, then drives on under the load.
class Camswitch : public ForkLiftZone {
 public:
  static inline core::Ref<Camswitch> Instance;

  static void bind(core::ClassBuilder<Camswitch>& c) { bind_shared(c); }

  void on_create() override;
  // Driving comes back: the zone camera off, the driving camera on and the lifter free.
  void hand_back_driving() const;

 protected:
  void on_held() override;
  bool held_elsewhere() const override;
};

// The drop zone: the lifter stays held, with the fork keys, until the load is set down.
class Camswitchfinal : public ForkLiftZone {
 public:
  static inline core::Ref<Camswitchfinal> Instance;

  static void bind(core::ClassBuilder<Camswitchfinal>& c) { bind_shared(c); }

  void on_create() override;

 protected:
  void on_held() override;
};

// The load trigger of the pick zone: once the lifter's "Pickup" part reaches it, the load is on
// the forks, the lifter is held and the fork keys replace the driving controls.
class ForkLifterPickups : public MissionStep {
 public:
  static constexpr std::string_view kPickupTag = "Pickup";
  static inline core::Ref<ForkLifterPickups> instance;

  core::Ref<core::GameObject> sack;
  core::Ref<core::GameObject> forklifter;
  core::Ref<core::GameObject> DrivingControls;
  core::Ref<core::GameObject> Forklifter_controls;
  core::Ref<core::GameObject> finaldest;
  core::Ref<core::GameObject> upperhand;
  core::Ref<core::GameObject> down_Button1;
  core::Ref<core::GameObject> down_button2;

  static void bind(core::ClassBuilder<ForkLifterPickups>& c);

  std::string_view fire_tag() const override { return kPickupTag; }
  void check_content() const override;
  void on_create() override;
  void on_trigger_enter(physics::Collider& other) override;

  // The load is up: driving controls back, the fork keys and the raise hint away, the
  // destination shown.
  void hand_back_driving();
  // The load is on the forks and the lifter held for it, until the pick stage is released.
  bool holds(const core::GameObject* lifter) const {
    return holding_ && lifter && forklifter.get() == lifter;
  }

 private:
  bool holding_ = false;
};

// The drop trigger: once the "Pickup" part comes down on it, the load is placed, the next zone
// shows and driving comes back.
class ForkLifterFinal : public MissionStep {
 public:
  static inline core::Ref<ForkLifterFinal> instance;

  core::Ref<core::GameObject> sack;
  core::Ref<core::GameObject> sack1;
  core::Ref<core::GameObject> forklifter;
  core::Ref<core::GameObject> DrivingControls;
  core::Ref<core::GameObject> Forklifter_controls;
  core::Ref<core::GameObject> finalpoint;
  core::Ref<core::GameObject> lowerhand;
  core::Ref<core::GameObject> downbutton1;
  core::Ref<core::GameObject> downbutton2;
  core::Ref<core::GameObject> upbutton1;
  core::Ref<core::GameObject> upbutton2;

  static void bind(core::ClassBuilder<ForkLifterFinal>& c);

  std::string_view fire_tag() const override { return ForkLifterPickups::kPickupTag; }
  void check_content() const override;
  void on_create() override;
  void on_trigger_enter(physics::Collider& other) override;

  void buttons();
  // The drop zone's hold: driving controls off, the fork keys and the lowering hint on.
  void take_over_driving();
};

// A second way out of the pick stage: the lifter touching "Gravel" hands driving back, as the
// raised fork does. It fires on every entry.
class Gravel_on_off : public MissionStep {
 public:
  static constexpr std::string_view kGravelTag = "Gravel";

  std::string_view fire_tag() const override { return kGravelTag; }
  void on_trigger_enter(physics::Collider& other) override;
};

// Ends the pick stage through the level's pick zone and load trigger: driving camera and controls
// back, the lifter free, the destination shown. A level without either is reported against
// `asked_by` and nothing happens.
void release_pick_stage(const core::Component& asked_by);

}  // namespace sitework::game

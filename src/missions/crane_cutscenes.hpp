#pragma once

#include "missions/mission_step.hpp"
#include "missions/tipping_steps.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/routine.hpp"

namespace sitework::game {

// The tower crane's lift of the pipes, 19 s of cut-scene: the crane turns to the pipes, lowers
// its rope, takes them at 9 s and carries them off; the screen goes black from 16 s, and behind it
// the pipes are set down where they belong; at 19 s the player has the view and the truck back.
// The crane's states move on 4, 3 and 6 s after they start: the content's state lengths.
template <class Step>
class PipeLift : public Step {
 public:
  core::Ref<core::GameObject> Pipe_in_Crane;
  core::Ref<core::GameObject> Pipe_On_Ground;
  core::Ref<core::GameObject> Crane;

  core::Routine Crane_Anim();

 protected:
  void check_lift() const;
  // The cut-scene's camera and the crane away, the driving camera, controls and truck back (its
  // can-control flag is left as it is).
  void hand_back(const core::Ref<core::GameObject>& camera);
  // 18 s, behind the black screen: where the pipes go.
  virtual void set_down() = 0;
  // 19 s: what comes back to the player as the black screen goes.
  virtual void finish() = 0;
};

// The steps of the late levels that park the vehicle under a cut-scene camera of their own.
class CutSceneStep : public MissionStep {
 public:
  core::Ref<core::GameObject> Current_Vehicle;
  core::Ref<core::GameObject> Camera;
  core::Ref<core::GameObject> Cube;

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;

  // The view back to the player: cut-scene camera off, objective panel, driving camera and
  // controls on.
  void CutScene_False();
  void Success();
};

extern template class PipeLift<SandLoading>;
extern template class PipeLift<CutSceneStep>;

// Level 47 opens with the crane's lift while the truck waits; then the player drives to this
// zone, where the truck is loaded with sand as in level 14.
class ParkingPoint47Level : public PipeLift<SandLoading> {
 public:
  core::Ref<core::GameObject> Arrows;
  core::Ref<core::GameObject> Camera;
  core::Ref<core::GameObject> Pipes;

  static void bind(core::ClassBuilder<ParkingPoint47Level>& c);

  void on_start() override;

  // Not called by any step of the level.
  void Success();

 protected:
  void set_down() override;
  void finish() override;
  void on_loaded() override;
  void check_more() const override;
};

// Level 46: the truck parked under the tower crane, which lowers the pipes onto it; 19 s later the
// truck drives on with them to the next zone.
class ParkingPointA46Level : public PipeLift<CutSceneStep> {
 public:
  core::Ref<core::GameObject> Next_Parking_Point;
  core::Ref<core::GameObject> Pipe_in_Truck;

  static void bind(core::ClassBuilder<ParkingPointA46Level>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

 protected:
  void set_down() override;
  void finish() override;
};

// Level 46's delivery place: the level ends 5 s after the park, under the cut-scene camera.
class ParkingPointB46Level : public CutSceneStep {
 public:
  static void bind(core::ClassBuilder<ParkingPointB46Level>& c);

  void on_trigger_enter(physics::Collider& other) override;
};

// Level 43: a 7 s opening view before driving starts; reaching the zone shows the banner at once
// and ends the level 3 s later.
class ParkingPoint43Level : public CutSceneStep {
 public:
  static void bind(core::ClassBuilder<ParkingPoint43Level>& c);

  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;
};

// Level 44: the vehicle that reaches the zone gives way to the heavy truck carrying the excavator
// and a truck; the overview camera shows it for 5 s before the player drives it on.
class ParkingPoint44Level : public MissionStep {
 public:
  core::Ref<core::GameObject> Car_Camera;
  core::Ref<core::GameObject> Excavator;
  core::Ref<core::GameObject> Truck;
  core::Ref<core::GameObject> BigTruck;
  core::Ref<core::GameObject> BigTruck_Pos;
  core::Ref<core::GameObject> Excavator_in_BigTruck;
  core::Ref<core::GameObject> Truck_in_BigTruck;
  core::Ref<core::GameObject> Next_ParkPoint;
  core::Ref<core::GameObject> Level_Truck;
  core::Ref<core::GameObject> Cam_Rotate;

  static void bind(core::ClassBuilder<ParkingPoint44Level>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void BigTruck_Active();
};

}  // namespace sitework::game

#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The drill start: the vehicle is parked with the level's camera on, and 1 s later the drill
// button comes up. Pressing it starts the drill spinning and hands the vehicle straight back; the
// driving camera returns 1 s after the press. The level's content ends the level through Success.
class ParkingPoint8Level : public MissionStep {
 public:
  core::Ref<core::GameObject> Current_Vehicle;
  core::Ref<core::GameObject> Drill_Button;
  core::Ref<core::GameObject> Drill;
  core::Ref<core::GameObject> Level_Cam;
  core::Ref<core::GameObject> Cube;

  static void bind(core::ClassBuilder<ParkingPoint8Level>& c);

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Truck_Control();
  void Drill_Button_Func();
  void Cam_Function();
  void Success();
};

// The excavator with the drill: parked at Vehicle_Pos, its body turns 2 s later, and behind a
// black screen from 4 s to 6 s the arm and drill come into place; driving resumes at 6 s, slowed
// to 5 for the rest of the level. The excavator keeps its sound.
class ParkingPoint10Level : public MissionStep {
 public:
  core::Ref<core::GameObject> CurrentVehicle;
  core::Ref<core::GameObject> Vehicle_Pos;
  core::Ref<core::GameObject> BlackScreen;
  core::Ref<core::GameObject> Drill;
  core::Ref<core::GameObject> Excavator_Hand;
  core::Ref<core::GameObject> Excavator_Body;
  core::Ref<core::GameObject> Excavator_Arm;

  static void bind(core::ClassBuilder<ParkingPoint10Level>& c);

  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Drill_Rotate();
  void BlackScreen_True();
  void Drill_Rotate_Sound();
  void End();
};

}  // namespace sitework::game

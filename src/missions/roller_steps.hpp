#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The start of the road roller's run: the roller is put on its lane and held for 1 s while the
// player keeps the controls, then it drives on at up to 15 with the next zone armed. The zone
// switches itself off at the entry; its one delayed call still runs.
class RollerRunStart : public MissionStep {
 public:
  core::Ref<core::GameObject> Next_Park_Point;
  core::Ref<core::GameObject> RoadRoller;
  core::Ref<core::GameObject> RoadRoller_Pos;

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void End();

  template <class T>
  static void bind_run_start(core::ClassBuilder<T>& c) {
    c.field("Next_Park_Point", &T::Next_Park_Point)
        .field("RoadRoller", &T::RoadRoller)
        .field("RoadRoller_Pos", &T::RoadRoller_Pos);
    c.method("End", &T::End);
  }
};

class ParkingPoint16Level1stParking : public RollerRunStart {
 public:
  static void bind(core::ClassBuilder<ParkingPoint16Level1stParking>& c) { bind_run_start(c); }
};

class ParkingPoint17Level1stParking : public RollerRunStart {
 public:
  static void bind(core::ClassBuilder<ParkingPoint17Level1stParking>& c) { bind_run_start(c); }
};

// The end of the roller's run: the roller is parked under the orbiting camera and the level ends
// 8 s later. The zone's markers go but its collider stays, so a later entry fires it again.
class ParkingPoint16Level2ndParking : public MissionStep {
 public:
  core::Ref<core::GameObject> Car_Camera;
  core::Ref<core::GameObject> Camera_Rotate;
  core::Ref<core::GameObject> RoadRoller;
  core::Ref<core::GameObject> Cement;
  core::Ref<core::GameObject> Cube;
  core::Ref<core::GameObject> Sand_Particles;

  static void bind(core::ClassBuilder<ParkingPoint16Level2ndParking>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();
};

// The roller is loaded onto the heavy truck: the roller and the level's own truck go, the heavy
// truck comes with the roller on it, and after 5 s of the orbiting camera the player drives the
// heavy truck to the next zone. The zone switches itself off at the entry; its call still runs.
class parkingpointRoller : public MissionStep {
 public:
  core::Ref<core::GameObject> Car_Camera;
  core::Ref<core::GameObject> RoadRoller;
  core::Ref<core::GameObject> BigTruck;
  core::Ref<core::GameObject> BigTruck_Pos;
  core::Ref<core::GameObject> Roller_in_Truck;
  core::Ref<core::GameObject> Next_ParkPoint;
  core::Ref<core::GameObject> Level_Truck;
  core::Ref<core::GameObject> Cam_Rotate;

  static void bind(core::ClassBuilder<parkingpointRoller>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void BigTruck_Active();
};

}  // namespace sitework::game

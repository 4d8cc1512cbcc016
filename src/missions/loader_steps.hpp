#pragma once

#include <cstddef>
#include <vector>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// What every wheel-loader working point shares: the loader is held at the point with its own
// camera on and the driving controls away, its arm works, and the loader is handed back. Holding
// it stops the controller without touching its can-control flag.
class LoaderStep : public MissionStep {
 public:
  core::Ref<core::GameObject> Loader;
  core::Ref<core::GameObject> Cam;
  core::Ref<core::GameObject> LoaderArm;

 protected:
  // Held (and parked at `pose` when one is given); the zone's marker child hidden and its box
  // collider off; the loader's camera on in place of the driving camera and controls.
  void hold_loader(Freeze how, core::GameObject* pose, std::size_t marker_child) const;
  // The camera and controls back, the freeze undone and the controller running again.
  void hand_back_loader(Freeze how) const;
  // The digging block stops being a trigger: the loader pushes against it from now on.
  void make_solid(const core::Ref<core::GameObject>& block, std::string_view field) const;
  void check_loader() const;
  void check_arm(bool with_sound) const;

  template <class T>
  static void bind_loader(core::ClassBuilder<T>& c) {
    c.field("Loader", &T::Loader).field("Cam", &T::Cam).field("LoaderArm", &T::LoaderArm);
  }
};

// The working points where the player lowers the loader arm with an on-screen button. The arm's
// sound stops 3 s after the press and the loader comes back 1 s later. The three members differ in
// the values below; each binds only the fields it has.
class LoaderArmButtonStep : public LoaderStep {
 public:
  core::Ref<core::GameObject> Loader_LowerButton;
  core::Ref<core::GameObject> Loader_Pos;
  core::Ref<core::GameObject> Next_Park_Point;
  core::Ref<core::GameObject> Digger_Cube;
  core::Ref<core::GameObject> Loader_Other_Pos;
  core::Ref<core::GameObject> BlackScreen;

  struct Values {
    std::size_t marker_child;  // the zone child that shows the player where to drive
    bool parks;                // the loader is placed at Loader_Pos on arrival
    bool next_zone;            // Next_Park_Point is armed on arrival
    bool black_screen;         // BlackScreen hides the loader's move to Loader_Other_Pos
    bool digger;               // Digger_Cube turns solid at the end
    float max_speed;           // set at the end; 0 leaves it
  };

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Loader_Arm_Lower();
  void BlackScreen_True();
  void Loader_Sound();
  void End();

 protected:
  explicit LoaderArmButtonStep(Values values) : values_(values) {}

  template <class T>
  static void bind_button(core::ClassBuilder<T>& c) {
    bind_loader(c);
    c.field("Loader_LowerButton", &T::Loader_LowerButton);
    c.method("Loader_Arm_Lower", &T::Loader_Arm_Lower)
        .method("Loader_Sound", &T::Loader_Sound)
        .method("End", &T::End);
  }

 private:
  Values values_;
};

// The first working point of its level: the next zone comes up at once, and the zone's marker is
// its child 0.
class Level41stParking : public LoaderArmButtonStep {
 public:
  Level41stParking()
      : LoaderArmButtonStep({.marker_child = 0,
                             .parks = true,
                             .next_zone = true,
                             .black_screen = false,
                             .digger = false,
                             .max_speed = 0.0f}) {}
  static void bind(core::ClassBuilder<Level41stParking>& c);
};

// The loader is not moved on arrival; behind a black screen it is put at Loader_Other_Pos, where
// the arm has pushed it.
class ParkingPoint9Level : public LoaderArmButtonStep {
 public:
  ParkingPoint9Level()
      : LoaderArmButtonStep({.marker_child = 1,
                             .parks = false,
                             .next_zone = false,
                             .black_screen = true,
                             .digger = true,
                             .max_speed = 0.0f}) {}
  static void bind(core::ClassBuilder<ParkingPoint9Level>& c);
};

class ParkingPoint11Level : public LoaderArmButtonStep {
 public:
  ParkingPoint11Level()
      : LoaderArmButtonStep({.marker_child = 1,
                             .parks = true,
                             .next_zone = false,
                             .black_screen = false,
                             .digger = true,
                             .max_speed = 15.0f}) {}
  static void bind(core::ClassBuilder<ParkingPoint11Level>& c);
};

// The arm goes down by itself 2 s after the loader is parked; 2 s later the loader is handed back
// with the digging block solid and the next zone armed.
class ParkingPoint12Level : public LoaderStep {
 public:
  core::Ref<core::GameObject> Loader_Pos;
  core::Ref<core::GameObject> Digger_Cube;
  core::Ref<core::GameObject> NextParkPoint;

  static void bind(core::ClassBuilder<ParkingPoint12Level>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Loader_Arm_Lower();
  void Loader_Sound();
  void End();
};

// The rock pile, worked in two passes from the same zone. Each pass tips the loader's front, makes
// that pass's rocks fall, attaches the carried rock to the truck and puts the loader back at
// Tranform_Pos. After the first pass the zone is re-armed for when a later step brings it back;
// the second pass ends the level.
class ParkingPoint12Level1 : public LoaderStep {
 public:
  core::Ref<core::GameObject> Loader_Pos;
  core::Ref<core::GameObject> Digger_Cube;
  core::Ref<core::GameObject> Rock;
  core::Ref<core::GameObject> Truck;
  core::Ref<core::GameObject> Next_ParkingPoint;
  core::Ref<core::GameObject> Next_stone;
  core::Ref<core::GameObject> Tranform_Pos;
  std::vector<core::Ref<core::GameObject>> Rocks;
  std::vector<core::Ref<core::GameObject>> Rocks2;
  int Counter = 0;

  static void bind(core::ClassBuilder<ParkingPoint12Level1>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Loader_Arm_Lower();
  void Rocks_Fall();
  void Loader_Sound();
  void End();
  void Success();

 private:
  void check_rocks(const std::vector<core::Ref<core::GameObject>>& rocks, std::string_view field) const;
};

// On a rock the loader's bucket picks up: the rock goes into the bucket's holder, the arm lifts,
// and 3 s later the loader is handed back at Transform_Cube. The rock's trigger goes off, so the
// bucket picks it up once.
class Rock_Parent_Transform : public MissionStep {
 public:
  static constexpr std::string_view kBucketTag = "Bucket";

  core::Ref<core::GameObject> Rock_Parent_Transform_Pos;
  core::Ref<core::GameObject> Loader_Arm;
  core::Ref<core::GameObject> Loader;
  core::Ref<core::GameObject> Transform_Cube;

  static void bind(core::ClassBuilder<Rock_Parent_Transform>& c);

  std::string_view fire_tag() const override { return kBucketTag; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void RigidBody_False();
};

}  // namespace sitework::game

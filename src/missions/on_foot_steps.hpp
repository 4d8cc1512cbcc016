#pragma once

#include <vector>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/routine.hpp"

namespace sitework::game {

// The level where the worker walks: the steps between walking and driving the small truck. Both
// cover the change with the level's black screen for 2 s.
class Level31Parking : public MissionStep {
 public:
  core::Ref<core::GameObject> Truck;
  core::Ref<core::GameObject> DrivingCamera;
  core::Ref<core::GameObject> ThirdPersonCam;
  core::Ref<core::GameObject> ThirdPersonController;
  core::Ref<core::GameObject> TouchPad;
  core::Ref<core::GameObject> Worker;
  core::Ref<core::GameObject> NextParkingPoint;
  core::Ref<core::GameObject> BlackScreen;

  void check_content() const override;

 protected:
  static constexpr float kBlackScreen = 2.0f;

  template <class T>
  static void bind_shared(core::ClassBuilder<T>& c) {
    c.field("Truck", &T::Truck)
        .field("DrivingCamera", &T::DrivingCamera)
        .field("ThirdPersonCam", &T::ThirdPersonCam)
        .field("ThirdPersonController", &T::ThirdPersonController)
        .field("TouchPad", &T::TouchPad)
        .field("Worker", &T::Worker)
        .field("NextParkingPoint", &T::NextParkingPoint)
        .field("BlackScreen", &T::BlackScreen);
  }
  // The black screen on, the next zone armed and this one's collider off.
  void cover_the_change();
  void show(const core::Ref<core::GameObject>& object, const char* field, bool on) const {
    set_active(need(object, field), on);
  }
};

// The worker reaches the truck: 2 s later the player drives it and the worker is gone.
class ParkingPoint31LevelParkingA : public Level31Parking {
 public:
  static void bind(core::ClassBuilder<ParkingPoint31LevelParkingA>& c);

  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Truck_Control();
};

// The truck reaches its parking place: it stays there for good, and 2 s later the worker walks
// again from beside it.
class ParkingPoint31LevelParkingB : public Level31Parking {
 public:
  core::Ref<core::GameObject> NextParkPoint;
  core::Ref<core::GameObject> Cube1;
  core::Ref<core::GameObject> Cube2;

  static void bind(core::ClassBuilder<ParkingPoint31LevelParkingB>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Truck_Control();
};

// The bomb place: a button places the bomb, the worker walks off during a countdown of 10 and the
// blast breaks the stones; the level succeeds 2 s after the blast.
class ParkingPoint31LevelParkingC : public MissionStep {
 public:
  static inline core::Ref<ParkingPoint31LevelParkingC> ins;

  core::Ref<core::GameObject> ThirdPersonCam;
  core::Ref<core::GameObject> ThirdPersonController;
  core::Ref<core::GameObject> TouchPad;
  core::Ref<core::GameObject> Worker;
  core::Ref<core::GameObject> Blast;
  core::Ref<core::GameObject> BombButton;
  core::Ref<core::GameObject> Cube;
  std::vector<core::Ref<core::GameObject>> Stones;
  float currCountdownValue = 0.0f;
  core::Ref<core::GameObject> Warning;
  core::Ref<core::GameObject> CountDown;
  core::Ref<core::GameObject> RedZone;
  core::Ref<core::GameObject> Worker2;
  core::Ref<core::GameObject> Bomb1;
  core::Ref<core::GameObject> Bomb2;
  core::Ref<core::GameObject> Bomb3;
  core::Ref<core::GameObject> FailTrigger;

  static void bind(core::ClassBuilder<ParkingPoint31LevelParkingC>& c);

  void check_content() const override;
  void on_create() override;
  void on_trigger_enter(physics::Collider& other) override;

  void PlaceBomb();
  void PlacingBomb();
  void Truck_Control();
  void Success();

  core::Routine StartCountdown(float countdownValue);

 private:
  void show(const core::Ref<core::GameObject>& object, const char* field, bool on) const {
    set_active(need(object, field), on);
  }
  void break_stones() const;
};

// The danger zone around the bomb: standing in it once the countdown has run out fails the level.
class FailTriggerLevel31 : public MissionStep {
 public:
  void check_content() const override { dialogs(); }
  void on_trigger_stay(physics::Collider& other) override;

 private:
  // The failure is reported once. Reported in every step the worker stayed, each report asked for
  // an interstitial, whose dismissal set time running again: ads without end.
  bool failed_ = false;
};

// A zone the player must not enter, on foot or by truck: the level fails at once.
class Fail_Trigger : public MissionStep {
 public:
  void check_content() const override { dialogs(); }
  void on_trigger_enter(physics::Collider& other) override;
};

}  // namespace sitework::game

#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::anim {
class Animator;
}

namespace sitework::game {

// Tipping on the way: the truck is parked and muted with the follow camera pulled back, its tipper
// runs 1 s later with its sound, and 3 s after that the truck drives on at up to 10 with the next
// zone armed.
class ParkingPoint18Level2ndParking : public MissionStep {
 public:
  core::Ref<core::GameObject> Current_Vehicle;
  core::Ref<core::GameObject> Next_ParkPoint;
  core::Ref<core::GameObject> Trigger_Component;
  core::Ref<anim::Animator> Truck_Anim;
  core::Ref<core::GameObject> Cube;

  static void bind(core::ClassBuilder<ParkingPoint18Level2ndParking>& c);

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Truck_Button_Func();
  void kinematic_False();
};

// The heavy truck's delivery that ends a level: the truck is put at its place, the camera flies
// its own path for 7 s, and the level ends with the truck gone. The zone switches itself off at
// the entry; its call still runs. One member shows a text banner during the flight.
class DeliveryParking : public MissionStep {
 public:
  core::Ref<core::GameObject> BigTruck;
  core::Ref<core::GameObject> BigTruck_Pos;
  core::Ref<core::GameObject> Camera_Anim;
  core::Ref<core::GameObject> Text_Bar;

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();

 protected:
  explicit DeliveryParking(bool with_banner) : with_banner_(with_banner) {}

  template <class T>
  static void bind_delivery(core::ClassBuilder<T>& c) {
    c.field("BigTruck", &T::BigTruck)
        .field("BigTruck_Pos", &T::BigTruck_Pos)
        .field("Camera_Anim", &T::Camera_Anim);
    c.method("Success", &T::Success);
  }

 private:
  bool with_banner_;
};

class ParkingPoint21LevelParking : public DeliveryParking {
 public:
  ParkingPoint21LevelParking() : DeliveryParking(true) {}
  static void bind(core::ClassBuilder<ParkingPoint21LevelParking>& c) {
    bind_delivery(c);
    c.field("Text_Bar", &ParkingPoint21LevelParking::Text_Bar);
  }
};

class ParkingPoint22LevelParking : public DeliveryParking {
 public:
  ParkingPoint22LevelParking() : DeliveryParking(false) {}
  static void bind(core::ClassBuilder<ParkingPoint22LevelParking>& c) { bind_delivery(c); }
};

}  // namespace sitework::game

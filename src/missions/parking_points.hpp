#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// Parks the vehicle for good and, 2 s later, brings in the next vehicle at its start pose with
// the next zone. The driving controls stay on: the player goes on with the next vehicle.
class PakingPoint1 : public MissionStep {
 public:
  core::Ref<core::GameObject> Nextcar;
  core::Ref<core::GameObject> Next_ParkingPoint;
  core::Ref<core::GameObject> Current_Player;
  core::Ref<core::GameObject> Current_parkingPoint;
  core::Ref<core::GameObject> Cube;
  core::Ref<core::GameObject> Next_Transform;

  static void bind(core::ClassBuilder<PakingPoint1>& c);

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void NextCar_On();

 private:
  // The vehicle's child that goes dark once it is parked (index 7 of its object).
  static constexpr std::size_t kParkedChild = 7;
};

// Parks the level's first vehicle while the site worker shows, then hands the controls and the
// level on to the next vehicle and its zone.
class ParkingPointFor1stVehicle : public MissionStep {
 public:
  core::Ref<core::GameObject> Current_Vehicle;
  core::Ref<core::GameObject> Nextcar;
  core::Ref<core::GameObject> Next_ParkingPoint;
  core::Ref<core::GameObject> Cube;

  static void bind(core::ClassBuilder<ParkingPointFor1stVehicle>& c);

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Img_false();
};

// The final parking step, on the vehicle itself: driving into a "ParkPoint2" zone shows the banner,
// parks the vehicle on the zone's pose marker and ends the level 3 s later.
class parkingpoint : public MissionStep {
 public:
  static constexpr std::string_view kZoneTag = "ParkPoint2";

  core::Ref<core::GameObject> Car_Camera;
  core::Ref<core::GameObject> Cube;

  static void bind(core::ClassBuilder<parkingpoint>& c);

  std::string_view fire_tag() const override { return kZoneTag; }
  bool on_vehicle() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();

 private:
  // The level whose final parking opens the rate-us panel instead of the success dialog.
  static constexpr int kRateUsLevel = 3;
};

}  // namespace sitework::game

/*
 * Parks a vehicle when a trigger fires and, after a delay, either brings on the next vehicle or
 * ends the level. PakingPoint1 and ParkingPointFor1stVehicle hand on to a next vehicle and zone
 * after 2 s, while parkingpoint sits on the vehicle itself and finishes the level after 3 s. In
 * each, the trigger handler makes the body kinematic and stops the controller before moving the
 * vehicle to its pose, then schedules the closing method by its bound name.
 */
#include "missions/parking_points.hpp"

#include "flow/game_dialogs.hpp"
#include "flow/global_scripts.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

void PakingPoint1::bind(core::ClassBuilder<PakingPoint1>& c) {
  c.field("Nextcar", &PakingPoint1::Nextcar)
      .field("Next_ParkingPoint", &PakingPoint1::Next_ParkingPoint)
      .field("Current_Player", &PakingPoint1::Current_Player)
      .field("Current_parkingPoint", &PakingPoint1::Current_parkingPoint)
      .field("Cube", &PakingPoint1::Cube)
      .field("Next_Transform", &PakingPoint1::Next_Transform);
  c.method("NextCar_On", &PakingPoint1::NextCar_On);
}

void PakingPoint1::check_content() const {
  // Goes through vehicle_of so that one line checks the vehicle, its parts and the child that
  // on_trigger_enter hides.
  child_of(vehicle_of(need(Current_Player, "Current_Player")).object, kParkedChild, "Current_Player");
  need(Current_parkingPoint, "Current_parkingPoint");
  need(Cube, "Cube");
  need(Nextcar, "Nextcar");
  need(Next_ParkingPoint, "Next_ParkingPoint");
  need(Next_Transform, "Next_Transform");
}

void PakingPoint1::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  const VehicleParts player = vehicle_of(need(Current_Player, "Current_Player"));
  freeze(player, Freeze::Kinematic);
  controller_stop(player);
  set_active(child_of(player.object, kParkedChild, "Current_Player"), false);
  // Often the zone itself: its pending calls are dropped here, before the next one is scheduled.
  set_active(need(Current_parkingPoint, "Current_parkingPoint"), false);
  snap(player.object, need(Cube, "Cube"));
  mute(player);
  invoke("NextCar_On", 2.0f);
}

// The next vehicle is switched on before it is moved to Next_Transform, so it does not have to be
// placed there in the scene beforehand.
void PakingPoint1::NextCar_On() {
  core::GameObject* next = need(Nextcar, "Nextcar");
  set_active(next, true);
  set_active(need(Next_ParkingPoint, "Next_ParkingPoint"), true);
  snap(next, need(Next_Transform, "Next_Transform"));
}

void ParkingPointFor1stVehicle::bind(core::ClassBuilder<ParkingPointFor1stVehicle>& c) {
  // Cube is a bound field, but on_trigger_enter overwrites it with the zone's child 0, so a value
  // from the content does not decide the pose.
  c.field("Current_Vehicle", &ParkingPointFor1stVehicle::Current_Vehicle)
      .field("Nextcar", &ParkingPointFor1stVehicle::Nextcar)
      .field("Next_ParkingPoint", &ParkingPointFor1stVehicle::Next_ParkingPoint)
      .field("Cube", &ParkingPointFor1stVehicle::Cube);
  c.method("Img_false", &ParkingPointFor1stVehicle::Img_false);
}

void ParkingPointFor1stVehicle::check_content() const {
  shared(&ConstructionManager::Girl, "Girl");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  zone_child(0, "Cube");
  vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  need(Nextcar, "Nextcar");
  need(Next_ParkingPoint, "Next_ParkingPoint");
}

void ParkingPointFor1stVehicle::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(shared(&ConstructionManager::Girl, "Girl"), true);
  Cube = zone_child(0, "Cube");
  const VehicleParts vehicle = vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  freeze(vehicle, Freeze::Kinematic);
  controller_stop(vehicle);
  // Switching itself off drops its pending calls now; "Img_false" is scheduled after that and runs.
  self_off();
  controls_hand_over();
  snap(vehicle.object, Cube.get());
  mute(vehicle);
  invoke("Img_false", 2.0f);
}

// Undoes the two temporary changes of on_trigger_enter, the Girl object and the withdrawn
// controls. Nextcar is switched on where it stands; unlike PakingPoint1, this step does not move
// it.
void ParkingPointFor1stVehicle::Img_false() {
  set_active(shared(&ConstructionManager::Girl, "Girl"), false);
  set_active(need(Nextcar, "Nextcar"), true);
  set_active(need(Next_ParkingPoint, "Next_ParkingPoint"), true);
  controls_hand_over(false);
}

void parkingpoint::bind(core::ClassBuilder<parkingpoint>& c) {
  c.field("Car_Camera", &parkingpoint::Car_Camera).field("Cube", &parkingpoint::Cube);
  c.method("Success", &parkingpoint::Success);
}

// The zones it parks on are looked over with the level they belong to.
void parkingpoint::check_content() const {
  // The step's own object is the vehicle, so its parts are checked here. The zone is known only
  // once a collider is met.
  vehicle_of(&game_object());
  need(Car_Camera, "Car_Camera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  dialogs();
}

void parkingpoint::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject& zone = other.game_object();
  // Child 0 of whichever zone was entered gives the pose, so one vehicle step can serve different
  // zones.
  Cube = child_of(&zone, 0, "Cube");
  banner();
  // Switches off the zone, not this step, which stays on until Success.
  zone.set_active(false);
  const VehicleParts vehicle = vehicle_of(&game_object());
  freeze(vehicle, Freeze::Kinematic);
  controller_stop(vehicle);
  snap(&game_object(), Cube.get());
  mute(vehicle);
  controls_hand_over();
  invoke("Success", 3.0f);
}

// Switching itself off first does not cut the method short; the camera and the result still
// follow.
void parkingpoint::Success() {
  self_off();
  set_active(need(Car_Camera, "Car_Camera"), true);
  GameDialogs* result = dialogs();
  if (!result) return;
  // Exactly one ending is chosen: on kRateUsLevel the method returns even if the panel is not
  // found, so Dia_Success is not called there.
  if (GlobalScripts::CurrLevelIndex == kRateUsLevel) {
    // This level's panel has buttons of its own that take the player on; no success dialog here.
    if (core::GameObject* panel = scene::require(result->Rate_Us_Panel, *result, "Rate_Us_Panel"))
      panel->set_active(true);
    return;
  }
  result->Dia_Success();
}

}  // namespace sitework::game

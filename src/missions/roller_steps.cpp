/*
 * Runs the road roller's zones: an entry that passes fire_test changes the scene at once, and a
 * call delayed by name finishes the stage later. One kind of zone starts the run, one ends the
 * level, and one swaps the roller for a heavy truck that carries it. Vehicle handles are not
 * stored between the two stages; each looks its vehicle up again from the bound references. The
 * strings given to invoke therefore have to match the names bound for the methods.
 */
#include "missions/roller_steps.hpp"

#include "flow/global_scripts.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/orbit_camera.hpp"

namespace sitework::game {

namespace {

// Applied by End, when the hold is over; the entry itself leaves the roller's speed limit alone.
constexpr float kRunSpeed = 15.0f;
// The level whose run ends with the cement heap cleared away.
constexpr int kCementLevel = 17;

}  // namespace

// --- RollerRunStart.

void RollerRunStart::check_content() const {
  need(Next_Park_Point, "Next_Park_Point");
  vehicle_of(need(RoadRoller, "RoadRoller"));
  need(RoadRoller_Pos, "RoadRoller_Pos");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
}

void RollerRunStart::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  const VehicleParts roller = vehicle_of(need(RoadRoller, "RoadRoller"));
  snap(roller.object, need(RoadRoller_Pos, "RoadRoller_Pos"));
  // The next zone is active throughout the 1 s hold, so it is ready before the roller can move
  // again.
  set_active(need(Next_Park_Point, "Next_Park_Point"), true);
  // Held by its body only: the player keeps the controls and the controller stays on.
  freeze(roller, Freeze::Kinematic);
  // With the collider off too, switching the zone object back on would not be enough to make it
  // fire again.
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  // Off before "End" is scheduled, so nothing cancels it; it runs on the inactive zone.
  self_off();
  invoke("End", 1.0f);
}

void RollerRunStart::End() {
  const VehicleParts roller = vehicle_of(need(RoadRoller, "RoadRoller"));
  // Has to name the same Freeze mode as the entry, or the hold would not be lifted.
  unfreeze(roller, Freeze::Kinematic);
  maximum_speed(roller, kRunSpeed);
}

// --- ParkingPoint16Level2ndParking.

void ParkingPoint16Level2ndParking::bind(core::ClassBuilder<ParkingPoint16Level2ndParking>& c) {
  using P = ParkingPoint16Level2ndParking;
  c.field("Car_Camera", &P::Car_Camera)
      .field("Camera_Rotate", &P::Camera_Rotate)
      .field("RoadRoller", &P::RoadRoller)
      .field("Cement", &P::Cement)
      .field("Cube", &P::Cube)
      .field("Sand_Particles", &P::Sand_Particles);
  c.method("Success", &P::Success);
}

void ParkingPoint16Level2ndParking::check_content() const {
  need(Car_Camera, "Car_Camera");
  need(Camera_Rotate, "Camera_Rotate");
  vehicle_of(need(RoadRoller, "RoadRoller"));
  // Cement is used only in level 17, so other levels may leave it unset; the entry tests the same
  // condition before touching it.
  if (GlobalScripts::CurrLevelIndex == kCementLevel) need(Cement, "Cement");
  need(Cube, "Cube");
  need(Sand_Particles, "Sand_Particles");
  // The entry hides children 1 and 2; a zone that has a child at index 2 also has one at index 1.
  zone_child(2, "marker");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  dialogs();
}

void ParkingPoint16Level2ndParking::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(Car_Camera, "Car_Camera"), false);
  set_active(need(Camera_Rotate, "Camera_Rotate"), true);
  set_active(zone_child(1, "marker"), false);
  set_active(zone_child(2, "marker"), false);
  const VehicleParts roller = vehicle_of(need(RoadRoller, "RoadRoller"));
  freeze(roller, Freeze::Kinematic);
  // Unlike the hold at the run's start, this stop is final: the controller stops too, the sound is
  // muted and the controls are taken away, and Success never undoes it.
  controller_stop(roller);
  snap(roller.object, need(Cube, "Cube"));
  mute(roller);
  controls_hand_over();
  set_active(need(Sand_Particles, "Sand_Particles"), false);
  if (GlobalScripts::CurrLevelIndex == kCementLevel) set_active(need(Cement, "Cement"), false);
  invoke("Success", 8.0f);
}

// The roller disappears only now, after its 8 s on show, and Car_Camera is back on before the
// level's end is announced.
void ParkingPoint16Level2ndParking::Success() {
  set_active(need(Car_Camera, "Car_Camera"), true);
  set_active(need(RoadRoller, "RoadRoller"), false);
  success_end();
}

// --- parkingpointRoller.

void parkingpointRoller::bind(core::ClassBuilder<parkingpointRoller>& c) {
  using P = parkingpointRoller;
  c.field("Car_Camera", &P::Car_Camera)
      .field("RoadRoller", &P::RoadRoller)
      .field("BigTruck", &P::BigTruck)
      .field("BigTruck_Pos", &P::BigTruck_Pos)
      .field("Roller_in_Truck", &P::Roller_in_Truck)
      .field("Next_ParkPoint", &P::Next_ParkPoint)
      .field("Level_Truck", &P::Level_Truck)
      .field("Cam_Rotate", &P::Cam_Rotate);
  c.method("BigTruck_Active", &P::BigTruck_Active);
}

void parkingpointRoller::check_content() const {
  // The entry gives this camera a new target, so the object needs its orbiting part as well as
  // being set.
  part_of<vehicle::OrbitCamera>(need(Car_Camera, "Car_Camera"), "Car_Camera", "orbiting camera");
  need(RoadRoller, "RoadRoller");
  need(BigTruck, "BigTruck");
  need(BigTruck_Pos, "BigTruck_Pos");
  need(Roller_in_Truck, "Roller_in_Truck");
  need(Next_ParkPoint, "Next_ParkPoint");
  need(Level_Truck, "Level_Truck");
  need(Cam_Rotate, "Cam_Rotate");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

void parkingpointRoller::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(RoadRoller, "RoadRoller"), false);
  set_active(need(Level_Truck, "Level_Truck"), false);
  core::GameObject* truck = need(BigTruck, "BigTruck");
  set_active(truck, true);
  snap(truck, need(BigTruck_Pos, "BigTruck_Pos"));
  core::GameObject* camera = need(Car_Camera, "Car_Camera");
  set_active(camera, false);
  controls_hand_over();
  // The target is changed while the camera is off, so it already follows the heavy truck when
  // BigTruck_Active shows it. Both pointers are tested because the transform is read through
  // truck.
  if (auto* orbit = part_of<vehicle::OrbitCamera>(camera, "Car_Camera", "orbiting camera"); orbit && truck)
    orbit->set_target(&truck->transform());
  set_active(need(Cam_Rotate, "Cam_Rotate"), true);
  set_active(need(Roller_in_Truck, "Roller_in_Truck"), true);
  // Off before "BigTruck_Active" is scheduled; it runs on the inactive zone.
  self_off();
  invoke("BigTruck_Active", 5.0f);
}

// Runs 5 s after the entry and gives back what it took: the controls return, the next zone is
// armed, and the view passes from Cam_Rotate to Car_Camera.
void parkingpointRoller::BigTruck_Active() {
  controls_hand_over(false);
  set_active(need(Next_ParkPoint, "Next_ParkPoint"), true);
  set_active(need(Cam_Rotate, "Cam_Rotate"), false);
  set_active(need(Car_Camera, "Car_Camera"), true);
}

}  // namespace sitework::game

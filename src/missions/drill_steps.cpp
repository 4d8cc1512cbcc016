/*
 * Runs two drill stages, each set off by a trigger entry and carried forward by delayed calls. The
 * entry takes the vehicle from the player and snaps it to a pose, and a later step gives it back.
 * The first stage waits for a button, so the length of its stop depends on the player; the second
 * runs to its end on timers alone. The delayed calls go by name, so the strings given to invoke
 * must match those registered in bind.
 */
#include "missions/drill_steps.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "tasks/spinners.hpp"

namespace sitework::game {

namespace {

// What the drilling vehicles may drive at once the drill has started (a drill start) or is fitted
// (the excavator keeps the lower speed for the rest of its level).
constexpr float kDrillStartedSpeed = 15.0f;
constexpr float kDrillFittedSpeed = 5.0f;

}  // namespace

// --- ParkingPoint8Level.

void ParkingPoint8Level::bind(core::ClassBuilder<ParkingPoint8Level>& c) {
  using P = ParkingPoint8Level;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Drill_Button", &P::Drill_Button)
      .field("Drill", &P::Drill)
      .field("Level_Cam", &P::Level_Cam)
      .field("Cube", &P::Cube);
  c.method("Truck_Control", &P::Truck_Control)
      .method("Drill_Button_Func", &P::Drill_Button_Func)
      .method("Cam_Function", &P::Cam_Function)
      .method("Success", &P::Success);
}

// Makes the lookups the entry and the button press rely on and drops the results. A new reference
// used by a handler belongs here as well.
void ParkingPoint8Level::check_content() const {
  zone_child(0, "Cube");
  zone_child(1, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  need(Drill_Button, "Drill_Button");
  core::GameObject* drill = need(Drill, "Drill");
  part_of<Rotator>(drill, "Drill", "Rotator");
  part_of<audio::AudioSource>(drill, "Drill", "audio source");
  need(Level_Cam, "Level_Cam");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

void ParkingPoint8Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // Cube is filled from the zone's first child at the entry, replacing whatever the bound field
  // held, and is then the pose the vehicle is snapped to.
  Cube = zone_child(0, "Cube");
  const VehicleParts vehicle = vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  freeze(vehicle, Freeze::Kinematic);
  controller_stop(vehicle);
  speed_stop();
  disarm();
  controls_hand_over();
  snap(vehicle.object, Cube.get());
  mute(vehicle);
  camera_hand_over(need(Level_Cam, "Level_Cam"));
  invoke("Truck_Control", 1.0f);
}

// Brings up the button and nothing else: the vehicle remains frozen and muted until
// Drill_Button_Func undoes those steps.
void ParkingPoint8Level::Truck_Control() { set_active(need(Drill_Button, "Drill_Button"), true); }

// The vehicle is the player's again at the press; only the camera waits 1 s.
void ParkingPoint8Level::Drill_Button_Func() {
  set_active(need(Drill_Button, "Drill_Button"), false);
  core::GameObject* drill = need(Drill, "Drill");
  // A drill without a Rotator skips only the spin; the vehicle is still handed back below, so the
  // player is not left stuck.
  if (auto* spin = part_of<Rotator>(drill, "Drill", "Rotator")) spin->set_enabled(true);
  sound(drill, "Drill");
  const VehicleParts vehicle = vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  unfreeze(vehicle, Freeze::Kinematic);
  controller_back(vehicle);
  controls_hand_over(false);
  mute(vehicle, false);
  maximum_speed(vehicle, kDrillStartedSpeed);
  invoke("Cam_Function", 1.0f);
}

void ParkingPoint8Level::Cam_Function() { camera_hand_over(need(Level_Cam, "Level_Cam"), false); }

void ParkingPoint8Level::Success() { success_end(); }

// --- ParkingPoint10Level.

void ParkingPoint10Level::bind(core::ClassBuilder<ParkingPoint10Level>& c) {
  using P = ParkingPoint10Level;
  c.field("CurrentVehicle", &P::CurrentVehicle)
      .field("Vehicle_Pos", &P::Vehicle_Pos)
      .field("BlackScreen", &P::BlackScreen)
      .field("Drill", &P::Drill)
      .field("Excavator_Hand", &P::Excavator_Hand)
      .field("Excavator_Body", &P::Excavator_Body)
      .field("Excavator_Arm", &P::Excavator_Arm);
  c.method("Drill_Rotate", &P::Drill_Rotate)
      .method("BlackScreen_True", &P::BlackScreen_True)
      .method("Drill_Rotate_Sound", &P::Drill_Rotate_Sound)
      .method("End", &P::End);
}

void ParkingPoint10Level::check_content() const {
  zone_child(1, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  vehicle_of(need(CurrentVehicle, "CurrentVehicle"));
  need(Vehicle_Pos, "Vehicle_Pos");
  need(BlackScreen, "BlackScreen");
  core::GameObject* drill = need(Drill, "Drill");
  part_of<anim::Animator>(drill, "Drill", "animation state machine");
  part_of<audio::AudioSource>(drill, "Drill", "audio source");
  need(Excavator_Hand, "Excavator_Hand");
  core::GameObject* body = need(Excavator_Body, "Excavator_Body");
  part_of<anim::Animator>(body, "Excavator_Body", "animation state machine");
  part_of<audio::AudioSource>(body, "Excavator_Body", "audio source");
  part_of<anim::Animator>(need(Excavator_Arm, "Excavator_Arm"), "Excavator_Arm", "animation state machine");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

// Sets the excavator's tool at the start: the hand is hidden and the drill shown, and the later
// steps animate the drill without switching either object again.
void ParkingPoint10Level::on_start() {
  set_active(need(Excavator_Hand, "Excavator_Hand"), false);
  set_active(need(Drill, "Drill"), true);
}

void ParkingPoint10Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  const VehicleParts excavator = vehicle_of(need(CurrentVehicle, "CurrentVehicle"));
  freeze(excavator, Freeze::Axes);
  controller_stop(excavator);
  // The limit is set while the excavator is held, so it first matters when End returns control.
  maximum_speed(excavator, kDrillFittedSpeed);
  disarm();
  controls_hand_over();
  input_stop();
  snap(excavator.object, need(Vehicle_Pos, "Vehicle_Pos"));
  invoke("Drill_Rotate", 2.0f);
}

void ParkingPoint10Level::Drill_Rotate() {
  core::GameObject* body = need(Excavator_Body, "Excavator_Body");
  animation_start(body, "Excavator_Body");
  sound(body, "Excavator_Body");
  // All three delays count from this call, not from one another. With the entry at 0 s this runs
  // at 2 s, so the screen goes black at 2 + 2 = 4 s, the arm and drill start at 2 + 3 = 5 s and
  // End comes at 2 + 4 = 6 s. Changing one delay does not move the others, so their order must be
  // kept by hand.
  invoke("BlackScreen_True", 2.0f);
  invoke("Drill_Rotate_Sound", 3.0f);
  invoke("End", 4.0f);
}

void ParkingPoint10Level::BlackScreen_True() { set_active(need(BlackScreen, "BlackScreen"), true); }

// Falls between BlackScreen_True and End, so the change from body to arm and drill happens behind
// the black screen. The body's sound is stopped before the drill's starts, so the two do not
// overlap.
void ParkingPoint10Level::Drill_Rotate_Sound() {
  sound(need(Excavator_Body, "Excavator_Body"), "Excavator_Body", false);
  animation_start(need(Excavator_Arm, "Excavator_Arm"), "Excavator_Arm");
  core::GameObject* drill = need(Drill, "Drill");
  animation_start(drill, "Drill");
  sound(drill, "Drill");
}

// The speed limit set at the freeze is left as it is.
void ParkingPoint10Level::End() {
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), true);
  controls_hand_over(false);
  const VehicleParts excavator = vehicle_of(need(CurrentVehicle, "CurrentVehicle"));
  unfreeze(excavator, Freeze::Kinematic);
  controller_back(excavator);
  unfreeze(excavator, Freeze::Axes);
  // The black screen is lifted last, once the camera, controls and vehicle have been given back.
  set_active(need(BlackScreen, "BlackScreen"), false);
}

}  // namespace sitework::game

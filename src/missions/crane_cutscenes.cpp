/*
 * Runs the cut-scenes of the late levels: the crane's lift that two of them share, and the zones
 * that park or swap a vehicle. PipeLift holds the lift as one coroutine and leaves two gaps,
 * set_down and finish, for the level to fill, while its base class supplies the loading or parking
 * part. Level 47 starts the lift with the level, level 46 when the truck reaches the zone. The
 * other steps are simpler: a start or a trigger swaps cameras and objects, and a delayed call ends
 * the level or gives driving back.
 */
#include "missions/crane_cutscenes.hpp"

#include "flow/game_dialogs.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/vehicle/orbit_camera.hpp"

namespace sitework::game {

// --- The crane's lift.

template <class Step>
void PipeLift<Step>::check_lift() const {
  // The three names are the states Crane_Anim plays, so a change there has to be made here too.
  this->check_states(this->need(Crane, "Crane"), "Crane", {"TowerCrane", "RopeDown", "FinalMove"});
  this->need(Pipe_in_Crane, "Pipe_in_Crane");
  this->need(Pipe_On_Ground, "Pipe_On_Ground");
  this->dialog_part(&GameDialogs::Black_Screen, "Black_Screen");
}

// One coroutine drives the whole lift. Its waits add up to TowerCrane at 2 s, RopeDown at 6 s, the
// pipes changing over at 9 s, FinalMove at 10 s, black at 16 s, set_down at 18 s and finish at 19
// s, so changing one wait moves everything after it. The crane and the screen are looked up at
// each use, not held over a wait. Base members are reached through this because Step is a template
// parameter, and the compiler does not search such a base for plain names.
template <class Step>
core::Routine PipeLift<Step>::Crane_Anim() {
  const auto crane_plays = [this](std::string_view state) {
    this->play_state(this->need(Crane, "Crane"), "Crane", state);
  };
  const auto black_screen = [this](bool on) {
    this->set_active(this->dialog_part(&GameDialogs::Black_Screen, "Black_Screen"), on);
  };
  co_await core::wait_seconds(2.0f);
  crane_plays("TowerCrane");
  co_await core::wait_seconds(4.0f);
  crane_plays("RopeDown");
  co_await core::wait_seconds(3.0f);
  // The pipes on the ground and the pipes on the hook are separate objects; swapping them in the
  // same step makes them look like one load being lifted.
  this->set_active(this->need(Pipe_On_Ground, "Pipe_On_Ground"), false);
  this->set_active(this->need(Pipe_in_Crane, "Pipe_in_Crane"), true);
  co_await core::wait_seconds(1.0f);
  crane_plays("FinalMove");
  co_await core::wait_seconds(6.0f);
  black_screen(true);
  co_await core::wait_seconds(2.0f);
  // Falls 2 s into the black and 1 s before it clears, so the player does not see the pipes jump.
  set_down();
  co_await core::wait_seconds(1.0f);
  black_screen(false);
  finish();
}

// The camera is a parameter because level 47 declares its Camera field in its own class, out of
// this template's sight. Current_Vehicle comes from Step, so a new base class has to have that
// field.
template <class Step>
void PipeLift<Step>::hand_back(const core::Ref<core::GameObject>& camera) {
  this->set_active(this->need(camera, "Camera"), false);
  this->set_active(this->need(Crane, "Crane"), false);
  this->set_active(this->shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), true);
  this->controls_hand_over(false);
  const VehicleParts truck = this->vehicle_of(this->need(this->Current_Vehicle, "Current_Vehicle"));
  this->unfreeze(truck, Freeze::Kinematic);
  this->controller_back(truck, false);
  this->mute(truck, false);
}

// The template bodies live in this .cpp and the header declares these two instantiations extern,
// so a further base class needs a line in both places or it will not link.
template class PipeLift<SandLoading>;
template class PipeLift<CutSceneStep>;

// --- Level 47.

void ParkingPoint47Level::bind(core::ClassBuilder<ParkingPoint47Level>& c) {
  using P = ParkingPoint47Level;
  // The list mixes this class's own fields with those inherited from PipeLift and SandLoading; the
  // inherited ones are bound here, under the concrete class.
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Next_ParkingPoint", &P::Next_ParkingPoint)
      .field("Arrows", &P::Arrows)
      .field("SandParticles", &P::SandParticles)
      .field("Truck_Sand", &P::Truck_Sand)
      .field("FillingBar", &P::FillingBar)
      .field("Cube", &P::Cube)
      .field("Camera", &P::Camera)
      .field("Pipe_in_Crane", &P::Pipe_in_Crane)
      .field("Pipe_On_Ground", &P::Pipe_On_Ground)
      .field("Crane", &P::Crane)
      .field("Pipes", &P::Pipes);
  c.method("Truck_Things", &P::Truck_Things)
      .method("Crane_Anim", &P::Crane_Anim)
      .method("Success", &P::Success);
}

void ParkingPoint47Level::check_more() const {
  need(Arrows, "Arrows");
  need(Camera, "Camera");
  need(Pipes, "Pipes");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel");
  check_lift();
}

// The lift begins with the level itself, not with the zone's trigger. The objective panel stays
// hidden until finish shows it again 19 s later.
void ParkingPoint47Level::on_start() {
  camera_hand_over(need(Camera, "Camera"));
  controls_hand_over();
  start_routine(Crane_Anim());
  set_active(dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel"), false);
}

// The load leaves the hook and appears as Pipes, a different object from the one that lay on the
// ground.
void ParkingPoint47Level::set_down() {
  set_active(need(Pipe_in_Crane, "Pipe_in_Crane"), false);
  set_active(need(Pipes, "Pipes"), true);
}

// The level setup left the truck held for the cut-scene.
void ParkingPoint47Level::finish() {
  set_active(dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel"), true);
  hand_back(Camera);
}

void ParkingPoint47Level::on_loaded() { set_active(need(Arrows, "Arrows"), false); }

void ParkingPoint47Level::Success() { success_end(); }

// --- Parked under a cut-scene camera.

void CutSceneStep::check_content() const {
  // Children are found by position, so the zone's first child has to stay the cube and its second
  // the marker.
  zone_child(0, "Cube");
  zone_child(1, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  need(Camera, "Camera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
}

// Returns the view without touching the vehicle: nothing is unfrozen or unmuted here. That suits
// the opening of level 43, where nothing has been parked yet; the lift in level 46 ends through
// hand_back instead, which also frees the truck.
void CutSceneStep::CutScene_False() {
  set_active(need(Camera, "Camera"), false);
  set_active(dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel"), true);
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), true);
  controls_hand_over(false);
}

void CutSceneStep::Success() { success_end(); }

void ParkingPointA46Level::bind(core::ClassBuilder<ParkingPointA46Level>& c) {
  using P = ParkingPointA46Level;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Camera", &P::Camera)
      .field("Next_Parking_Point", &P::Next_Parking_Point)
      .field("Pipe_in_Crane", &P::Pipe_in_Crane)
      .field("Pipe_in_Truck", &P::Pipe_in_Truck)
      .field("Pipe_On_Ground", &P::Pipe_On_Ground)
      .field("Crane", &P::Crane)
      .field("Cube", &P::Cube);
  c.method("Crane_Anim", &P::Crane_Anim)
      .method("CutScene_False", &P::CutScene_False)
      .method("Success", &P::Success);
}

// This override replaces the base version, so the base checks are called by name before the
// level's own.
void ParkingPointA46Level::check_content() const {
  CutSceneStep::check_content();
  need(Next_Parking_Point, "Next_Parking_Point");
  need(Pipe_in_Truck, "Pipe_in_Truck");
  check_lift();
}

void ParkingPointA46Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // No camera is passed here; the view is handed over by the next call, and the lift keeps it
  // until finish calls hand_back 19 s later.
  park_on_zone(Current_Vehicle, "Current_Vehicle", Cube, nullptr, false);
  camera_hand_over(need(Camera, "Camera"));
  start_routine(Crane_Anim());
}

void ParkingPointA46Level::set_down() {
  set_active(need(Pipe_in_Truck, "Pipe_in_Truck"), true);
  set_active(need(Pipe_in_Crane, "Pipe_in_Crane"), false);
}

// The zone stays disarmed with its step on; the truck drives on with the pipes.
void ParkingPointA46Level::finish() {
  hand_back(Camera);
  // The next zone comes on after the truck has been freed to drive to it.
  set_active(need(Next_Parking_Point, "Next_Parking_Point"), true);
}

void ParkingPointB46Level::bind(core::ClassBuilder<ParkingPointB46Level>& c) {
  using P = ParkingPointB46Level;
  c.field("Current_Vehicle", &P::Current_Vehicle).field("Camera", &P::Camera).field("Cube", &P::Cube);
  c.method("Success", &P::Success);
}

void ParkingPointB46Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // The camera goes in with the park, unlike at the level's first zone. Nothing hands the view
  // back, because the level ends 5 s later.
  park_on_zone(Current_Vehicle, "Current_Vehicle", Cube, need(Camera, "Camera"));
  invoke("Success", 5.0f);
}

void ParkingPoint43Level::bind(core::ClassBuilder<ParkingPoint43Level>& c) {
  using P = ParkingPoint43Level;
  c.field("Current_Vehicle", &P::Current_Vehicle).field("Camera", &P::Camera).field("Cube", &P::Cube);
  c.method("CutScene_False", &P::CutScene_False).method("Success", &P::Success);
}

// Adds the objective panel, which both on_start and CutScene_False use and the shared check leaves
// out.
void ParkingPoint43Level::check_content() const {
  CutSceneStep::check_content();
  dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel");
  dialogs();
}

// The level setup has already taken the driving controls and camera away for the opening view.
void ParkingPoint43Level::on_start() {
  set_active(dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel"), false);
  set_active(need(Camera, "Camera"), true);
  // The opening lasts until this call, which switches its camera off and brings the panel, the
  // driving camera and the controls on.
  invoke("CutScene_False", 7.0f);
}

void ParkingPoint43Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  banner();
  // The driving camera keeps following the vehicle to the end.
  park_on_zone(Current_Vehicle, "Current_Vehicle", Cube);
  invoke("Success", 3.0f);
}

// --- Level 44.

void ParkingPoint44Level::bind(core::ClassBuilder<ParkingPoint44Level>& c) {
  using P = ParkingPoint44Level;
  c.field("Car_Camera", &P::Car_Camera)
      .field("Excavator", &P::Excavator)
      .field("Truck", &P::Truck)
      .field("BigTruck", &P::BigTruck)
      .field("BigTruck_Pos", &P::BigTruck_Pos)
      .field("Excavator_in_BigTruck", &P::Excavator_in_BigTruck)
      .field("Truck_in_BigTruck", &P::Truck_in_BigTruck)
      .field("Next_ParkPoint", &P::Next_ParkPoint)
      .field("Level_Truck", &P::Level_Truck)
      .field("Cam_Rotate", &P::Cam_Rotate);
  c.method("BigTruck_Active", &P::BigTruck_Active);
}

void ParkingPoint44Level::check_content() const {
  part_of<vehicle::OrbitCamera>(need(Car_Camera, "Car_Camera"), "Car_Camera", "car-selection camera");
  need(Excavator, "Excavator");
  need(Truck, "Truck");
  need(BigTruck, "BigTruck");
  need(BigTruck_Pos, "BigTruck_Pos");
  need(Excavator_in_BigTruck, "Excavator_in_BigTruck");
  need(Truck_in_BigTruck, "Truck_in_BigTruck");
  need(Next_ParkPoint, "Next_ParkPoint");
  need(Level_Truck, "Level_Truck");
  need(Cam_Rotate, "Cam_Rotate");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

// Trades the player's vehicle for the loaded heavy truck in one step. The loose excavator and
// truck are hidden, and the ones seen on the heavy truck are separate objects switched on in their
// place.
void ParkingPoint44Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(Excavator, "Excavator"), false);
  set_active(need(Truck, "Truck"), false);
  set_active(need(Level_Truck, "Level_Truck"), false);
  core::GameObject* big_truck = need(BigTruck, "BigTruck");
  set_active(big_truck, true);
  snap(big_truck, need(BigTruck_Pos, "BigTruck_Pos"));
  core::GameObject* car_camera = need(Car_Camera, "Car_Camera");
  set_active(car_camera, false);
  controls_hand_over();
  // The camera gets its new target while it is switched off, so it is already set to the heavy
  // truck when BigTruck_Active turns it on. If BigTruck is missing, the target becomes null.
  if (auto* orbit = part_of<vehicle::OrbitCamera>(car_camera, "Car_Camera", "car-selection camera"))
    orbit->set_target(big_truck ? &big_truck->transform() : nullptr);
  set_active(need(Cam_Rotate, "Cam_Rotate"), true);
  set_active(need(Excavator_in_BigTruck, "Excavator_in_BigTruck"), true);
  set_active(need(Truck_in_BigTruck, "Truck_in_BigTruck"), true);
  // Off first, so that the zone fires once; the hand-over scheduled after it still runs on the
  // inactive step. Nothing cancels it: a scene reload takes the step and its call away together,
  // and while a result dialog holds time it waits and then runs whole.
  self_off();
  invoke("BigTruck_Active", 5.0f);
}

// Ends the 5 s overview. The controls and Car_Camera that the trigger took come back here, now for
// the heavy truck. Cam_Rotate goes off before Car_Camera comes on, so the two views are not on
// together.
void ParkingPoint44Level::BigTruck_Active() {
  controls_hand_over(false);
  set_active(need(Next_ParkPoint, "Next_ParkPoint"), true);
  set_active(need(Cam_Rotate, "Cam_Rotate"), false);
  set_active(need(Car_Camera, "Car_Camera"), true);
}

}  // namespace sitework::game

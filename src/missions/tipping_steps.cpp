/*
 * Runs the dump-truck steps, in which a truck is parked on a zone and then either tips its load or
 * is filled. For a tip, the entry schedules the start, Truck_Button_Func sets the tipper going,
 * and the member's Truck_Things routine plays the timed cues up to Success, which ends the level.
 * For a fill, the routine starts at the entry and finally releases the truck towards the next
 * zone. Level 45 adds an opening cut-scene built as a chain of delayed calls. Start, camera, load
 * checks and extra tip effects are virtual, so the shared flow stays in TruckTipping.
 */
#include "missions/tipping_steps.hpp"

#include "flow/game_dialogs.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"

namespace sitework::game {

namespace {

// From the park to the tip (or to the button that starts it).
constexpr float kTipAfter = 1.0f;

}  // namespace

// --- Tipping.

void TruckTipping::check_content() const {
  zone_child(0, "Cube");
  zone_child(1, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  // Truck_Anim refers to the animator itself, not to an object, so it is tested directly; its
  // sound is looked for on the object that carries it.
  if (!Truck_Anim)
    report("Truck_Anim", "is not set");
  else
    part_of<audio::AudioSource>(&Truck_Anim->game_object(), "Truck_Anim", "audio source");
  // The other two starts never touch Truck_Button, so it is required only for a press.
  if (start() == Start::OnPress) check_button(Truck_Button, "Truck_Button", "Truck_Button_Func");
  // A null result means the member keeps the driving camera, and then neither camera is asked for
  // here.
  if (const auto* camera = own_camera()) {
    need(*camera, "Camera");
    shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  }
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  dialogs();
  check_load();
}

void TruckTipping::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  const auto* camera = own_camera();
  park_on_zone(Current_Vehicle, "Current_Vehicle", Cube, camera ? need(*camera, "Camera") : nullptr);
  // One second after the park, OnPress shows the button, while ByControl and ByDelayedCall tip at
  // once. ByDelayedCall names Truck_Button_Func directly, so its member does not need
  // Truck_Control bound.
  invoke(start() == Start::ByDelayedCall ? "Truck_Button_Func" : "Truck_Control", kTipAfter);
}

void TruckTipping::Truck_Control() {
  if (start() == Start::OnPress) {
    set_active(need(Truck_Button, "Truck_Button"), true);
  } else {
    Truck_Button_Func();
  }
}

void TruckTipping::Truck_Button_Func() {
  // The button is hidden first, so a second press cannot start the timeline twice.
  if (start() == Start::OnPress) set_active(need(Truck_Button, "Truck_Button"), false);
  if (anim::Animator* tipper = Truck_Anim.get()) {
    sound(&tipper->game_object(), "Truck_Anim");
    tipper->set_enabled(true);
  } else {
    // A missing tipper is only reported: on_tip and the routine still run, so the level can reach
    // its end.
    report("Truck_Anim", "is not set");
  }
  on_tip();
  start_routine(Truck_Things());
}

void SandTipping::check_load() const {
  // The state name has to match the one Truck_Things plays.
  check_states(need(Truck_Sand, "Truck_Sand"), "Truck_Sand", {"Sand 0"});
  need(Road_Sand, "Road_Sand");
  need(Snad_Particles, "Snad_Particles");
  need(Cam_Rotate, "Cam_Rotate");
}

// Counted from the tip, the sand flows at 3 s, the view changes to the overview at 3 + 8 = 11 s
// and Success comes at 11 + 5 = 16 s. When the tip starts by itself, that is 17 s after the park.
core::Routine SandTipping::Truck_Things() {
  co_await core::wait_seconds(3.0f);
  play_state(need(Truck_Sand, "Truck_Sand"), "Truck_Sand", "Sand 0");
  set_active(need(Snad_Particles, "Snad_Particles"), true);
  set_active(need(Road_Sand, "Road_Sand"), true);
  co_await core::wait_seconds(8.0f);
  set_active(need(Snad_Particles, "Snad_Particles"), false);
  set_active(need(Camera, "Camera"), false);
  set_active(need(Cam_Rotate, "Cam_Rotate"), true);
  co_await core::wait_seconds(5.0f);
  Success();
}

void SandTipping::Success() {
  set_active(need(Current_Vehicle, "Current_Vehicle"), false);
  // The park gave the screen to the member's own camera, which the routine has since switched off,
  // so the driving camera has to be turned on again here.
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), true);
  success_end();
}

void ParkingPoint14Level2ndParking::bind(core::ClassBuilder<ParkingPoint14Level2ndParking>& c) {
  // True binds Truck_Button, which this member needs because it starts on a press.
  bind_sand(c, true);
}

void ParkingPoint47Level2ndParking::bind(core::ClassBuilder<ParkingPoint47Level2ndParking>& c) {
  // No button field: this member tips straight from Truck_Control.
  bind_sand(c, false);
}

void SnowTipping::check_load() const {
  part_of<anim::Animator>(need(Truck_Snow, "Truck_Snow"), "Truck_Snow", "animation state machine");
  need(Snow_Particles, "Snow_Particles");
}

// The snow starts 2 s after the tip and the level ends at 2 + 5 = 7 s. The particles run until
// Success turns them off.
core::Routine SnowTipping::Truck_Things() {
  co_await core::wait_seconds(2.0f);
  set_active(need(Snow_Particles, "Snow_Particles"), true);
  animation_start(need(Truck_Snow, "Truck_Snow"), "Truck_Snow");
  co_await core::wait_seconds(5.0f);
  Success();
}

void SnowTipping::Success() {
  set_active(need(Snow_Particles, "Snow_Particles"), false);
  success_end();
}

void ParkingPoint7Level::bind(core::ClassBuilder<ParkingPoint7Level>& c) {
  using P = ParkingPoint7Level;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Truck_Snow", &P::Truck_Snow)
      .field("Snow_Particles", &P::Snow_Particles)
      .field("Truck_Button", &P::Truck_Button)
      .field("Truck_Anim", &P::Truck_Anim)
      .field("Cube", &P::Cube);
  bind_timeline(c);
}

void ParkingPoint45Level::bind(core::ClassBuilder<ParkingPoint45Level>& c) {
  using P = ParkingPoint45Level;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Truck_Snow", &P::Truck_Snow)
      .field("Snow_Particles", &P::Snow_Particles)
      .field("Cut_Scene_Cam", &P::Cut_Scene_Cam)
      .field("Excavator_Sand", &P::Excavator_Sand)
      .field("Truck_Mud", &P::Truck_Mud)
      .field("Particles", &P::Particles)
      .field("Truck_Anim", &P::Truck_Anim)
      .field("Cube", &P::Cube);
  // False leaves Truck_Control unbound, as this member's entry schedules Truck_Button_Func
  // instead.
  bind_timeline(c, false);
  // The cut-scene cues are scheduled by these names, so a renamed cue needs its invoke string
  // changed too.
  c.method("Excavator_Sand_On", &P::Excavator_Sand_On)
      .method("Particle_On", &P::Particle_On)
      .method("Truck_Mud_On", &P::Truck_Mud_On)
      .method("Truck_Sand_On", &P::Truck_Sand_On);
}

void ParkingPoint45Level::check_load() const {
  // This override replaces the snow checks, so they have to be called explicitly.
  SnowTipping::check_load();
  need(Cut_Scene_Cam, "Cut_Scene_Cam");
  need(Excavator_Sand, "Excavator_Sand");
  need(Truck_Mud, "Truck_Mud");
  need(Particles, "Particles");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel");
}

// The level setup has already taken the driving controls and camera away; the cut-scene camera is
// the scene's only camera until the last cue gives the view back.
void ParkingPoint45Level::on_start() {
  set_active(dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel"), false);
  set_active(need(Cut_Scene_Cam, "Cut_Scene_Cam"), true);
  // Each cue schedules the next, at 3, 10, 11 and 12 s from here. Dropping a pending cue therefore
  // drops all those after it, including the last, which returns the controls and the driving
  // camera.
  invoke("Excavator_Sand_On", 3.0f);
}

void ParkingPoint45Level::Excavator_Sand_On() {
  set_active(need(Excavator_Sand, "Excavator_Sand"), true);
  invoke("Particle_On", 7.0f);
}

void ParkingPoint45Level::Particle_On() {
  set_active(need(Particles, "Particles"), true);
  invoke("Truck_Mud_On", 1.0f);
}

void ParkingPoint45Level::Truck_Mud_On() {
  set_active(need(Truck_Mud, "Truck_Mud"), true);
  invoke("Truck_Sand_On", 1.0f);
}

// Truck_Mud is left on; the excavator's sand, the particles and the cut-scene camera go, and the
// objective panel hidden in on_start comes back.
void ParkingPoint45Level::Truck_Sand_On() {
  set_active(need(Excavator_Sand, "Excavator_Sand"), false);
  set_active(need(Particles, "Particles"), false);
  set_active(need(Cut_Scene_Cam, "Cut_Scene_Cam"), false);
  set_active(dialog_part(&GameDialogs::Objective_Panel, "Objective_Panel"), true);
  controls_hand_over(false);
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), true);
}

void ParkingPoint13Level::bind(core::ClassBuilder<ParkingPoint13Level>& c) {
  using P = ParkingPoint13Level;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Truck_Button", &P::Truck_Button)
      .field("Truck_Body", &P::Truck_Body)
      .field("Camera_Rotate", &P::Camera_Rotate)
      .field("Back_Cube", &P::Back_Cube)
      .field("Camera", &P::Camera)
      .field("Truck_Anim", &P::Truck_Anim)
      .field("Cube", &P::Cube);
  bind_timeline(c);
}

void ParkingPoint13Level::check_load() const {
  part_of<physics::BoxCollider>(need(Truck_Body, "Truck_Body"), "Truck_Body", "box collider");
  need(Camera_Rotate, "Camera_Rotate");
  child_of(need(Back_Cube, "Back_Cube"), kBackChild, "Back_Cube");
}

// The body's collider is off from the start of the step, and nothing in this class turns it back
// on.
void ParkingPoint13Level::on_start() {
  set_active(need(Back_Cube, "Back_Cube"), true);
  if (auto* box = part_of<physics::BoxCollider>(need(Truck_Body, "Truck_Body"), "Truck_Body", "box collider"))
    box->set_enabled(false);
}

// Only the one child goes; Back_Cube itself stays active. This happens before the routine starts,
// so it coincides with the tipping sound.
void ParkingPoint13Level::on_tip() {
  set_active(child_of(need(Back_Cube, "Back_Cube"), kBackChild, "Back_Cube"), false);
}

// The overview takes over 10 s after the tip, and the level ends at 10 + 5 = 15 s.
core::Routine ParkingPoint13Level::Truck_Things() {
  co_await core::wait_seconds(10.0f);
  set_active(need(Camera, "Camera"), false);
  set_active(need(Camera_Rotate, "Camera_Rotate"), true);
  co_await core::wait_seconds(5.0f);
  Success();
}

// Neither the truck nor the cameras are changed here, so the success dialog comes up over the
// overview.
void ParkingPoint13Level::Success() { success_end(); }

// --- Loading.

void SandLoading::check_content() const {
  zone_child(0, "Cube");
  zone_child(1, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  need(Next_ParkingPoint, "Next_ParkingPoint");
  need(SandParticles, "SandParticles");
  check_states(need(Truck_Sand, "Truck_Sand"), "Truck_Sand", {"Sand"});
  need(FillingBar, "FillingBar");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  check_more();
}

void SandLoading::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // The driving camera keeps following the truck while it fills.
  park_on_zone(Current_Vehicle, "Current_Vehicle", Cube);
  start_routine(Truck_Things());
}

// Counted from the park, the sand pours from 2 s, the load appears at 2 + 3 = 5 s and the truck is
// released at 5 + 7 = 12 s.
core::Routine SandLoading::Truck_Things() {
  co_await core::wait_seconds(2.0f);
  set_active(need(SandParticles, "SandParticles"), true);
  set_active(need(FillingBar, "FillingBar"), true);
  co_await core::wait_seconds(3.0f);
  core::GameObject* load = need(Truck_Sand, "Truck_Sand");
  set_active(load, true);
  play_state(load, "Truck_Sand", "Sand");
  co_await core::wait_seconds(7.0f);
  set_active(need(SandParticles, "SandParticles"), false);
  const VehicleParts truck = vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  // These four calls undo the park: the body, the sound, the controller and the player's controls
  // all have to come back before the truck can be driven on as before.
  unfreeze(truck, Freeze::Kinematic);
  mute(truck, false);
  controller_back(truck);
  controls_hand_over(false);
  set_active(need(Next_ParkingPoint, "Next_ParkingPoint"), true);
  on_loaded();
  // Switching itself off ends the routine at its next wait, so the filling bar still goes here.
  self_off();
  set_active(need(FillingBar, "FillingBar"), false);
}

void ParkingPoint14Level1stParking::bind(core::ClassBuilder<ParkingPoint14Level1stParking>& c) {
  using P = ParkingPoint14Level1stParking;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Next_ParkingPoint", &P::Next_ParkingPoint)
      .field("SandParticles", &P::SandParticles)
      .field("Truck_Sand", &P::Truck_Sand)
      .field("FillingBar", &P::FillingBar)
      .field("Cube", &P::Cube);
  c.method("Truck_Button_Func", &P::Truck_Button_Func)
      .method("SandParticles_True", &P::SandParticles_True)
      .method("Truck_Things", &P::Truck_Things);
}

// Starts the fill without parking the truck; the routine still ends by releasing it and switching
// the step off.
void ParkingPoint14Level1stParking::Truck_Button_Func() { start_routine(Truck_Things()); }

void ParkingPoint14Level1stParking::SandParticles_True() {
  // Shows the sand at once instead of after the routine's first 2 s; the routine's own switch-on
  // then changes nothing.
  set_active(need(SandParticles, "SandParticles"), true);
  start_routine(Truck_Things());
}

}  // namespace sitework::game

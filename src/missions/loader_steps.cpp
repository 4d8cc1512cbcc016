/*
 * Runs the wheel-loader steps as chains of timed calls. A trigger entry that passes fire_test
 * holds the loader, invoke then calls the step's own methods by the names registered in bind, and
 * the last link hands the loader back or ends the level. Delays count from the call that sets
 * them, so two invokes made in one method run side by side, not one after the other. What must
 * outlast a link lives in the step's fields, since each method looks its objects up again. The
 * check_content methods make the same lookups ahead of play, so a lookup added to a chain belongs
 * there too.
 */
#include "missions/loader_steps.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_filter.hpp"

namespace sitework::game {

namespace {

// The loader arm's lowering state and the loader front's tipping state.
constexpr std::string_view kLoaderArmState = "Loader_Arm";
constexpr std::string_view kLoaderFrontState = "Wheel_Loader_Front";

// A falling rock is light, so that the loader's front can carry and drop it.
constexpr float kRockMass = 0.5f;

}  // namespace

// --- LoaderStep.

void LoaderStep::hold_loader(Freeze how, core::GameObject* pose, std::size_t marker_child) const {
  // If there is no loader object, the parts stay null and freeze, controller_stop and snap skip
  // them, so the zone is still closed and the camera still switched.
  const VehicleParts loader = vehicle_of(need(Loader, "Loader"));
  freeze(loader, how);
  controller_stop(loader, false);
  snap(loader.object, pose);
  // With its box off the zone cannot fire again while the loader stands in it. This is not done
  // through disarm, which hides child 1, because the marker's index differs here: 0 for
  // Level41stParking, 1 for the other steps.
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  set_active(zone_child(marker_child, "marker"), false);
  camera_hand_over(need(Cam, "Cam"));
  controls_hand_over();
}

// The value of `how` must be the one given to hold_loader. Handing back with Kinematic after a
// hold with Axes would clear the kinematic flag and leave X and Z frozen.
void LoaderStep::hand_back_loader(Freeze how) const {
  camera_hand_over(need(Cam, "Cam"), false);
  controls_hand_over(false);
  const VehicleParts loader = vehicle_of(need(Loader, "Loader"));
  unfreeze(loader, how);
  // False pairs with the stop in hold_loader: the can-control flag was not cleared there, so it is
  // not set here.
  controller_back(loader, false);
}

void LoaderStep::make_solid(const core::Ref<core::GameObject>& block, std::string_view field) const {
  if (auto* box = part_of<physics::BoxCollider>(need(block, field), field, "box collider"))
    box->set_is_trigger(false);
}

// ParkingPoint12Level1 passes false, because no link of its chain plays or stops the arm's sound.
void LoaderStep::check_arm(bool with_sound) const {
  core::GameObject* arm = need(LoaderArm, "LoaderArm");
  part_of<anim::Animator>(arm, "LoaderArm", "animation state machine");
  if (with_sound) part_of<audio::AudioSource>(arm, "LoaderArm", "audio source");
}

// The results are dropped; the calls are made for the reports they raise. The marker child and the
// parking pose are left to each step's check_content, since they differ from step to step.
void LoaderStep::check_loader() const {
  vehicle_of(need(Loader, "Loader"));
  need(Cam, "Cam");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
}

// --- LoaderArmButtonStep.

void Level41stParking::bind(core::ClassBuilder<Level41stParking>& c) {
  // Each of the three bind functions lists the fields that its class's Values flags cause to be
  // read: here parks needs Loader_Pos and next_zone needs Next_Park_Point. Turning on another flag
  // means binding its fields as well.
  c.field("Next_Park_Point", &Level41stParking::Next_Park_Point)
      .field("Loader_Pos", &Level41stParking::Loader_Pos);
  bind_button(c);
}

void ParkingPoint9Level::bind(core::ClassBuilder<ParkingPoint9Level>& c) {
  c.field("Loader_Other_Pos", &ParkingPoint9Level::Loader_Other_Pos)
      .field("BlackScreen", &ParkingPoint9Level::BlackScreen)
      .field("Digger_Cube", &ParkingPoint9Level::Digger_Cube);
  bind_button(c);
  // Bound here rather than in bind_button because only a step with black_screen set schedules this
  // method by name.
  c.method("BlackScreen_True", &ParkingPoint9Level::BlackScreen_True);
}

void ParkingPoint11Level::bind(core::ClassBuilder<ParkingPoint11Level>& c) {
  c.field("Loader_Pos", &ParkingPoint11Level::Loader_Pos)
      .field("Digger_Cube", &ParkingPoint11Level::Digger_Cube);
  bind_button(c);
}

// The conditions mirror the flags tested during play. Without them a step would report gaps for
// fields it does not bind, such as BlackScreen on Level41stParking.
void LoaderArmButtonStep::check_content() const {
  check_loader();
  zone_child(values_.marker_child, "marker");
  need(Loader_LowerButton, "Loader_LowerButton");
  check_arm(true);
  if (values_.parks) need(Loader_Pos, "Loader_Pos");
  if (values_.next_zone) need(Next_Park_Point, "Next_Park_Point");
  if (values_.black_screen) {
    need(BlackScreen, "BlackScreen");
    need(Loader_Other_Pos, "Loader_Other_Pos");
  }
  if (values_.digger)
    part_of<physics::BoxCollider>(need(Digger_Cube, "Digger_Cube"), "Digger_Cube", "box collider");
}

void LoaderArmButtonStep::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(Loader_LowerButton, "Loader_LowerButton"), true);
  // The next zone is armed while this one still holds the loader.
  if (values_.next_zone) set_active(need(Next_Park_Point, "Next_Park_Point"), true);
  // A null pose makes snap do nothing, so ParkingPoint9Level holds the loader wherever it came in.
  // Nothing is scheduled from here: the chain waits until Loader_Arm_Lower is called.
  hold_loader(Freeze::Kinematic, values_.parks ? need(Loader_Pos, "Loader_Pos") : nullptr,
              values_.marker_child);
}

void LoaderArmButtonStep::Loader_Arm_Lower() {
  core::GameObject* arm = need(LoaderArm, "LoaderArm");
  animation_start(arm, "LoaderArm");
  sound(arm, "LoaderArm");
  // Hiding the button once it is pressed keeps a second press from starting another set of timers.
  set_active(need(Loader_LowerButton, "Loader_LowerButton"), false);
  // Counted from the press, the screen goes black at 2 s, the loader jumps at 3 s and End lifts
  // the screen at 4 s, so the jump has a second of cover on either side.
  if (values_.black_screen) invoke("BlackScreen_True", 2.0f);
  invoke("Loader_Sound", 3.0f);
  invoke("End", 4.0f);
}

void LoaderArmButtonStep::BlackScreen_True() { set_active(need(BlackScreen, "BlackScreen"), true); }

void LoaderArmButtonStep::Loader_Sound() {
  sound(need(LoaderArm, "LoaderArm"), "LoaderArm", false);
  // Behind the black screen: the player does not see the loader jump to where the arm pushed it.
  if (values_.black_screen) snap(need(Loader, "Loader"), need(Loader_Other_Pos, "Loader_Other_Pos"));
}

// The zone object stays active afterwards, but hold_loader turned its box collider off and nothing
// in this class turns it on again.
void LoaderArmButtonStep::End() {
  hand_back_loader(Freeze::Kinematic);
  if (values_.digger) make_solid(Digger_Cube, "Digger_Cube");
  if (values_.max_speed > 0.0f) maximum_speed(vehicle_of(need(Loader, "Loader")), values_.max_speed);
  if (values_.black_screen) set_active(need(BlackScreen, "BlackScreen"), false);
}

// --- ParkingPoint12Level.

void ParkingPoint12Level::bind(core::ClassBuilder<ParkingPoint12Level>& c) {
  bind_loader(c);
  c.field("Loader_Pos", &ParkingPoint12Level::Loader_Pos)
      .field("Digger_Cube", &ParkingPoint12Level::Digger_Cube)
      .field("NextParkPoint", &ParkingPoint12Level::NextParkPoint);
  c.method("Loader_Arm_Lower", &ParkingPoint12Level::Loader_Arm_Lower)
      .method("Loader_Sound", &ParkingPoint12Level::Loader_Sound)
      .method("End", &ParkingPoint12Level::End);
}

void ParkingPoint12Level::check_content() const {
  check_loader();
  zone_child(1, "marker");
  need(Loader_Pos, "Loader_Pos");
  check_arm(true);
  part_of<physics::BoxCollider>(need(Digger_Cube, "Digger_Cube"), "Digger_Cube", "box collider");
  need(NextParkPoint, "NextParkPoint");
}

void ParkingPoint12Level::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // Axes freezes only the X and Z position, so the loader stays put on the ground plane but is
  // still free to move vertically. End has to pass the same value.
  hold_loader(Freeze::Axes, need(Loader_Pos, "Loader_Pos"), 1);
  invoke("Loader_Arm_Lower", 2.0f);
}

void ParkingPoint12Level::Loader_Arm_Lower() {
  core::GameObject* arm = need(LoaderArm, "LoaderArm");
  animation_play(arm, "LoaderArm", kLoaderArmState, true);
  sound(arm, "LoaderArm");
  // Counted from the zone firing, the arm starts at 2 s, its sound and animator stop at 5 s, and
  // End runs at 6 s.
  invoke("Loader_Sound", 3.0f);
  invoke("End", 4.0f);
}

void ParkingPoint12Level::Loader_Sound() {
  core::GameObject* arm = need(LoaderArm, "LoaderArm");
  sound(arm, "LoaderArm", false);
  animation_start(arm, "LoaderArm", false);
}

void ParkingPoint12Level::End() {
  hand_back_loader(Freeze::Axes);
  make_solid(Digger_Cube, "Digger_Cube");
  set_active(need(NextParkPoint, "NextParkPoint"), true);
  // Comes last, when both timers set by Loader_Arm_Lower have already run, so no link of the chain
  // is left waiting on an inactive object.
  self_off();
}

// --- ParkingPoint12Level1.

void ParkingPoint12Level1::bind(core::ClassBuilder<ParkingPoint12Level1>& c) {
  using P = ParkingPoint12Level1;
  bind_loader(c);
  c.field("Loader_Pos", &P::Loader_Pos)
      .field("Digger_Cube", &P::Digger_Cube)
      .field("Rock", &P::Rock)
      .field("Truck", &P::Truck)
      .field("Next_ParkingPoint", &P::Next_ParkingPoint)
      .field("Next_stone", &P::Next_stone)
      .field("Tranform_Pos", &P::Tranform_Pos)
      .field("Rocks", &P::Rocks)
      .field("Rocks2", &P::Rocks2)
      .field("Counter", &P::Counter);
  c.method("Loader_Arm_Lower", &P::Loader_Arm_Lower)
      .method("Rocks_Fall", &P::Rocks_Fall)
      .method("Loader_Sound", &P::Loader_Sound)
      .method("End", &P::End)
      .method("Success", &P::Success);
}

// Rocks_Fall adds a mesh collider without looking for a mesh itself, so a rock with no mesh filter
// is reported only here.
void ParkingPoint12Level1::check_rocks(const std::vector<core::Ref<core::GameObject>>& rocks,
                                       std::string_view field) const {
  for (std::size_t i = 0; i < rocks.size(); ++i) {
    // A rock falls on a convex collider of the mesh it shows.
    if (core::GameObject* rock = element_of(rocks, i, field))
      part_of<render::MeshFilter>(rock, field, "mesh filter");
  }
}

void ParkingPoint12Level1::check_content() const {
  check_loader();
  zone_child(1, "marker");
  need(Loader_Pos, "Loader_Pos");
  check_arm(false);
  part_of<physics::BoxCollider>(need(Digger_Cube, "Digger_Cube"), "Digger_Cube", "box collider");
  need(Rock, "Rock");
  need(Truck, "Truck");
  need(Next_ParkingPoint, "Next_ParkingPoint");
  need(Next_stone, "Next_stone");
  need(Tranform_Pos, "Tranform_Pos");
  check_rocks(Rocks, "Rocks");
  check_rocks(Rocks2, "Rocks2");
  // Looked up for its report alone: the dialogs are first needed by success_end, at the very end
  // of the second pass.
  dialogs();
}

void ParkingPoint12Level1::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  hold_loader(Freeze::Kinematic, need(Loader_Pos, "Loader_Pos"), 1);
  invoke("Loader_Arm_Lower", 2.0f);
}

void ParkingPoint12Level1::Loader_Arm_Lower() {
  animation_play(need(LoaderArm, "LoaderArm"), "LoaderArm", kLoaderFrontState, true);
  // Counted from the zone firing, the front tips at 2 s, the rocks fall at 4 s, the loader is
  // moved at 6 s and End runs at 7 s.
  invoke("Rocks_Fall", 2.0f);
  invoke("End", 5.0f);
}

void ParkingPoint12Level1::Rocks_Fall() {
  // Counter is raised only in End, after this link, so it reads 0 throughout the first pass and 1
  // throughout the second.
  const bool first_pass = Counter == 0;
  const auto& rocks = first_pass ? Rocks : Rocks2;
  const std::string_view field = first_pass ? "Rocks" : "Rocks2";
  for (std::size_t i = 0; i < rocks.size(); ++i) {
    core::GameObject* rock = element_of(rocks, i, field);
    if (!rock) continue;
    // A rock that already has a body or a collider keeps it: it gets one of each, never two.
    physics::add_rigidbody(*rock).set_mass(kRockMass);
    auto* shape = rock->get_component<physics::MeshCollider>();
    if (!shape) shape = &rock->add_component<physics::MeshCollider>();
    // Also applied to a collider the rock already had, not just to one added above.
    shape->set_convex(true);
  }
  // The second pass carries Next_stone, which End switched on at the close of the first.
  core::GameObject* carried = first_pass ? need(Rock, "Rock") : need(Next_stone, "Next_stone");
  attach(carried, need(Truck, "Truck"), "Truck");
  // Played backwards, the tipping state brings the front up again while the rocks drop.
  animation_play(need(LoaderArm, "LoaderArm"), "LoaderArm", kLoaderFrontState, false);
  invoke("Loader_Sound", 2.0f);
}

void ParkingPoint12Level1::Loader_Sound() {
  snap(need(Loader, "Loader"), need(Tranform_Pos, "Tranform_Pos"));
  animation_start(need(LoaderArm, "LoaderArm"), "LoaderArm", false);
}

void ParkingPoint12Level1::End() {
  // The old value decides: 0 on the first pass falls through to the hand-back, 1 on the second
  // schedules Success and returns. In that case the loader stays held under its own camera until
  // Success switches it off 2 s later.
  const int passes_before = Counter++;
  if (passes_before == 1) {
    invoke("Success", 2.0f);
    return;
  }
  hand_back_loader(Freeze::Kinematic);
  make_solid(Digger_Cube, "Digger_Cube");
  set_active(need(Next_ParkingPoint, "Next_ParkingPoint"), true);
  set_active(need(Next_stone, "Next_stone"), true);
  self_off();
  // Armed again while switched off: the zone fires for the second pass once a later step brings
  // its object back.
  rearm();
}

void ParkingPoint12Level1::Success() {
  set_active(need(Loader, "Loader"), false);
  success_end();
}

// --- Rock_Parent_Transform.

void Rock_Parent_Transform::bind(core::ClassBuilder<Rock_Parent_Transform>& c) {
  using R = Rock_Parent_Transform;
  c.field("Rock_Parent_Transform_Pos", &R::Rock_Parent_Transform_Pos)
      .field("Loader_Arm", &R::Loader_Arm)
      .field("Loader", &R::Loader)
      .field("Transform_Cube", &R::Transform_Cube);
  c.method("RigidBody_False", &R::RigidBody_False);
}

void Rock_Parent_Transform::check_content() const {
  need(Rock_Parent_Transform_Pos, "Rock_Parent_Transform_Pos");
  part_of<anim::Animator>(need(Loader_Arm, "Loader_Arm"), "Loader_Arm", "animation state machine");
  part_of<physics::Rigidbody>(need(Loader, "Loader"), "Loader", "rigid body");
  need(Transform_Cube, "Transform_Cube");
  // The driving camera is not looked up, because this step never switches cameras.
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
}

void Rock_Parent_Transform::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject* holder = need(Rock_Parent_Transform_Pos, "Rock_Parent_Transform_Pos");
  attach(&game_object(), holder, "Rock_Parent_Transform_Pos");
  snap(&game_object(), holder);
  // Only the body is held. The controller is left as it is, so the hand-back has just the
  // kinematic flag and the controls to undo.
  if (auto* body = part_of<physics::Rigidbody>(need(Loader, "Loader"), "Loader", "rigid body"))
    body->set_is_kinematic(true);
  controls_hand_over();
  // Lifting is the lowering state played backwards.
  animation_play(need(Loader_Arm, "Loader_Arm"), "Loader_Arm", kLoaderArmState, false);
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  invoke("RigidBody_False", 3.0f);
}

void Rock_Parent_Transform::RigidBody_False() {
  core::GameObject* loader = need(Loader, "Loader");
  if (auto* body = part_of<physics::Rigidbody>(loader, "Loader", "rigid body")) body->set_is_kinematic(false);
  controls_hand_over(false);
  animation_start(need(Loader_Arm, "Loader_Arm"), "Loader_Arm", false);
  // Moved only now, 3 s after the pickup, so the lift plays where the rock was picked up.
  snap(loader, need(Transform_Cube, "Transform_Cube"));
}

}  // namespace sitework::game

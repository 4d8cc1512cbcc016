/*
 * Plays the fork-lift level as two stages, pick and drop, with a zone and a load trigger in each.
 * A zone holds the lifter and switches to its own camera; a load trigger reacts to the fork part
 * and switches the load and the controls. These four steps find each other through static
 * references set in on_create, so calls across them allow for a step that is absent. The pick
 * stage ends through release_pick_stage, the drop stage in ForkLifterFinal's own trigger.
 */
#include "missions/fork_lift_steps.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

namespace {

// How long the pick zone holds the lifter at its pose before letting it drive under the load.
constexpr float kPickZoneHold = 0.5f;

void set_kinematic(physics::Rigidbody* body, bool kinematic) {
  if (body) body->set_is_kinematic(kinematic);
}

}  // namespace

// --- The zones.

void ForkLiftZone::check_content() const {
  need(cam, "cam");
  part_of<render::Camera>(need(DrivingCamera, "DrivingCamera"), "DrivingCamera", "camera");
  player_body();
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
}

physics::Rigidbody* ForkLiftZone::player_body() const {
  return part_of<physics::Rigidbody>(need(player, "player"), "player", "rigid body");
}

// Switches the camera component, while zone_camera switches a whole object, so anything else on
// the driving camera's object is left as it is.
void ForkLiftZone::driving_camera(bool on) const {
  if (auto* camera = part_of<render::Camera>(need(DrivingCamera, "DrivingCamera"), "DrivingCamera", "camera"))
    camera->set_enabled(on);
}

void ForkLiftZone::on_start() { zone_camera(false); }

void ForkLiftZone::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_kinematic(player_body(), true);
  zone_camera(true);
  driving_camera(false);
  on_held();
  // With its box off the zone gets no further entries, which is what makes it fire once. The snap
  // comes after that, so placing the lifter inside the zone cannot set it off again.
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  snap(need(player, "player"), &game_object());
}

// Runs as a delayed call, so another step may have taken the lifter since it was scheduled; the
// question is therefore asked now and not at the entry.
void ForkLiftZone::kinematicfalse() {
  if (!held_elsewhere()) set_kinematic(player_body(), false);
}

void Camswitch::on_create() {
  Instance = this;
  MissionStep::on_create();
}

void Camswitch::on_held() { invoke("kinematicfalse", kPickZoneHold); }

// Frees the lifter without asking held_elsewhere. release_pick_stage calls this while the load
// trigger still counts as holding, so the check in kinematicfalse would leave the lifter stuck.
void Camswitch::hand_back_driving() const {
  zone_camera(false);
  driving_camera(true);
  set_kinematic(player_body(), false);
}

// The zone's release used to come due after the load trigger had taken the lifter, and let it
// roll away with the load stage on screen: the load stage's hold wins, whichever came first.
bool Camswitch::held_elsewhere() const {
  // With the zone entered at 0 s and the load reached at 0.3 s, the release due at 0.5 s finds
  // holds true and leaves the lifter kinematic. The match compares object pointers, so player here
  // and forklifter on the trigger must name the same object. A level without a load trigger gives
  // false, and the lifter is freed.
  const ForkLifterPickups* load = ForkLifterPickups::instance.get();
  return load && load->holds(player.get());
}

void Camswitchfinal::on_create() {
  Instance = this;
  MissionStep::on_create();
}

// Unlike the pick zone, this one schedules no release: the lifter stays kinematic until
// ForkLifterFinal's trigger frees it. The controls are switched by that class because it has the
// references to them.
void Camswitchfinal::on_held() {
  ForkLifterFinal* drop = ForkLifterFinal::instance.get();
  if (!drop) {
    report("ForkLifterFinal", "the level has no drop trigger (ForkLifterFinal)");
    return;
  }
  drop->take_over_driving();
}

// --- The load triggers.

void ForkLifterPickups::bind(core::ClassBuilder<ForkLifterPickups>& c) {
  c.field("sack", &ForkLifterPickups::sack)
      .field("forklifter", &ForkLifterPickups::forklifter)
      .field("DrivingControls", &ForkLifterPickups::DrivingControls)
      .field("Forklifter_controls", &ForkLifterPickups::Forklifter_controls)
      .field("finaldest", &ForkLifterPickups::finaldest)
      .field("upperhand", &ForkLifterPickups::upperhand)
      .field("down_Button1", &ForkLifterPickups::down_Button1)
      .field("down_button2", &ForkLifterPickups::down_button2);
}

void ForkLifterPickups::on_create() {
  instance = this;
  MissionStep::on_create();
}

void ForkLifterPickups::check_content() const {
  for (const auto& [ref, name] : {std::pair{&sack, "sack"},
                                  {&DrivingControls, "DrivingControls"},
                                  {&Forklifter_controls, "Forklifter_controls"},
                                  {&finaldest, "finaldest"},
                                  {&upperhand, "upperhand"},
                                  {&down_Button1, "down_Button1"},
                                  {&down_button2, "down_button2"}})
    need(*ref, name);
  part_of<physics::Rigidbody>(need(forklifter, "forklifter"), "forklifter", "rigid body");
}

void ForkLifterPickups::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject* lifter = need(forklifter, "forklifter");
  set_kinematic(part_of<physics::Rigidbody>(lifter, "forklifter", "rigid body"), true);
  // From here until hand_back_driving the pick zone's pending release is refused. It is set next
  // to the kinematic flag so that the two agree.
  holding_ = true;
  self_off();
  set_active(need(sack, "sack"), true);
  set_active(need(DrivingControls, "DrivingControls"), false);
  set_active(need(Forklifter_controls, "Forklifter_controls"), true);
  set_active(need(upperhand, "upperhand"), true);
  set_active(need(down_Button1, "down_Button1"), true);
  set_active(need(down_button2, "down_button2"), false);
}

// Does not touch the rigid body; Camswitch::hand_back_driving frees it, which is why
// release_pick_stage calls both.
void ForkLifterPickups::hand_back_driving() {
  holding_ = false;
  set_active(need(DrivingControls, "DrivingControls"), true);
  set_active(need(Forklifter_controls, "Forklifter_controls"), false);
  set_active(need(upperhand, "upperhand"), false);
  set_active(need(finaldest, "finaldest"), true);
}

void ForkLifterFinal::bind(core::ClassBuilder<ForkLifterFinal>& c) {
  c.field("sack", &ForkLifterFinal::sack)
      .field("sack1", &ForkLifterFinal::sack1)
      .field("forklifter", &ForkLifterFinal::forklifter)
      .field("DrivingControls", &ForkLifterFinal::DrivingControls)
      .field("Forklifter_controls", &ForkLifterFinal::Forklifter_controls)
      .field("finalpoint", &ForkLifterFinal::finalpoint)
      .field("lowerhand", &ForkLifterFinal::lowerhand)
      .field("downbutton1", &ForkLifterFinal::downbutton1)
      .field("downbutton2", &ForkLifterFinal::downbutton2)
      .field("upbutton1", &ForkLifterFinal::upbutton1)
      .field("upbutton2", &ForkLifterFinal::upbutton2);
  c.method("buttons", &ForkLifterFinal::buttons);
}

void ForkLifterFinal::on_create() {
  instance = this;
  MissionStep::on_create();
}

void ForkLifterFinal::check_content() const {
  for (const auto& [ref, name] : {std::pair{&sack, "sack"},
                                  {&sack1, "sack1"},
                                  {&DrivingControls, "DrivingControls"},
                                  {&Forklifter_controls, "Forklifter_controls"},
                                  {&finalpoint, "finalpoint"},
                                  {&lowerhand, "lowerhand"},
                                  {&downbutton1, "downbutton1"},
                                  {&downbutton2, "downbutton2"},
                                  {&upbutton1, "upbutton1"},
                                  {&upbutton2, "upbutton2"}})
    need(*ref, name);
  part_of<physics::Rigidbody>(need(forklifter, "forklifter"), "forklifter", "rigid body");
}

// Puts the four buttons in a fixed state instead of toggling them, so calling it again changes
// nothing: downbutton1 and upbutton2 on, downbutton2 and upbutton1 off.
void ForkLifterFinal::buttons() {
  set_active(need(downbutton1, "downbutton1"), true);
  set_active(need(downbutton2, "downbutton2"), false);
  set_active(need(upbutton1, "upbutton1"), false);
  set_active(need(upbutton2, "upbutton2"), true);
}

// Called from the drop zone's on_held, not from this trigger, so the fork keys are up before the
// load comes down on it.
void ForkLifterFinal::take_over_driving() {
  set_active(need(DrivingControls, "DrivingControls"), false);
  set_active(need(Forklifter_controls, "Forklifter_controls"), true);
  set_active(need(lowerhand, "lowerhand"), true);
  buttons();
}

void ForkLifterFinal::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_kinematic(part_of<physics::Rigidbody>(need(forklifter, "forklifter"), "forklifter", "rigid body"),
                false);
  self_off();
  set_active(need(finalpoint, "finalpoint"), true);
  set_active(need(sack, "sack"), true);
  set_active(need(sack1, "sack1"), false);
  // The camera references belong to the drop zone, so it is asked to switch them. If it is absent
  // the cameras stay as they are, and the controls below still come back.
  if (Camswitchfinal* zone = Camswitchfinal::Instance.get()) {
    zone->zone_camera(false);
    zone->driving_camera(true);
  } else {
    report("Camswitchfinal", "the level has no drop zone (Camswitchfinal)");
  }
  set_active(need(DrivingControls, "DrivingControls"), true);
  set_active(need(Forklifter_controls, "Forklifter_controls"), false);
  set_active(need(lowerhand, "lowerhand"), false);
}

// --- The release.

// The gravel used to release the pick stage without showing the destination, which left the level
// with no way on: both ways out now do the same.
void Gravel_on_off::on_trigger_enter(physics::Collider& other) {
  if (fire_test(other)) release_pick_stage(*this);
}

void release_pick_stage(const core::Component& asked_by) {
  Camswitch* zone = Camswitch::Instance.get();
  ForkLifterPickups* load = ForkLifterPickups::instance.get();
  // Both are needed before either is touched, so the stage is not left half released, with the
  // lifter free but the fork keys still up. When both are absent only the pick zone is reported.
  if (!zone || !load) {
    const core::ClassInfo* info = asked_by.class_info();
    const std::string owner = info ? info->name() : std::string("Component");
    if (!zone) {
      scene::report_content_problem(asked_by.game_object(), owner + ".Camswitch",
                                    "the level has no pick zone (Camswitch)");
    } else {
      scene::report_content_problem(asked_by.game_object(), owner + ".ForkLifterPickups",
                                    "the level has no load trigger (ForkLifterPickups)");
    }
    return;
  }
  zone->hand_back_driving();
  load->hand_back_driving();
}

}  // namespace sitework::game

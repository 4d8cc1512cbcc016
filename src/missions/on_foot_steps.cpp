/*
 * Runs a level that changes between walking and driving: one step puts the worker in the truck,
 * one parks the truck and lets the worker walk again, and one places a bomb, counts down and
 * blasts the stones. Each zone step changes the scene when it fires and finishes through delayed
 * calls made by method name. The bomb step publishes itself in `ins`, and the danger zone reads
 * its currCountdownValue from there. That value is 0 both before and after the countdown, so the
 * danger zone must stay off until the countdown has begun.
 */
#include "missions/on_foot_steps.hpp"

#include "flow/game_dialogs.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/format.hpp"
#include "platform/core/routines.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/vehicle/vehicle_camera.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::game {

namespace {

// Has to be a whole number: the countdown takes off 1 at a time and the blast needs it to land
// exactly on 0.
constexpr float kCountdownStart = 10.0f;
// From the press: the placing animation, then the worker walks again 1 s after the bomb is down.
constexpr float kPlacingTime = 1.0f;
// Shorter than kCountdownLead, so the worker can already walk for 1 s before the countdown starts.
constexpr float kWalkAgain = 1.0f;
// The countdown starts 2 s after the bomb is down, ticks each second, and the level succeeds 2 s
// after the blast.
constexpr float kCountdownLead = 2.0f;
// Sets the real length of a count, not how many there are: 10 counts of 1 s make 10 s.
constexpr float kTick = 1.0f;
constexpr float kSuccessAfterBlast = 2.0f;

}  // namespace

// --- Walking to and from the truck.

void Level31Parking::check_content() const {
  vehicle_of(need(Truck, "Truck"));
  // The first entry spells out std::pair so that the loop's list has a type; the braced entries
  // after it convert to that type.
  for (const auto& [ref, name] : {std::pair{&DrivingCamera, "DrivingCamera"},
                                  {&ThirdPersonCam, "ThirdPersonCam"},
                                  {&ThirdPersonController, "ThirdPersonController"},
                                  {&TouchPad, "TouchPad"},
                                  {&Worker, "Worker"},
                                  {&NextParkingPoint, "NextParkingPoint"},
                                  {&BlackScreen, "BlackScreen"}})
    need(*ref, name);
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
}

// Disabling the zone's own collider keeps the step from firing again during the black screen.
// Unlike disarm(), this leaves the zone's marker children as they are.
void Level31Parking::cover_the_change() {
  show(BlackScreen, "BlackScreen", true);
  show(NextParkingPoint, "NextParkingPoint", true);
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
}

void ParkingPoint31LevelParkingA::bind(core::ClassBuilder<ParkingPoint31LevelParkingA>& c) {
  bind_shared(c);
  // Must be the same string that on_trigger_enter passes to invoke, so rename both together.
  c.method("Truck_Control", &ParkingPoint31LevelParkingA::Truck_Control);
}

void ParkingPoint31LevelParkingA::check_content() const {
  Level31Parking::check_content();
  part_of<vehicle::VehicleCamera>(need(DrivingCamera, "DrivingCamera"), "DrivingCamera", "follow camera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

// The level begins on foot.
void ParkingPoint31LevelParkingA::on_start() {
  for (const auto& [ref, name] : {std::pair{&Worker, "Worker"},
                                  {&ThirdPersonCam, "ThirdPersonCam"},
                                  {&TouchPad, "TouchPad"},
                                  {&ThirdPersonController, "ThirdPersonController"}})
    show(*ref, name, true);
}

void ParkingPoint31LevelParkingA::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  cover_the_change();
  // Walking input goes at once, while the worker stays in the scene until Truck_Control hides it
  // behind the lifted black screen.
  show(TouchPad, "TouchPad", false);
  // Switched off now; its "Truck_Control" still comes due on the inactive step.
  self_off();
  invoke("Truck_Control", kBlackScreen);
}

// The second half of the change, 2 s after the zone fired. It enables the controller directly and
// leaves the can-control flag alone, just as ParkingPoint31LevelParkingB does when it stops the
// truck.
void ParkingPoint31LevelParkingA::Truck_Control() {
  show(BlackScreen, "BlackScreen", false);
  const VehicleParts truck = vehicle_of(need(Truck, "Truck"));
  mute(truck, false);
  if (truck.controller) truck.controller->set_enabled(true);
  core::GameObject* camera = need(DrivingCamera, "DrivingCamera");
  set_active(camera, true);
  controls_hand_over(false);
  // set_target needs a real object, so the camera is pointed at the truck only when both were
  // found; otherwise the rest of the change still goes on.
  if (auto* follow = part_of<vehicle::VehicleCamera>(camera, "DrivingCamera", "follow camera");
      follow && truck.object)
    follow->set_target(*truck.object);
  for (const auto& [ref, name] : {std::pair{&Worker, "Worker"},
                                  {&ThirdPersonController, "ThirdPersonController"},
                                  {&ThirdPersonCam, "ThirdPersonCam"}})
    show(*ref, name, false);
}

void ParkingPoint31LevelParkingB::bind(core::ClassBuilder<ParkingPoint31LevelParkingB>& c) {
  bind_shared(c);
  // NextParkPoint is not the inherited NextParkingPoint: cover_the_change() shows the inherited
  // one when the zone fires, and Truck_Control shows this one 2 s later.
  c.field("NextParkPoint", &ParkingPoint31LevelParkingB::NextParkPoint)
      .field("Cube1", &ParkingPoint31LevelParkingB::Cube1)
      .field("Cube2", &ParkingPoint31LevelParkingB::Cube2);
  c.method("Truck_Control", &ParkingPoint31LevelParkingB::Truck_Control);
}

void ParkingPoint31LevelParkingB::check_content() const {
  Level31Parking::check_content();
  need(NextParkPoint, "NextParkPoint");
  need(Cube1, "Cube1");
  need(Cube2, "Cube2");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

// Everything visible is swapped at once under the black screen, but ThirdPersonController waits
// for Truck_Control, so the worker is not handed to the player before the screen clears.
void ParkingPoint31LevelParkingB::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  cover_the_change();
  const VehicleParts truck = vehicle_of(need(Truck, "Truck"));
  controller_stop(truck, false);
  mute(truck);
  show(DrivingCamera, "DrivingCamera", false);
  controls_hand_over();
  snap(truck.object, need(Cube1, "Cube1"));
  freeze(truck, Freeze::Kinematic);
  show(Worker, "Worker", true);
  show(ThirdPersonCam, "ThirdPersonCam", true);
  show(TouchPad, "TouchPad", true);
  // A worker hidden on boarding still stands where it met the truck, so it is brought to the pose
  // beside the parking place.
  snap(need(Worker, "Worker"), need(Cube2, "Cube2"));
  invoke("Truck_Control", kBlackScreen);
}

// Despite its name this gives control to the worker, not the truck, which stays kinematic with its
// controller off.
void ParkingPoint31LevelParkingB::Truck_Control() {
  show(BlackScreen, "BlackScreen", false);
  show(ThirdPersonController, "ThirdPersonController", true);
  self_off();
  show(NextParkPoint, "NextParkPoint", true);
}

// --- The bomb.

void ParkingPoint31LevelParkingC::bind(core::ClassBuilder<ParkingPoint31LevelParkingC>& c) {
  using C = ParkingPoint31LevelParkingC;
  c.field("ThirdPersonCam", &C::ThirdPersonCam)
      .field("ThirdPersonController", &C::ThirdPersonController)
      .field("TouchPad", &C::TouchPad)
      .field("Worker", &C::Worker)
      .field("Blast", &C::Blast)
      .field("BombButton", &C::BombButton)
      .field("Cube", &C::Cube)
      .field("Stones", &C::Stones)
      .field("currCountdownValue", &C::currCountdownValue)
      .field("Warning", &C::Warning)
      .field("CountDown", &C::CountDown)
      .field("RedZone", &C::RedZone)
      .field("Worker2", &C::Worker2)
      .field("Bomb1", &C::Bomb1)
      .field("Bomb2", &C::Bomb2)
      .field("Bomb3", &C::Bomb3)
      .field("FailTrigger", &C::FailTrigger);
  // PlacingBomb, Truck_Control and Success are reached through invoke by these strings.
  // StartCountdown is absent because start_routine takes it directly.
  c.method("PlaceBomb", &C::PlaceBomb)
      .method("PlacingBomb", &C::PlacingBomb)
      .method("Truck_Control", &C::Truck_Control)
      .method("Success", &C::Success);
}

// Lets FailTriggerLevel31 find the countdown without a reference in the content. With two such
// steps, the one created last would be the one found.
void ParkingPoint31LevelParkingC::on_create() {
  ins = this;
  MissionStep::on_create();
}

void ParkingPoint31LevelParkingC::check_content() const {
  for (const auto& [ref, name] : {std::pair{&ThirdPersonCam, "ThirdPersonCam"},
                                  {&ThirdPersonController, "ThirdPersonController"},
                                  {&TouchPad, "TouchPad"},
                                  {&Worker, "Worker"},
                                  {&Blast, "Blast"},
                                  {&BombButton, "BombButton"},
                                  {&Cube, "Cube"},
                                  {&Warning, "Warning"},
                                  {&RedZone, "RedZone"},
                                  {&Bomb1, "Bomb1"},
                                  {&Bomb2, "Bomb2"},
                                  {&Bomb3, "Bomb3"},
                                  {&FailTrigger, "FailTrigger"}})
    need(*ref, name);
  part_of<ui::Text>(need(CountDown, "CountDown"), "CountDown", "text");
  part_of<anim::Animator>(need(Worker2, "Worker2"), "Worker2", "animation state machine");
  // Makes the same lookups as break_stones(), stone by stone; an empty list passes without a
  // report.
  for (std::size_t i = 0; i < Stones.size(); ++i) {
    core::GameObject* stone = element_of(Stones, i, "Stones");
    part_of<render::MeshRenderer>(stone, "Stones", "mesh renderer");
    child_of(stone, 0, "Stones");
  }
  zone_child(1, "marker");
  zone_child(2, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  dialogs();
}

void ParkingPoint31LevelParkingC::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // Both markers go with the zone's collider.
  disarm(true);
  core::GameObject* worker = need(Worker, "Worker");
  // Moved before it is hidden, so that Truck_Control has only to show it again at the right place.
  // Until then Worker2 stands in for it and plays the animation.
  snap(worker, need(Cube, "Cube"));
  set_active(worker, false);
  show(Worker2, "Worker2", true);
  show(ThirdPersonController, "ThirdPersonController", false);
  show(BombButton, "BombButton", true);
}

void ParkingPoint31LevelParkingC::PlaceBomb() {
  play_state(need(Worker2, "Worker2"), "Worker2", "PlaceBomb");
  // Hiding the button prevents a second press, which would start a second countdown on the same
  // currCountdownValue.
  show(BombButton, "BombButton", false);
  invoke("PlacingBomb", kPlacingTime);
}

// Starts two timelines side by side. Counted from here: the worker walks at 1 s, the countdown and
// danger zone start at 2 s, "9" appears at 3 s, "0" and the blast come at 12 s, and success
// follows at 14 s.
void ParkingPoint31LevelParkingC::PlacingBomb() {
  show(Bomb1, "Bomb1", false);
  show(Bomb2, "Bomb2", true);
  show(Bomb3, "Bomb3", false);
  start_routine(StartCountdown(kCountdownStart));
  invoke("Truck_Control", kWalkAgain);
}

// No truck takes part: this swaps Worker2 back for the real worker and shows the warning and the
// countdown text, 1 s before the countdown begins.
void ParkingPoint31LevelParkingC::Truck_Control() {
  show(RedZone, "RedZone", true);
  show(Worker, "Worker", true);
  show(Worker2, "Worker2", false);
  for (const auto& [ref, name] : {std::pair{&ThirdPersonCam, "ThirdPersonCam"},
                                  {&TouchPad, "TouchPad"},
                                  {&ThirdPersonController, "ThirdPersonController"},
                                  {&CountDown, "CountDown"},
                                  {&Warning, "Warning"}})
    show(*ref, name, true);
}

core::Routine ParkingPoint31LevelParkingC::StartCountdown(float countdownValue) {
  co_await core::wait_seconds(kCountdownLead);
  // The danger zone goes live only now: before the countdown the value is 0 as well.
  currCountdownValue = countdownValue;
  show(FailTrigger, "FailTrigger", true);
  // The value drops before it is written, so a start of 10 shows "9" first and "10" is not written
  // here. A missing text skips the display, not the count.
  while (currCountdownValue > 0.0f) {
    co_await core::wait_seconds(kTick);
    currCountdownValue -= 1.0f;
    if (auto* text = part_of<ui::Text>(need(CountDown, "CountDown"), "CountDown", "text"))
      text->set_text(core::format("{0}", currCountdownValue));
  }
  // A fractional start misses 0 and ends without a blast: 2.5 goes 1.5, 0.5, -0.5 and stops here.
  if (currCountdownValue != 0.0f) co_return;
  // Switched off in the frame that wrote "0", so it is never seen.
  show(CountDown, "CountDown", false);
  show(Warning, "Warning", false);
  show(Blast, "Blast", true);
  break_stones();
  invoke("Success", kSuccessAfterBlast);
}

void ParkingPoint31LevelParkingC::break_stones() const {
  for (std::size_t i = 0; i < Stones.size(); ++i) {
    core::GameObject* stone = element_of(Stones, i, "Stones");
    // Switches off the renderer rather than the stone, because child 0, shown next, hangs under
    // that stone.
    if (auto* renderer = part_of<render::MeshRenderer>(stone, "Stones", "mesh renderer"))
      renderer->set_enabled(false);
    set_active(child_of(stone, 0, "Stones"), true);
  }
}

void ParkingPoint31LevelParkingC::Success() { success_end(); }

// --- The fail zones.

void FailTriggerLevel31::on_trigger_stay(physics::Collider& other) {
  // Uses stay rather than enter, since the worker may already be inside when the count reaches 0.
  // The value remains 0 after the blast, so walking in late fails too.
  if (failed_ || !fire_test(other)) return;
  const ParkingPoint31LevelParkingC* bomb = ParkingPoint31LevelParkingC::ins.get();
  if (!bomb || bomb->currCountdownValue != 0.0f) return;
  failed_ = true;
  if (GameDialogs* result = dialogs()) result->Dia_Failed();
}

// Reacts to the entry alone, so remaining in the zone does not repeat the report.
void Fail_Trigger::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  if (GameDialogs* result = dialogs()) result->Dia_Failed();
}

}  // namespace sitework::game

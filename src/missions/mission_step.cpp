/*
 * Supplies what the mission steps are built from: lookups that report gaps in the content, and
 * small blocks that act on the vehicle, zone, camera, controls and animations. A step tests a
 * trigger entry with fire_test, gathers the vehicle into VehicleParts through vehicle_of, passes
 * those parts to the blocks that hold it, and later calls the opposite blocks to release it. A
 * part may be null, and the blocks skip what is missing, so one gap does not stop the rest of a
 * step. Blocks that come in pairs must be given matching arguments, above all the same Freeze
 * value.
 */
#include "missions/mission_step.hpp"

#include "flow/game_dialogs.hpp"
#include "missions/level_content_check.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/format.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/rigidbody_constraints.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/ui/button.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::game {

namespace {

// The animation parameter the content binds its states' speed to, so that -1 plays them backwards.
constexpr std::string_view kDirection = "Direction";

std::string quoted(const core::GameObject& object) { return core::format("\"{0}\"", object.name()); }

}  // namespace

void MissionStep::on_create() {
  // Each step makes this call, but the check remembers the roots it has seen: with ten steps in
  // one tree, the first call checks the whole tree and the other nine return at once.
  check_level_content(game_object());
  // A step on the vehicle parks on zones that live in the level's own tree.
  if (on_vehicle()) {
    // Zones that share a tree cost one check between them, for the same reason.
    for (core::GameObject* zone : core::GameObject::find_all_with_tag(fire_tag())) check_level_content(*zone);
  }
}

void MissionStep::on_disable() {
  if (cancels_on_disable()) cancel_invoke();
}

// --- Lookups.

void MissionStep::report(std::string_view field, std::string message) const {
  scene::report_field(*this, field, std::move(message));
}

core::GameObject* MissionStep::need(const core::Ref<core::GameObject>& object, std::string_view field) const {
  return scene::require(object, *this, field);
}

core::GameObject* MissionStep::child_of(core::GameObject* object, std::size_t index,
                                        std::string_view field) const {
  return scene::require_child(object, index, *this, field);
}

core::GameObject* MissionStep::element_of(const std::vector<core::Ref<core::GameObject>>& list,
                                          std::size_t index, std::string_view field) const {
  return scene::require_element(list, index, *this, field);
}

// Missing parts are reported one by one against the vehicle, not the step, and the parts that were
// found are still returned. Test each part before use; a non-null object says nothing about the
// others.
VehicleParts MissionStep::vehicle_of(core::GameObject* object) const {
  VehicleParts parts;
  parts.object = object;
  // No report here: the null comes from the caller's own lookup, and that is where the field's
  // name is known.
  if (!object) return parts;
  parts.body = object->get_component<physics::Rigidbody>();
  if (!parts.body)
    scene::report_content_problem(*object, "Rigidbody", "a parked vehicle needs its rigid body");
  parts.controller = object->get_component<vehicle::VehicleController>();
  if (!parts.controller)
    scene::report_content_problem(*object, "VehicleController",
                                  "a parked vehicle needs its vehicle controller");
  parts.sounds = object->find_child(kVehicleSounds);
  if (!parts.sounds)
    scene::report_content_problem(*object, kVehicleSounds,
                                  "a parked vehicle needs its child \"All Audio Sources\"");
  return parts;
}

ConstructionManager* MissionStep::construction() const {
  return scene::require_instance(ConstructionManager::instance, *this, "ConstructionManager");
}

core::GameObject* MissionStep::shared(core::Ref<core::GameObject> ConstructionManager::*field,
                                      std::string_view name) const {
  ConstructionManager* manager = construction();
  // An unset field is reported against the manager that owns it, while a missing manager is
  // reported against this step by construction().
  return manager ? scene::require(manager->*field, *manager, name) : nullptr;
}

GameDialogs* MissionStep::dialogs() const {
  return scene::require_instance(GameDialogs::instance, *this, "GameDialogs");
}

void MissionStep::check_states(core::GameObject* object, std::string_view field,
                               std::initializer_list<std::string_view> states) const {
  auto* animator = part_of<anim::Animator>(object, field, "animation state machine");
  if (!animator) return;
  // The loop carries on after a miss, so one run lists every absent state.
  for (std::string_view state : states) {
    if (!animator->has_state(state))
      report(field, core::format("{0} has no animation state \"{1}\"", quoted(*object), state));
  }
}

void MissionStep::check_button(const core::Ref<core::GameObject>& button, std::string_view field,
                               std::string_view handler) const {
  auto* pressable = part_of<ui::Button>(need(button, field), field, "button");
  if (!pressable) return;
  // One binding must match on both counts. A button bound to the same method on another object, or
  // to another method on this one, is still reported.
  for (const ui::ButtonBinding& binding : pressable->bindings()) {
    if (binding.target == &game_object() && binding.method == handler) return;
  }
  report(field, core::format("{0} is not bound to {1}", quoted(*button), scene::field_label(*this, handler)));
}

core::GameObject* MissionStep::dialog_part(core::Ref<core::GameObject> GameDialogs::*field,
                                           std::string_view name) const {
  GameDialogs* found = dialogs();
  if (!found) return nullptr;
  // Reads the reference directly so that the report can name the field as "GameDialogs." plus its
  // name, on the dialogs' own object.
  if (core::GameObject* part = (found->*field).get()) return part;
  scene::report_content_problem(found->game_object(), core::format("GameDialogs.{0}", name), "is not set");
  return nullptr;
}

VehicleParts MissionStep::park_on_zone(const core::Ref<core::GameObject>& vehicle,
                                       std::string_view vehicle_field, core::Ref<core::GameObject>& cube,
                                       core::GameObject* own_camera, bool clear_can_control) {
  // Written to the caller's reference, so the step can still reach the pose after this returns.
  // Child 0 is the pose here, while disarm hides child 1, so a zone parked on this way needs both
  // in that order.
  cube = zone_child(0, "Cube");
  const VehicleParts parts = vehicle_of(need(vehicle, vehicle_field));
  // The vehicle is frozen and its controller stopped before it is moved, so it is no longer being
  // driven when snap places it.
  freeze(parts, Freeze::Kinematic);
  controller_stop(parts, clear_can_control);
  disarm();
  controls_hand_over();
  // Without a camera of its own the step leaves the driving camera on; only the controls are taken
  // away.
  if (own_camera) camera_hand_over(own_camera);
  snap(parts.object, cube.get());
  mute(parts);
  // Handed back so that the caller can release the same parts without a second lookup and a second
  // set of reports.
  return parts;
}

// --- Blocks.

bool MissionStep::fire_test(const physics::Collider& other) const {
  // The tag comes from the virtual fire_tag, so a step changes what sets it off by overriding that
  // alone, as Rock_Parent_Transform does with "Bucket".
  return other.game_object().compare_tag(fire_tag());
}

void MissionStep::disarm(bool second_marker) const {
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  set_active(zone_child(1, "marker"), false);
  if (second_marker) set_active(zone_child(2, "marker"), false);
}

// Restores the box and child 1 only. A step that called disarm with second_marker has to show
// child 2 itself, and an inactive zone object stays inactive.
void MissionStep::rearm() const {
  set_active(zone_child(1, "marker"), true);
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(true);
}

void MissionStep::self_off() { game_object().set_active(false); }

void MissionStep::freeze(const VehicleParts& vehicle, Freeze how) {
  if (!vehicle.body) return;
  if (how == Freeze::Kinematic) {
    vehicle.body->set_is_kinematic(true);
  } else {
    vehicle.body->set_constraints(physics::constraints::kFreezePositionX |
                                  physics::constraints::kFreezePositionZ);
  }
}

void MissionStep::unfreeze(const VehicleParts& vehicle, Freeze how) {
  if (!vehicle.body) return;
  if (how == Freeze::Kinematic) {
    vehicle.body->set_is_kinematic(false);
  } else {
    // Clears the whole mask, not just X and Z, so a constraint the body had before the hold goes
    // as well.
    vehicle.body->set_constraints(physics::constraints::kNone);
  }
}

void MissionStep::controller_stop(const VehicleParts& vehicle, bool clear_can_control) {
  if (!vehicle.controller) return;
  vehicle.controller->set_enabled(false);
  if (clear_can_control) vehicle.controller->set_can_control(false);
}

void MissionStep::controller_back(const VehicleParts& vehicle, bool set_can_control) {
  if (!vehicle.controller) return;
  // The reverse of controller_stop: the flag is restored first, so the controller is already
  // allowed control when it is enabled.
  if (set_can_control) vehicle.controller->set_can_control(true);
  vehicle.controller->set_enabled(true);
}

// Acts on whichever vehicle the scene manager calls active, not on a vehicle held by the step:
// speed zero, no gas, brake and handbrake fully on.
void MissionStep::input_stop() {
  vehicle::VehicleController* active = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (!active) return;
  active->set_speed(0.0f);
  active->set_brake_input(1.0f);
  active->set_gas_input(0.0f);
  active->set_handbrake_input(1.0f);
}

void MissionStep::speed_stop() {
  if (auto* active = vehicle::VehicleSceneManager::current().active_player_vehicle()) active->set_speed(0.0f);
}

void MissionStep::snap(core::GameObject* object, core::GameObject* pose) {
  if (!object || !pose) return;
  const core::Transform& to = pose->transform();
  object->transform().set_position_and_rotation(to.position(), to.rotation());
}

// Works by switching the vehicle's sound child off or on, so its sources are silenced together and
// need no lookup of their own.
void MissionStep::mute(const VehicleParts& vehicle, bool muted) { set_active(vehicle.sounds, !muted); }

// `over` means that the step takes control, so true turns the driving controls off.
void MissionStep::controls_hand_over(bool over) const {
  set_active(shared(&ConstructionManager::DrivingControls, "DrivingControls"), !over);
}

void MissionStep::camera_hand_over(core::GameObject* own_camera, bool over) const {
  core::GameObject* driving = shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  // In both directions the outgoing camera goes off before the incoming one comes on, so the two
  // are never active together.
  if (over) {
    set_active(driving, false);
    set_active(own_camera, true);
  } else {
    set_active(own_camera, false);
    set_active(driving, true);
  }
}

void MissionStep::maximum_speed(const VehicleParts& vehicle, float kmh) {
  if (vehicle.controller) vehicle.controller->set_max_speed(kmh);
}

void MissionStep::animation_start(core::GameObject* object, std::string_view field, bool on) const {
  if (auto* animator = part_of<anim::Animator>(object, field, "animation state machine"))
    animator->set_enabled(on);
}

void MissionStep::animation_play(core::GameObject* object, std::string_view field, std::string_view state,
                                 bool forwards) const {
  auto* animator = part_of<anim::Animator>(object, field, "animation state machine");
  if (!animator) return;
  // An earlier animation_start with false may have left the animator off. The direction is set
  // before play so that the state starts with the right sign.
  animator->set_enabled(true);
  animator->set_float(kDirection, forwards ? 1.0f : -1.0f);
  // Forwards, the state starts from time 0. At speed -1 nothing lies before 0 to play, so the
  // backward call gives no start time.
  if (forwards) {
    animator->play(state, 0.0f);
  } else {
    animator->play(state);
  }
}

// Leaves the animator's enabled flag and Direction alone, so after a backward animation_play the
// state still runs at -1.
void MissionStep::play_state(core::GameObject* object, std::string_view field, std::string_view state) const {
  if (auto* animator = part_of<anim::Animator>(object, field, "animation state machine"))
    animator->play(state);
}

void MissionStep::sound(core::GameObject* object, std::string_view field, bool play) const {
  auto* source = part_of<audio::AudioSource>(object, field, "audio source");
  if (!source) return;
  if (play) {
    source->play();
  } else {
    source->stop();
  }
}

void MissionStep::set_active(core::GameObject* object, bool active) {
  if (object) object->set_active(active);
}

void MissionStep::attach(core::GameObject* object, core::GameObject* parent, std::string_view field) const {
  if (!object || !parent) return;
  // Refuses a parent that sits below the object, since that would close the hierarchy into a loop.
  // The object then keeps its present parent.
  if (parent->transform().is_child_of(object->transform())) {
    report(field, core::format("\"{0}\" cannot go under \"{1}\", which is part of it", object->name(),
                               parent->name()));
    return;
  }
  object->transform().set_parent(&parent->transform());
}

void MissionStep::success_end() const {
  if (GameDialogs* found = dialogs()) found->Dia_Success();
}

// Like success_end, shows nothing when there is no GameDialogs instance.
void MissionStep::banner() const {
  if (GameDialogs* found = dialogs()) found->Complete();
}

}  // namespace sitework::game

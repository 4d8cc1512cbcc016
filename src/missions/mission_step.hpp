#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "flow/construction_manager.hpp"
#include "missions/vehicle_parts.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::physics {
class Collider;
}

namespace sitework::game {

class GameDialogs;

// The tag of the player's vehicle (or the worker on foot), which nearly every step zone waits for.
inline constexpr std::string_view kPlayerTag = "Player";

// How a step holds a vehicle still: its body made kinematic, or its position frozen on X and Z so
// that it can still settle on the ground.
enum class Freeze { Kinematic, Axes };

// A step of a level's mission: a component on a zone (or on the vehicle itself) that waits, armed,
// for a collider of its tag, then takes the vehicle out of the player's hands, parks it, and runs a
// short timeline of delayed calls and button presses that ends in a hand-on or the level's end.
//
// Every step is built from the blocks below, so that parking, releasing and handing over mean the
// same thing in every level. The content gives the references a step acts on; a lookup the content
// cannot satisfy (a reference not set, a child or list element missing, a part not on the object)
// is reported once as a content error and the block that needed it is skipped. Each step lists its
// lookups in check_content(), which runs for every step of a level, armed or dormant, when the
// level comes up, so that `sitework validate` names the gaps before anyone plays.
class MissionStep : public core::Component {
 public:
  // The tag an entering collider's object must carry for the step to fire.
  virtual std::string_view fire_tag() const { return kPlayerTag; }
  // A step that sits on the vehicle and fires on the zones it drives into.
  virtual bool on_vehicle() const { return false; }
  // Steps that drop all their pending calls whenever they are switched off.
  virtual bool cancels_on_disable() const { return false; }
  // Makes every lookup the step will make at run time; the gaps are reported.
  virtual void check_content() const {}

  void on_create() override;
  void on_disable() override;

 protected:
  // --- Lookups. Each returns null after reporting the gap against this step as "Class.field".
  core::GameObject* need(const core::Ref<core::GameObject>& object, std::string_view field) const;
  core::GameObject* child_of(core::GameObject* object, std::size_t index, std::string_view field) const;
  core::GameObject* element_of(const std::vector<core::Ref<core::GameObject>>& list, std::size_t index,
                               std::string_view field) const;
  // The zone's own child (0 the pose marker, 1 the visible marker, 2 a second marker).
  core::GameObject* zone_child(std::size_t index, std::string_view field) const {
    return child_of(&game_object(), index, field);
  }
  template <class C>
  C* part_of(core::GameObject* object, std::string_view field, std::string_view what) const {
    return scene::require_part<C>(object, *this, field, what);
  }
  // A vehicle's body, controller and sounds, each reported against the vehicle when missing.
  VehicleParts vehicle_of(core::GameObject* object) const;
  // A scene object the level setup holds for every step.
  core::GameObject* shared(core::Ref<core::GameObject> ConstructionManager::*field,
                           std::string_view name) const;
  ConstructionManager* construction() const;
  GameDialogs* dialogs() const;

  // --- Blocks.
  bool fire_test(const physics::Collider& other) const;
  // The zone's box collider off and its marker (child 1, and child 2 when asked) hidden; re-arm
  // undoes it.
  void disarm(bool second_marker = false) const;
  void rearm() const;
  void self_off();
  static void freeze(const VehicleParts& vehicle, Freeze how);
  static void unfreeze(const VehicleParts& vehicle, Freeze how);
  // The vehicle package's controller disabled, and its can-control flag cleared unless told not to.
  static void controller_stop(const VehicleParts& vehicle, bool clear_can_control = true);
  static void controller_back(const VehicleParts& vehicle, bool set_can_control = true);
  // On the package's active player vehicle: stopped with the brakes on, or just its speed zeroed.
  static void input_stop();
  static void speed_stop();
  static void snap(core::GameObject* object, core::GameObject* pose);
  static void mute(const VehicleParts& vehicle, bool muted = true);
  // The shared driving controls and camera; a step with its own references passes them.
  void controls_hand_over(bool over = true) const;
  void camera_hand_over(core::GameObject* own_camera, bool over = true) const;
  static void maximum_speed(const VehicleParts& vehicle, float kmh);
  void animation_start(core::GameObject* object, std::string_view field, bool on = true) const;
  // Forwards plays the state from its start with "Direction" +1; backwards goes on from where it
  // is with "Direction" -1.
  void animation_play(core::GameObject* object, std::string_view field, std::string_view state,
                      bool forwards) const;
  // Plays a state of the object's animation state machine as it stands (no "Direction").
  void play_state(core::GameObject* object, std::string_view field, std::string_view state) const;
  void sound(core::GameObject* object, std::string_view field, bool play = true) const;
  // Buttons shown and hidden, next zones and vehicles handed on, markers switched.
  static void set_active(core::GameObject* object, bool active);
  // Puts an object under a new parent, keeping where it is in the world; a parent that lies under
  // the object itself (content pointing two fields at one tree the wrong way round) is reported
  // against `field` and the object stays where it is.
  void attach(core::GameObject* object, core::GameObject* parent, std::string_view field) const;
  void success_end() const;
  void banner() const;

  void report(std::string_view field, std::string message) const;

  // --- Content the step's machines and buttons must carry, for check_content().
  // The object's animation state machine has each of these states.
  void check_states(core::GameObject* object, std::string_view field,
                    std::initializer_list<std::string_view> states) const;
  // The object is an on-screen button whose press reaches this step's method `handler`.
  void check_button(const core::Ref<core::GameObject>& button, std::string_view field,
                    std::string_view handler) const;

  // A screen object the result dialogs hold (`Objective_Panel`, `Black_Screen`).
  core::GameObject* dialog_part(core::Ref<core::GameObject> GameDialogs::*field, std::string_view name) const;

  // The canonical park, for steps that park the vehicle of their field `vehicle` on their zone:
  // the pose marker (zone child 0) read into `cube`, kinematic freeze, controller stop, disarm,
  // controls hand-over (and camera hand-over to `own_camera` when given), snap to `cube`, mute.
  VehicleParts park_on_zone(const core::Ref<core::GameObject>& vehicle, std::string_view vehicle_field,
                            core::Ref<core::GameObject>& cube, core::GameObject* own_camera = nullptr,
                            bool clear_can_control = true);
};

}  // namespace sitework::game

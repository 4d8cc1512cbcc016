/*
 * Fills the class registry by calling each module's registration function, the platform's first
 * and then the game's. Lookups by class name, such as class_registered, depend on it having run.
 */
#include "game/registration.hpp"

#include "ads/ads_classes.hpp"
#include "flow/flow_classes.hpp"
#include "missions/missions_classes.hpp"
#include "platform/anim/anim_classes.hpp"
#include "platform/audio/audio_classes.hpp"
#include "platform/camera/camera_classes.hpp"
#include "platform/character/character_classes.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/input/input_classes.hpp"
#include "platform/physics/physics_classes.hpp"
#include "platform/render/render_classes.hpp"
#include "platform/ui/ui_classes.hpp"
#include "platform/vehicle/vehicle_classes.hpp"
#include "roadclean/roadclean_classes.hpp"
#include "tasks/tasks_classes.hpp"
#include "vehicles/vehicles_classes.hpp"

namespace sitework::game {

void register_all_classes() {
  // The initialiser of a function-local static runs once, even when several threads arrive
  // together, and later calls skip it. The lambda returns a value only to give the static
  // something to hold. No registration function may call back into this one: re-entering the
  // initialiser is undefined behaviour.
  static const bool done = [] {
    core::register_core_classes();
    render::register_render_classes();
    ui::register_ui_classes();
    anim::register_anim_classes();
    audio::register_audio_classes();
    camera::register_camera_classes();
    physics::register_physics_classes();
    input::register_input_classes();
    vehicle::register_vehicle_classes();
    character::register_character_classes();
    register_flow_classes();
    register_tasks_classes();
    register_missions_classes();
    register_vehicles_classes();
    roadclean::register_roadclean_classes();
    register_ads_classes();
    return true;
  }();
  (void)done;
}

}  // namespace sitework::game

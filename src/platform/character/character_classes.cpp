/*
 * Adds the touch pad, third-person controller and third-person camera classes to the shared class
 * registry, under the names by which content refers to them.
 */
#include "platform/character/character_classes.hpp"

#include "platform/character/third_person_camera.hpp"
#include "platform/character/third_person_controller.hpp"
#include "platform/character/touch_pad.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"

namespace sitework::character {

void register_character_classes() {
  auto& r = core::ClassRegistry::instance();
  r.add<TouchPad>("TouchPad");
  r.add<ThirdPersonController>("ThirdPersonController");
  r.add<ThirdPersonCamera>("ThirdPersonCamera");
}

}  // namespace sitework::character

/*
 * Resolves class names through the class registry at each call; an unregistered name gives false
 * or null, so a null component alone does not tell which was missing.
 */
#include "flow/named_components.hpp"

#include "platform/core/class_registry.hpp"

namespace sitework::game {

bool class_registered(std::string_view class_name) {
  return core::ClassRegistry::instance().find(class_name) != nullptr;
}

core::Component* find_component_by_class(const core::GameObject& object, std::string_view class_name) {
  const core::ClassInfo* wanted = core::ClassRegistry::instance().find(class_name);
  return wanted ? core::find_component_of_class(object, *wanted) : nullptr;
}

}  // namespace sitework::game

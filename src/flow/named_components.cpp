#include "flow/named_components.hpp"

#include "platform/core/class_registry.hpp"

namespace sitework::game {

bool class_registered(std::string_view class_name) {
  return core::ClassRegistry::instance().find(class_name) != nullptr;
}

core::Component* find_component_by_class(const core::GameObject& object, std::string_view class_name) {
  const core::ClassInfo* wanted = core::ClassRegistry::instance().find(class_name);
  if (!wanted) return nullptr;
  for (const auto& component : object.components()) {
    if (component->class_info() && component->class_info()->is_a(*wanted)) return component.get();
  }
  return nullptr;
}

}  // namespace sitework::game

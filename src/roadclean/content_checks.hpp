#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::roadclean {

// The target of a reference the scene must give, or null after reporting the gap once against the
// owner's object ("Class.field"); the caller then skips the step that needed it.
template <class T>
T* required(const core::Ref<T>& ref, const core::Component& owner, const char* field) {
  if (T* target = ref.get()) return target;
  scene::report_content_problem(owner.game_object(), field, "not set");
  return nullptr;
}

// The same for a shared object of the scene reached through its class's static instance.
template <class T>
T* required_instance(const core::Ref<T>& instance, const core::Component& owner, const char* class_name) {
  if (T* target = instance.get()) return target;
  scene::report_content_problem(owner.game_object(), std::string(class_name) + ".instance",
                                std::string("the scene has no ") + class_name);
  return nullptr;
}

}  // namespace sitework::roadclean

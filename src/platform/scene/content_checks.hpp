#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"

namespace sitework::scene {

// The lookups a behaviour makes in its content once the scene runs: a reference that must be set,
// a child or list element that must exist, a part its object must carry, a shared object of the
// scene. Each gives what it looked for, or null after reporting the gap (report_content_problem,
// logged once) against the owner's object as "Class.field", the class as the registry names the
// owner's; the caller then skips the step that needed it.

// "Class.field" for one of the owner's fields; the field alone when the owner's class is not
// registered.
std::string field_label(const core::Component& owner, std::string_view field);
// Reports a fault of one of the owner's fields.
void report_field(const core::Component& owner, std::string_view field, std::string message);

namespace detail {
void report_not_set(const core::Component& owner, std::string_view field);
void report_no_element(const core::Component& owner, std::string_view field, std::size_t index,
                       std::size_t size);
void report_no_part(const core::Component& owner, std::string_view field, const core::GameObject& object,
                    std::string_view what);
void report_no_instance(const core::Component& owner, std::string_view class_name);
std::string element_field(std::string_view field, std::size_t index);
}  // namespace detail

// The target of a reference the content must set ("is not set").
template <class T>
T* require(const core::Ref<T>& ref, const core::Component& owner, std::string_view field) {
  if (T* target = ref.get()) return target;
  detail::report_not_set(owner, field);
  return nullptr;
}

// Child `index` of the object ("\"Name\" has no child N"); null, unreported, without an object,
// whose own lookup has reported already.
core::GameObject* require_child(core::GameObject* object, std::size_t index, const core::Component& owner,
                                std::string_view field);
// The same for an object that is element `element` of a list field ("field[element]").
core::GameObject* require_child(core::GameObject* object, std::size_t index, const core::Component& owner,
                                std::string_view field, std::size_t element);

// Element `index` of a list of references: "has no element N (M given)", or "field[N]" "is not set".
template <class T>
T* require_element(const std::vector<core::Ref<T>>& list, std::size_t index, const core::Component& owner,
                   std::string_view field) {
  if (index >= list.size()) {
    detail::report_no_element(owner, field, index, list.size());
    return nullptr;
  }
  if (T* target = list[index].get()) return target;
  detail::report_not_set(owner, detail::element_field(field, index));
  return nullptr;
}

// A component the object must carry ("\"Name\" has no <what>"); null, unreported, without an object.
template <class C>
C* require_part(const core::GameObject* object, const core::Component& owner, std::string_view field,
                std::string_view what) {
  if (!object) return nullptr;
  C* part = object->get_component<C>();
  if (!part) detail::report_no_part(owner, field, *object, what);
  return part;
}

// A shared object of the scene, reached through its class's static instance ("Class.instance",
// "the scene has no Class").
template <class T>
T* require_instance(const core::Ref<T>& instance, const core::Component& owner, std::string_view class_name) {
  if (T* target = instance.get()) return target;
  detail::report_no_instance(owner, class_name);
  return nullptr;
}

}  // namespace sitework::scene

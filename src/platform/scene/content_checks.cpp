/*
 * Words and labels the faults that behaviours meet when their content lacks something they need.
 * The templates in the header and require_child do the lookup and return null on a gap; the
 * helpers here build the message. Most pass through report_field, which adds the owner's class to
 * the field and hands the fault to report_content_problem.
 */
#include "platform/scene/content_checks.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::scene {

namespace {
std::string quoted(const core::GameObject& object) { return core::format("\"{0}\"", object.name()); }
}  // namespace

std::string field_label(const core::Component& owner, std::string_view field) {
  if (const core::ClassInfo* info = owner.class_info()) return core::format("{0}.{1}", info->name(), field);
  return std::string(field);
}

// The fault is filed under the owner's object, even when the gap is in another object; that one is
// named in the message.
void report_field(const core::Component& owner, std::string_view field, std::string message) {
  report_content_problem(owner.game_object(), field_label(owner, field), std::move(message));
}

core::GameObject* require_child(core::GameObject* object, std::size_t index, const core::Component& owner,
                                std::string_view field) {
  if (!object) return nullptr;
  if (index < object->child_count()) return &object->child(index);
  report_field(owner, field, core::format("{0} has no child {1}", quoted(*object), index));
  return nullptr;
}

// The "field[element]" label is built only when there is a gap to report. Otherwise the plain
// field is passed on, since the call below reports nothing for a null object or an index in range.
core::GameObject* require_child(core::GameObject* object, std::size_t index, const core::Component& owner,
                                std::string_view field, std::size_t element) {
  if (!object || index < object->child_count()) return require_child(object, index, owner, field);
  return require_child(object, index, owner, detail::element_field(field, element));
}

namespace detail {

void report_not_set(const core::Component& owner, std::string_view field) {
  report_field(owner, field, "is not set");
}

void report_no_element(const core::Component& owner, std::string_view field, std::size_t index,
                       std::size_t size) {
  report_field(owner, field, core::format("has no element {0} ({1} given)", index, size));
}

void report_no_part(const core::Component& owner, std::string_view field, const core::GameObject& object,
                    std::string_view what) {
  report_field(owner, field, core::format("{0} has no {1}", quoted(object), what));
}

// Labelled with the class looked for rather than the owner's, so report_field is not used here:
// the gap is in the scene, not in one of the owner's fields.
void report_no_instance(const core::Component& owner, std::string_view class_name) {
  report_content_problem(owner.game_object(), core::format("{0}.instance", class_name),
                         core::format("the scene has no {0}", class_name));
}

// Element 2 of "slots" becomes "slots[2]".
std::string element_field(std::string_view field, std::size_t index) {
  return core::format("{0}[{1}]", field, index);
}

}  // namespace detail

}  // namespace sitework::scene

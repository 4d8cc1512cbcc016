/*
 * Looks up entries in a prop's object list and reports an index past the end or an unset entry
 * against the prop's own object.
 */
#include "tasks/prop_checks.hpp"

#include <string>

#include "platform/core/format.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

core::GameObject* prop_element(const core::Component& prop,
                               const std::vector<core::Ref<core::GameObject>>& list, std::size_t index,
                               std::string_view field) {
  if (index >= list.size()) {
    scene::report_content_problem(prop.game_object(), std::string(field),
                                  core::format("has no element {0} ({1} given)", index, list.size()));
    return nullptr;
  }
  core::GameObject* element = list[index].get();
  if (!element)
    scene::report_content_problem(prop.game_object(), core::format("{0}[{1}]", field, index), "is not set");
  return element;
}

void check_prop_elements(const core::Component& prop, const std::vector<core::Ref<core::GameObject>>& list,
                         std::size_t count, std::string_view field) {
  // Run for its reports alone. A count above the list's size gives one report per missing index:
  // count 3 on a list of 1 reports elements 1 and 2.
  for (std::size_t i = 0; i < count; ++i) prop_element(prop, list, i, field);
}

}  // namespace sitework::game

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// Element `index` of a prop's list of scene objects, or null once the gap has been reported
// against the prop's object as "field" (its "Class.field" name).
core::GameObject* prop_element(const core::Component& prop,
                               const std::vector<core::Ref<core::GameObject>>& list, std::size_t index,
                               std::string_view field);
// Reports every gap among the first `count` elements of the list.
void check_prop_elements(const core::Component& prop, const std::vector<core::Ref<core::GameObject>>& list,
                         std::size_t count, std::string_view field);

}  // namespace sitework::game

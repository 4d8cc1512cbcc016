#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// Components of the mission and vehicle code that the level setup switches without depending on
// that code: found by the class name they are registered under.
bool class_registered(std::string_view class_name);
// The object's first component of that registered class (or of one derived from it), or null.
core::Component* find_component_by_class(const core::GameObject& object, std::string_view class_name);

}  // namespace sitework::game

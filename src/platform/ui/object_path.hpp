#pragma once

#include <string>

#include "platform/core/game_object.hpp"

namespace sitework::ui {

// The object's names from its root down, joined by '/' ("Canvas/Panel/Button"): the form
// GameObject::find takes.
std::string path_of(const core::GameObject& object);

}  // namespace sitework::ui

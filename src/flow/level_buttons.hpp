#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// A level list's buttons by position, each with a button and at least two children (child 1 the
// lock marker). The lookups report a missing button or child against the list's "levelsContent".
core::GameObject* level_button_at(const std::vector<core::Ref<core::GameObject>>& buttons, int position,
                                  const core::Component& list);
core::GameObject* level_marker(const std::vector<core::Ref<core::GameObject>>& buttons, int position,
                               int child, const core::Component& list);

// The pass both level lists make every frame: buttons 0 to open - 1 become interactable and lose
// their lock marker. It only opens: a button from `open` on keeps whatever state it has.
void open_level_buttons(const std::vector<core::Ref<core::GameObject>>& buttons, int open,
                        const core::Component& list);

}  // namespace sitework::game

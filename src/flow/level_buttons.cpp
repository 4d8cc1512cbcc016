/*
 * Finds level buttons and their child objects by position and opens the first few; a position
 * outside the row yields null, so callers need just a null check.
 */
#include "flow/level_buttons.hpp"

#include <algorithm>

#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/ui/button.hpp"

namespace sitework::game {

core::GameObject* level_button_at(const std::vector<core::Ref<core::GameObject>>& buttons, int position,
                                  const core::Component& list) {
  // A position outside the row returns null without a report, while an entry inside it goes
  // through require_element. The negative test has to come before the cast, because -1 as a size_t
  // would be a huge index.
  if (position < 0 || position >= static_cast<int>(buttons.size())) return nullptr;
  return scene::require_element(buttons, static_cast<std::size_t>(position), list, "levelsContent");
}

core::GameObject* level_marker(const std::vector<core::Ref<core::GameObject>>& buttons, int position,
                               int child, const core::Component& list) {
  core::GameObject* button = level_button_at(buttons, position, list);
  if (!button) return nullptr;
  return scene::require_child(button, static_cast<std::size_t>(child), list,
                              core::format("levelsContent[{0}]", position));
}

void open_level_buttons(const std::vector<core::Ref<core::GameObject>>& buttons, int open,
                        const core::Component& list) {
  // With 52 buttons an `open` of 60 stops at 52; zero or a negative number opens nothing.
  const int shown = std::min(open, static_cast<int>(buttons.size()));
  for (int i = 0; i < shown; ++i) {
    core::GameObject* button = level_button_at(buttons, i, list);
    if (!button) continue;
    if (auto* b = button->get_component<ui::Button>()) b->set_interactable(true);
    if (core::GameObject* lock = level_marker(buttons, i, 1, list)) lock->set_active(false);
  }
}

}  // namespace sitework::game

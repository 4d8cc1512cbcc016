#pragma once

#include "platform/core/engine.hpp"

namespace sitework::ui {
class Button;
}

namespace sitework::host {

// The autopilot's chores on the front end, as a person does them: on the main menu, claim the
// daily reward while its window is up and close the reward panel; on the level list's scene, pick
// the construction mode. Each finder gives the button to press now, or null.
class MenuPilot {
 public:
  // The window's claim button, while the window is shown and the day can be claimed.
  static ui::Button* daily_reward_claim(core::Engine& engine);
  // The reward panel's close button, once a claim has put the panel up.
  static ui::Button* daily_reward_close(core::Engine& engine);
  // The mode panel's first mode, while the panel is shown.
  static ui::Button* construction_mode(core::Engine& engine);
};

}  // namespace sitework::host

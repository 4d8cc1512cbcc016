#pragma once

#include "platform/core/engine.hpp"

namespace sitework::ui {
class Button;
}

namespace sitework::host {

// The autopilot's part in the first scene: a person accepts the consent panel when it is shown.
class FirstScenePilot {
 public:
  // The panel's button that accepts, when the panel is on screen and the button can be pressed.
  static ui::Button* accept_button(core::Engine& engine);

  // Once per frame: queues a press of the accept button when there is one to press and no other
  // press is waiting.
  void on_frame(core::Engine& engine);
};

}  // namespace sitework::host

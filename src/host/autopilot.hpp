#pragma once

#include "platform/core/engine.hpp"

namespace sitework::host {

// Plays the game as a person would: each frame, before the game's own per-frame calls, it looks at
// what is on the screen and what the player controls, and acts.
class Autopilot {
 public:
  explicit Autopilot(core::Engine& engine);
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

 private:
  void on_frame();

  core::Engine& engine_;
  int hook_ = 0;
};

}  // namespace sitework::host

#pragma once

#include <string_view>

#include "platform/core/engine.hpp"

namespace sitework::ui {
class Button;
}

namespace sitework::host {

// The autopilot's play of the road-clean mode: it starts the run, steers the car around the
// wrecks on the road with the "Horizontal" axis and drives through the finish; after a crash it
// takes the second chance. It looks only at what a player sees: the buttons on the screen and
// where the car and the cars on the road are.
class RoadCleanPilot {
 public:
  static constexpr std::string_view kScene = "MainSceneRoadClean";

  struct Move {
    // A button to press now (the start or the second chance), or null.
    ui::Button* press = nullptr;
    // What to hold on the "Horizontal" axis this frame; 0 whenever the car is not being driven.
    float horizontal = 0.0f;
  };

  // Once per frame while the road-clean scene is the active one.
  Move next(core::Engine& engine) const;
};

}  // namespace sitework::host

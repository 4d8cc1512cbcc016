#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::ui {
class Button;
}
namespace sitework::physics {
class Collider;
}
namespace sitework::game {
class Level_Selection;
class MissionStep;
class Statements;
}  // namespace sitework::game

namespace sitework::host {

// What the autopilot knows of the scene it is in, taken in one walk over the scene (hidden objects
// included) when a scene loads and again every few seconds, so that a frame only looks at the few
// things that matter instead of the whole scene.
struct AutopilotScene {
  bool consent_screen = false;
  core::Ref<game::Level_Selection> level_list;
  std::vector<core::Ref<game::Statements>> mission_panels;
  // Buttons that reach a mission step, and the dialog buttons that take a level on.
  std::vector<core::Ref<ui::Button>> mission_buttons;
  std::vector<core::Ref<ui::Button>> dialog_buttons;
  std::vector<core::Ref<game::MissionStep>> steps;
  // The zones that steps on vehicles wait for: trigger colliders carrying one of their tags.
  std::vector<core::Ref<physics::Collider>> tagged_zones;

  // Counts the collections, so that what is derived from them knows when to look again.
  int generation = 0;

  void collect(core::Engine& engine);
  // Collected again when the scene has changed or `refresh_us` of real time has passed.
  void keep_fresh(core::Engine& engine, std::int64_t refresh_us);
  void forget() { taken_ = false; }

 private:
  bool taken_ = false;
  std::int64_t taken_at_us_ = 0;
  int collections_ = 0;
};

}  // namespace sitework::host

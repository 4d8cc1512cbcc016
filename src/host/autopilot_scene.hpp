#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::anim {
class Animator;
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

class AutopilotPlan;

// What the autopilot knows of the scene it is in: the level list, the mission steps, the mission
// panels and the zones that steps on a vehicle wait for. Each tree under a root of the scene is gone over
// once, hidden parts included (they come on as the level goes), the first time a look finds its root active:
// a level's root comes on when the level starts, and the other 51 stay off. A look then only goes over the
// scene's roots and what the active ones were found to hold, so what it costs does not grow with the scene.
// Nothing in the game adds steps to a tree once it is up.
class AutopilotScene {
 public:
  // The level list, shown or hidden behind another panel (it only sets its own instance once shown).
  core::Ref<game::Level_Selection> level_list;
  std::vector<core::Ref<game::Statements>> mission_panels;
  std::vector<core::Ref<game::MissionStep>> steps;
  // The zones that steps on vehicles wait for: trigger colliders carrying one of their tags.
  std::vector<core::Ref<physics::Collider>> tagged_zones;
  // The state machines that move what is on screen (a crane's jib, a bridge), shown or not.
  std::vector<core::Ref<anim::Animator>> animators;
  // The plan of the level in play, if its content gives one.
  core::Ref<AutopilotPlan> plan;

  // Counts the looks that found other trees active, so that what is derived from the lists above
  // knows when to take them again.
  int generation = 0;

  // A few times a second.
  void look(core::Engine& engine);
  // A new scene: nothing known of it yet.
  void forget();

 private:
  struct Tree {
    core::Ref<core::GameObject> root;
    core::Ref<game::Level_Selection> level_list;
    std::vector<core::Ref<game::Statements>> panels;
    std::vector<core::Ref<game::MissionStep>> steps;
    std::vector<core::Ref<physics::Collider>> triggers;
    std::vector<core::Ref<anim::Animator>> animators;
    core::Ref<AutopilotPlan> plan;
  };
  const Tree& tree_of(core::GameObject& root);

  std::vector<Tree> trees_;
  std::vector<std::uint64_t> active_roots_;
};

}  // namespace sitework::host

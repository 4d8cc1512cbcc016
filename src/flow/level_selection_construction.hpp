#pragma once

#include "flow/level_list.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The older level list: 40 buttons that stand for content indices, opened by the legacy count
// "Tank1" alone, with the newest open level animating. A level button loads "GamePlay" behind the
// loading bar; the list also leads to the road-clean mode and back to the menu. Its buttons also
// carry an animation state machine.
class Level_Selection_Construction : public LevelList {
 public:
  // The list's length: a count of 39 already opens it all.
  static constexpr int kButtons = 40;

  static void bind(core::ClassBuilder<Level_Selection_Construction>& c);

  void on_start() override;

  void levels(int n);
};

}  // namespace sitework::game

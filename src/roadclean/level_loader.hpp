#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::roadclean {

// A button's way back to the first scene of the game.
class LevelLoader : public core::Component {
 public:
  void Reload();

  static void bind(core::ClassBuilder<LevelLoader>& c) { c.method("Reload", &LevelLoader::Reload); }
};

}  // namespace sitework::roadclean

#pragma once

#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The play order of the construction levels: slot -> content index.
class LevelPlaylist : public core::Asset {
 public:
  std::vector<int> contentOrder;
  // Negative steps backwards, zero or positive forwards.
  int playDirection = 1;

  int count() const { return static_cast<int>(contentOrder.size()); }
  int content_at(int slot) const { return contentOrder[static_cast<std::size_t>(slot)]; }

  static void bind(core::ClassBuilder<LevelPlaylist>& c) {
    c.field("contentOrder", &LevelPlaylist::contentOrder)
        .field("playDirection", &LevelPlaylist::playDirection);
  }
};

}  // namespace sitework::game

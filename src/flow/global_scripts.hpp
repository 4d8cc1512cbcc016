#pragma once

namespace sitework::game {

// Values shared by every scene of the construction game.
struct GlobalScripts {
  // The 0-based content index (0..51) of the construction level being played.
  static inline int CurrLevelIndex = 0;
};

}  // namespace sitework::game

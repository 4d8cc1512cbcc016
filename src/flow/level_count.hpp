#pragma once

namespace sitework::game {

// The construction levels of the gameplay scene: content indices 0..51.
inline constexpr int kLevelCount = 52;

inline bool is_level_index(int index) { return index >= 0 && index < kLevelCount; }

}  // namespace sitework::game

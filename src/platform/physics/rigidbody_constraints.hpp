#pragma once

namespace sitework::physics {

// The engine's constraint bit flags, kept as plain ints because content and game code store and
// compare the numbers (freezing position X and Z is 10).
namespace constraints {
inline constexpr int kNone = 0;
inline constexpr int kFreezePositionX = 2;
inline constexpr int kFreezePositionY = 4;
inline constexpr int kFreezePositionZ = 8;
inline constexpr int kFreezeRotationX = 16;
inline constexpr int kFreezeRotationY = 32;
inline constexpr int kFreezeRotationZ = 64;
inline constexpr int kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ;
inline constexpr int kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;
inline constexpr int kFreezeAll = kFreezePosition | kFreezeRotation;
}  // namespace constraints

}  // namespace sitework::physics

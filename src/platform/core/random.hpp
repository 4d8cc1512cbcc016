#pragma once

#include <cstdint>

namespace sitework::core {

// The one shared random source of a run (xoshiro256**, seeded through splitmix64), so that a seed
// gives the same game on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next_u64();
  // [0, 1)
  double next_double();

 private:
  std::uint64_t s_[4]{};
};

// The game's view of it: ranges as the engine gives them (int: max excluded; float: both ends in).
struct Random {
  static int range(int min_inclusive, int max_exclusive);
  static float range(float min_inclusive, float max_inclusive);
  static float value();  // 0..1 inclusive
  static void seed(std::uint64_t seed);
};

}  // namespace sitework::core

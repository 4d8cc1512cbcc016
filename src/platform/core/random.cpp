/*
 * Expands one 64-bit seed into four words of state and draws integers and floats from them. The
 * static `Random` calls all use the current engine's generator, so each draw moves the sequence on
 * for later callers, and repeating a run needs the same draws in the same order.
 */
#include "platform/core/random.hpp"

#include "platform/core/engine.hpp"

namespace sitework::core {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
__extension__ typedef unsigned __int128 Wide;

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::reseed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : s_) s = splitmix64(x);
}

std::uint64_t RandomSource::next_u64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double RandomSource::next_double() { return static_cast<double>(next_u64() >> 11) * 0x1.0p-53; }

int Random::range(int min_inclusive, int max_exclusive) {
  // An empty or reversed range returns its lower bound without a draw, so the sequence does not
  // advance.
  if (max_exclusive <= min_inclusive) return min_inclusive;
  // Widened before subtracting, because a span such as INT_MIN to INT_MAX overflows int. For
  // range(3, 7) the span is 4, and r = 2^63 gives offset 2, hence 5.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min_inclusive);
  const std::uint64_t r = Engine::current().random().next_u64();
  // Multiply-shift keeps the draw free of modulo bias for any span we use.
  const auto offset = static_cast<std::uint64_t>((static_cast<Wide>(r) * span) >> 64);
  return static_cast<int>(min_inclusive + static_cast<std::int64_t>(offset));
}

float Random::range(float min_inclusive, float max_inclusive) {
  return min_inclusive + (max_inclusive - min_inclusive) * value();
}

float Random::value() {
  const std::uint64_t r = Engine::current().random().next_u64() >> 40;  // 24 bits
  // Dividing by 2^24 - 1 lets the largest draw, 16777215, give exactly 1.0.
  return static_cast<float>(static_cast<double>(r) / static_cast<double>((1u << 24) - 1));
}

void Random::seed(std::uint64_t s) { Engine::current().random().reseed(s); }

}  // namespace sitework::core

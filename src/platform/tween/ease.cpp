/*
 * Turns a time fraction into an eased fraction through one switch, with the power and bounce
 * curves built from shared helpers. Both ends are settled before the switch, so the formulas need
 * not hit 0 and 1 exactly. Back and Elastic results can leave 0..1 on the way, so callers must not
 * rely on that range.
 */
#include "platform/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace sitework::tween {

// The numbers are the enumerators' positions in Ease, so a curve inserted in the middle shifts
// every later entry here.
std::span<const core::EnumName> enum_names(Ease) {
  // Static storage keeps the returned span valid after the call.
  static constexpr core::EnumName kNames[] = {
      {"Linear", 0},      {"InSine", 1},      {"OutSine", 2},       {"InOutSine", 3},  {"InQuad", 4},
      {"OutQuad", 5},     {"InOutQuad", 6},   {"InCubic", 7},       {"OutCubic", 8},   {"InOutCubic", 9},
      {"InQuart", 10},    {"OutQuart", 11},   {"InOutQuart", 12},   {"InQuint", 13},   {"OutQuint", 14},
      {"InOutQuint", 15}, {"InExpo", 16},     {"OutExpo", 17},      {"InOutExpo", 18}, {"InCirc", 19},
      {"OutCirc", 20},    {"InOutCirc", 21},  {"InBack", 22},       {"OutBack", 23},   {"InOutBack", 24},
      {"InElastic", 25},  {"OutElastic", 26}, {"InOutElastic", 27}, {"InBounce", 28},  {"OutBounce", 29},
      {"InOutBounce", 30}};
  return kNames;
}

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float power_in(float t, float p) { return std::pow(t, p); }
float power_out(float t, float p) { return 1.0f - std::pow(1.0f - t, p); }
// The factor makes the first half end at 0.5: for p = 2, 2 * 0.5^2 = 0.5. The second half is its
// mirror image: t = 0.75 gives 1 - 0.5^2 / 2 = 0.875.
float power_in_out(float t, float p) {
  return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

// Four parabolas of equal steepness, each shifted to its own low point. Because n is d squared,
// the first reaches exactly 1 at t = 1 / d, and the added constants make the others meet there
// too. For t = 0.5 the second applies: t becomes about -0.0455 and the result is about 0.7656.
float out_bounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float evaluate(Ease ease, float t) {
  // Without these two returns some curves would jump at the ends: InExpo at 0 would give 2^-10,
  // about 0.001, instead of 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return power_in(t, 2);
    case Ease::OutQuad: return power_out(t, 2);
    case Ease::InOutQuad: return power_in_out(t, 2);
    case Ease::InCubic: return power_in(t, 3);
    case Ease::OutCubic: return power_out(t, 3);
    case Ease::InOutCubic: return power_in_out(t, 3);
    case Ease::InQuart: return power_in(t, 4);
    case Ease::OutQuart: return power_out(t, 4);
    case Ease::InOutQuart: return power_in_out(t, 4);
    case Ease::InQuint: return power_in(t, 5);
    case Ease::OutQuint: return power_out(t, 5);
    case Ease::InOutQuint: return power_in_out(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    // Dips below 0 before it rises: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      // The wider constant deepens the overshoot of each half; both branches still give 0.5 at t =
      // 0.5, where c cancels out.
      constexpr float c = kBack * 1.525f;
      return t < 0.5f
                 ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                 : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      constexpr float c = 2.0f * kPi / 4.5f;
      return t < 0.5f
                 ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                 : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    // Bounce-in is bounce-out turned round in time and value: t = 0.5 gives 1 - 0.7656, about
    // 0.234.
    case Ease::InBounce: return 1.0f - out_bounce(1.0f - t);
    case Ease::OutBounce: return out_bounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - out_bounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + out_bounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is no enumerator, which then eases linearly.
  return t;
}

}  // namespace sitework::tween

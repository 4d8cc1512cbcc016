#pragma once

#include <span>

#include "platform/core/field_types.hpp"

namespace sitework::tween {

// Easing curves by their usual names.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
std::span<const core::EnumName> enum_names(Ease);

// The eased fraction for a time fraction t in 0..1 (0 and 1 map to themselves).
float evaluate(Ease ease, float t);

}  // namespace sitework::tween

#pragma once

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/math.hpp"

namespace sitework::roadclean {

// The engine's rotation lerp: a straight blend of the two quaternions on the shorter way round,
// normalised, with t held to 0..1. Cheaper than a slerp and what the car's steering was tuned on.
inline core::Quat lerp_rotation(const core::Quat& from, core::Quat to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (glm::dot(from, to) < 0.0f) to = -to;
  const core::Quat blended(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                           from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
  return glm::normalize(blended);
}

}  // namespace sitework::roadclean

#pragma once

#include <algorithm>

#include "platform/core/math.hpp"

namespace sitework::physics {

// An axis-aligned box in world space, as the engine reports a collider's bounds.
struct Bounds {
  core::Vec3 center{0.0f};
  core::Vec3 extents{0.0f};

  core::Vec3 min() const { return center - extents; }
  core::Vec3 max() const { return center + extents; }
  core::Vec3 size() const { return extents * 2.0f; }
  // One of the eight corners: bits 0, 1 and 2 of i pick the high side in x, y and z.
  core::Vec3 corner(int i) const {
    const core::Vec3 offset((i & 1 ? 1.0f : -1.0f) * extents.x, (i & 2 ? 1.0f : -1.0f) * extents.y,
                            (i & 4 ? 1.0f : -1.0f) * extents.z);
    return center + offset;
  }

  static Bounds from_min_max(const core::Vec3& lo, const core::Vec3& hi) {
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  bool contains(const core::Vec3& p) const {
    const core::Vec3 lo = min();
    const core::Vec3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  void encapsulate(const core::Vec3& p) {
    const core::Vec3 lo = glm::min(min(), p);
    const core::Vec3 hi = glm::max(max(), p);
    *this = from_min_max(lo, hi);
  }
  void encapsulate(const Bounds& other) {
    encapsulate(other.min());
    encapsulate(other.max());
  }
};

}  // namespace sitework::physics

#pragma once

#include <limits>

#include "platform/core/math.hpp"

namespace sitework::core {
class Transform;
}

namespace sitework::physics {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  core::Vec3 point{0.0f};
  core::Vec3 normal{0.0f};
  float distance = 0.0f;

  Rigidbody* rigidbody() const;
  // The hit body's transform, or the collider's own when it has no body; null without a hit.
  core::Transform* transform() const;
};

struct RaycastOptions {
  // Colliders of this body are not seen (a vehicle looking for the ground under itself).
  const Rigidbody* ignore_body = nullptr;
  bool hit_triggers = true;
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// The nearest collider along the ray in the current engine's world, within max_distance. The
// direction need not be unit length; a zero or non-finite ray hits nothing. Triggers are reported;
// a collider that contains the origin is not.
bool raycast(const core::Vec3& origin, const core::Vec3& direction, RaycastHit& hit,
             float max_distance = kInfiniteDistance, const RaycastOptions& options = {});
bool raycast(const core::Vec3& origin, const core::Vec3& direction, float max_distance = kInfiniteDistance,
             const RaycastOptions& options = {});

}  // namespace sitework::physics

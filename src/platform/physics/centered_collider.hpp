#pragma once

#include "platform/physics/collider.hpp"

namespace sitework::physics {

// A collider whose shape sits at an offset from its object: box, sphere, capsule and wheel.
class CenteredCollider : public Collider {
 public:
  core::Vec3 center() const { return center_; }
  void set_center(const core::Vec3& center);
  core::Vec3 shape_center() const override { return center_; }

 protected:
  core::Vec3 center_{0.0f};
};

}  // namespace sitework::physics

/*
 * Declares the capsule collider, whose sizes are kept unscaled and whose setters live in the
 * source file.
 */
#pragma once

#include "platform/physics/centered_collider.hpp"

namespace sitework::physics {

// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z); height counts the end caps.
class CapsuleCollider : public CenteredCollider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  int direction() const { return direction_; }
  // Takes any number; direction() returns it as stored, while the geometry goes through axis().
  void set_direction(int axis);

  bool contains_point(const core::Vec3& world_point) const override;
  std::string_view class_name() const override { return "CapsuleCollider"; }
  btCollisionShape* make_shape(const core::Vec3& scale) const override;
  Bounds local_bounds() const override;

  static void bind(core::ClassBuilder<CapsuleCollider>& c);

 private:
  // Always 0, 1 or 2, so it can index a vector; a stored direction of 7 or -1 acts as y.
  int axis() const { return direction_ < 0 || direction_ > 2 ? 1 : direction_; }

  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace sitework::physics

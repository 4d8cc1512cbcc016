/*
 * A sphere collider given by a local centre and a radius, whose sign is ignored when its bounds,
 * shape and containment test are worked out.
 */
#pragma once

#include "platform/physics/centered_collider.hpp"

namespace sitework::physics {

class SphereCollider : public CenteredCollider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);

  bool contains_point(const core::Vec3& world_point) const override;
  std::string_view class_name() const override { return "SphereCollider"; }
  btCollisionShape* make_shape(const core::Vec3& scale) const override;
  // Local bounds, before the object's scale is applied.
  Bounds local_bounds() const override { return {center_, core::Vec3(std::abs(radius_))}; }

  static void bind(core::ClassBuilder<SphereCollider>& c);

 private:
  float radius_ = 0.5f;
};

}  // namespace sitework::physics

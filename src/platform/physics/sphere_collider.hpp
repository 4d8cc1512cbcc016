#pragma once

#include "platform/physics/collider.hpp"

namespace sitework::physics {

class SphereCollider : public Collider {
 public:
  core::Vec3 center() const { return center_; }
  void set_center(const core::Vec3& center);
  float radius() const { return radius_; }
  void set_radius(float radius);

  bool contains_point(const core::Vec3& world_point) const override;
  std::string_view class_name() const override { return "SphereCollider"; }
  btCollisionShape* make_shape(const core::Vec3& scale) const override;
  Bounds local_bounds() const override { return {center_, core::Vec3(std::abs(radius_))}; }
  core::Vec3 shape_center() const override { return center_; }

  static void bind(core::ClassBuilder<SphereCollider>& c);

 private:
  core::Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace sitework::physics

/*
 * Sizes the sphere for both the containment test and the Bullet shape as the absolute radius times
 * the largest scale axis, so that the two agree.
 */
#include "platform/physics/sphere_collider.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

namespace {
// Signs are ignored: a scale of (1, -3, 2) gives 3.
float largest(const core::Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
}  // namespace

void SphereCollider::bind(core::ClassBuilder<SphereCollider>& c) {
  c.field("center", &SphereCollider::center_);
  c.field("radius", &SphereCollider::radius_);
}

void SphereCollider::set_radius(float radius) {
  if (!std::isfinite(radius)) {
    detail::refuse(*this, class_name(), fmt::format("refused radius {}", radius));
    return;
  }
  radius_ = radius;
  shape_changed();
}

bool SphereCollider::contains_point(const core::Vec3& world_point) const {
  const core::Transform& t = transform();
  const float r = std::abs(radius_) * largest(t.lossy_scale());
  const core::Vec3 d = world_point - t.transform_point(center_);
  return glm::dot(d, d) <= r * r;
}

btCollisionShape* SphereCollider::make_shape(const core::Vec3& scale) const {
  // The floor keeps a zero radius or scale from making an empty shape. The caller receives a newly
  // allocated object.
  return new btSphereShape(std::max(std::abs(radius_) * largest(scale), 1e-4f));
}

}  // namespace sitework::physics

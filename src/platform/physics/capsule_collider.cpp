/*
 * Turns a capsule's radius, height and direction into a Bullet shape, a local box and a point
 * test. The shape and the point test both take their dimensions from scaled(), so they agree on
 * the capsule's size at a given scale. Setters store the raw value and then report the change.
 */
#include "platform/physics/capsule_collider.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

namespace {

struct Dimensions {
  float radius;
  float half_segment;  // half the length of the straight part between the caps
};

// The capsule grows with the largest scale across its axis and with the scale along it.
Dimensions scaled(float radius, float height, int axis, const core::Vec3& scale) {
  const core::Vec3 s = glm::abs(scale);
  // For axis 1, radius 0.5, height 2 and scale (2, 3, 1): across is 2, the radius becomes 1, the
  // height 6 and half_segment 3 - 1 = 2.
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float r = std::max(std::abs(radius) * across, 1e-4f);
  const float h = std::abs(height) * s[axis];
  // A height below twice the radius leaves no straight part, so the capsule becomes a sphere
  // instead of getting a negative length.
  return {r, std::max(h * 0.5f - r, 0.0f)};
}

}  // namespace

void CapsuleCollider::bind(core::ClassBuilder<CapsuleCollider>& c) {
  c.field("center", &CapsuleCollider::center_);
  c.field("radius", &CapsuleCollider::radius_);
  c.field("height", &CapsuleCollider::height_);
  c.field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::set_radius(float radius) {
  if (!std::isfinite(radius)) {
    detail::refuse(*this, class_name(), fmt::format("refused radius {}", radius));
    return;
  }
  radius_ = radius;
  shape_changed();
}

void CapsuleCollider::set_height(float height) {
  if (!std::isfinite(height)) {
    detail::refuse(*this, class_name(), fmt::format("refused height {}", height));
    return;
  }
  height_ = height;
  shape_changed();
}

void CapsuleCollider::set_direction(int axis) {
  direction_ = axis;
  shape_changed();
}

Bounds CapsuleCollider::local_bounds() const {
  const float r = std::abs(radius_);
  core::Vec3 extents(r);
  // The caps reach at least one radius along the axis too: radius 0.5 with height 0.6 gives 0.5
  // here, not 0.3.
  extents[axis()] = std::max(std::abs(height_) * 0.5f, r);
  return {center_, extents};
}

bool CapsuleCollider::contains_point(const core::Vec3& world_point) const {
  // Worked out in world space, because under an uneven scale the round caps would be stretched in
  // local space.
  const core::Transform& t = transform();
  const Dimensions d = scaled(radius_, height_, axis(), t.lossy_scale());
  core::Vec3 along(0.0f);
  along[axis()] = 1.0f;
  const core::Vec3 c = t.transform_point(center_);
  const core::Vec3 direction = t.rotation() * along;
  // Clamping picks the closest point on the middle segment: with half_segment 2, a point 5 along
  // the axis is measured from the cap center at 2.
  const float s = std::clamp(glm::dot(world_point - c, direction), -d.half_segment, d.half_segment);
  const core::Vec3 nearest = c + direction * s;
  const core::Vec3 gap = world_point - nearest;
  return glm::dot(gap, gap) <= d.radius * d.radius;
}

btCollisionShape* CapsuleCollider::make_shape(const core::Vec3& scale) const {
  const Dimensions d = scaled(radius_, height_, axis(), scale);
  // Bullet's capsule height leaves out the caps, so only the straight part is passed.
  const float segment = d.half_segment * 2.0f;
  switch (axis()) {
    case 0: return new btCapsuleShapeX(d.radius, segment);
    case 2: return new btCapsuleShapeZ(d.radius, segment);
    default: return new btCapsuleShape(d.radius, segment);
  }
}

}  // namespace sitework::physics

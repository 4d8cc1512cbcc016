/*
 * Circles the target in the late update by advancing a running angle, placing the camera on that
 * circle and then turning it towards the target's position.
 */
#include "platform/vehicle/orbit_camera.hpp"

#include <cmath>

#include "platform/core/field_types.hpp"
#include "platform/core/time.hpp"

namespace sitework::vehicle {

void OrbitCamera::bind(core::ClassBuilder<OrbitCamera>& c) {
  c.field("target", &OrbitCamera::target_);
  c.field("distance", &OrbitCamera::distance_);
  c.field("height", &OrbitCamera::height_);
  c.field("orbit_speed", &OrbitCamera::orbit_speed_);
}

void OrbitCamera::on_late_update() {
  const core::Transform* t = target_.get();
  if (!t) return;
  // Wrapping at a full turn keeps the angle small, so float precision holds over a long run: 359
  // plus 2 becomes 1.
  angle_ = std::fmod(angle_ + orbit_speed_ * core::Time::deltaTime(), 360.0f);
  const core::Vec3 center = t->position();
  const core::Vec3 offset =
      core::angle_axis(angle_, core::Vec3(0, 1, 0)) * core::Vec3(0.0f, 0.0f, -distance_);
  transform().set_position(center + offset + core::Vec3(0.0f, height_, 0.0f));
  transform().look_at(center);
}

}  // namespace sitework::vehicle

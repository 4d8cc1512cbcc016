/*
 * Stores a wheel's settings and reports its state to game code. The ground hit, drop and spin
 * angle are only read here; the world writes them during the physics step. Setters keep the old
 * value when given a non-finite one.
 */
#include "platform/physics/wheel_collider.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

void WheelCollider::bind(core::ClassBuilder<WheelCollider>& c) {
  c.field("mass", &WheelCollider::mass_);
  c.field("radius", &WheelCollider::radius_);
  c.field("wheel_damping_rate", &WheelCollider::wheel_damping_rate_);
  c.field("suspension_distance", &WheelCollider::suspension_distance_);
  c.field("force_app_point_distance", &WheelCollider::force_app_point_distance_);
  c.field("center", &WheelCollider::center_);
  c.field("suspension_spring", &WheelCollider::suspension_spring_);
  c.field("forward_friction", &WheelCollider::forward_friction_);
  c.field("sideways_friction", &WheelCollider::sideways_friction_);
}

// Serves lengths as well as torques; true tells the setter to return without storing.
bool WheelCollider::refuse_torque(const char* what, float value) const {
  if (std::isfinite(value)) return false;
  detail::refuse(*this, class_name(), fmt::format("refused {} {}", what, value));
  return true;
}

void WheelCollider::set_radius(float radius) {
  if (refuse_torque("radius", radius)) return;
  radius_ = radius;
}

void WheelCollider::set_suspension_distance(float distance) {
  if (refuse_torque("suspension distance", distance)) return;
  suspension_distance_ = distance;
}

void WheelCollider::set_motor_torque(float torque) {
  if (!refuse_torque("motor torque", torque)) motor_torque_ = torque;
}

void WheelCollider::set_brake_torque(float torque) {
  if (!refuse_torque("brake torque", torque)) brake_torque_ = torque;
}

void WheelCollider::set_steer_angle(float degrees) {
  if (!refuse_torque("steer angle", degrees)) steer_angle_ = degrees;
}

bool WheelCollider::get_ground_hit(WheelHit& hit) const {
  // The whole hit is overwritten either way, so no earlier contact lingers in the caller's struct.
  hit = grounded_ ? hit_ : WheelHit{};
  return grounded_;
}

void WheelCollider::get_world_pose(core::Vec3& position, core::Quat& rotation) const {
  // From the transform as it is now, so that the pose follows the body between steps; before the
  // first step the wheel hangs at full length.
  const core::Transform& t = transform();
  // drop_ starts at -1, so a negative value marks a wheel that has not been placed yet.
  const float drop = drop_ >= 0.0f ? drop_ : std::max(suspension_distance_, 0.0f);
  const core::Quat turned = t.rotation();
  // The drop is rotated but not scaled, so it follows the object's own down direction when the
  // body tilts.
  position = t.transform_point(center_) - turned * core::Vec3(0.0f, drop, 0.0f);
  // The rightmost turn applies first: spin about the axle, then steer, then the object's rotation.
  // Swapping spin and steer would make the steering axis roll with the wheel.
  rotation = turned * core::angle_axis(steer_angle_, core::Vec3(0, 1, 0)) *
             core::angle_axis(spin_angle_, core::Vec3(1, 0, 0));
}

}  // namespace sitework::physics

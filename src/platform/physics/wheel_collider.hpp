#pragma once

#include "platform/physics/centered_collider.hpp"
#include "platform/physics/wheel_hit.hpp"
#include "platform/physics/wheel_settings.hpp"

namespace sitework::physics {

namespace detail {
class WorldImpl;
}

// A wheel of a rigid body: a ray cast down its suspension every physics step, a spring that carries
// the body, and a tyre that drives, brakes and holds it sideways. It is not a shape: it raises no
// contacts and ray casts do not see it.
class WheelCollider : public CenteredCollider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float suspension_distance() const { return suspension_distance_; }
  void set_suspension_distance(float distance);
  const SuspensionSpring& suspension_spring() const { return suspension_spring_; }
  void set_suspension_spring(const SuspensionSpring& spring) { suspension_spring_ = spring; }
  const WheelFrictionCurve& forward_friction() const { return forward_friction_; }
  void set_forward_friction(const WheelFrictionCurve& curve) { forward_friction_ = curve; }
  const WheelFrictionCurve& sideways_friction() const { return sideways_friction_; }
  void set_sideways_friction(const WheelFrictionCurve& curve) { sideways_friction_ = curve; }
  float mass() const { return mass_; }

  // Newton metres; any finite value is taken, however large (the largest float locks the wheel).
  float motor_torque() const { return motor_torque_; }
  void set_motor_torque(float torque);
  float brake_torque() const { return brake_torque_; }
  void set_brake_torque(float torque);
  // Degrees about the body's up axis; positive turns toward the right.
  float steer_angle() const { return steer_angle_; }
  void set_steer_angle(float degrees);

  float rpm() const { return rpm_; }
  bool is_grounded() const { return grounded_; }
  // False, with the hit cleared (zero normal), while the wheel is in the air.
  bool get_ground_hit(WheelHit& hit) const;
  // Where the wheel's centre is and how it is turned (steer and spin), for the wheel's mesh.
  void get_world_pose(core::Vec3& position, core::Quat& rotation) const;

  std::string_view class_name() const override { return "WheelCollider"; }
  bool is_shape() const override { return false; }
  btCollisionShape* make_shape(const core::Vec3&) const override { return nullptr; }
  Bounds local_bounds() const override { return {center_, core::Vec3(radius_)}; }

  static void bind(core::ClassBuilder<WheelCollider>& c);

 private:
  friend class detail::WorldImpl;

  bool refuse_torque(const char* what, float value) const;

  float mass_ = 20.0f;
  float radius_ = 0.5f;
  float wheel_damping_rate_ = 0.25f;
  float suspension_distance_ = 0.3f;
  float force_app_point_distance_ = 0.0f;
  SuspensionSpring suspension_spring_;
  WheelFrictionCurve forward_friction_;
  WheelFrictionCurve sideways_friction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

  float motor_torque_ = 0.0f;
  float brake_torque_ = 0.0f;
  float steer_angle_ = 0.0f;

  // Simulation state, written by the world each physics step.
  bool grounded_ = false;
  WheelHit hit_;
  float rpm_ = 0.0f;
  float angular_velocity_ = 0.0f;  // radians per second
  float spin_angle_ = 0.0f;        // degrees
  // How far below its centre the wheel hangs now (the suspension's free length).
  float drop_ = -1.0f;
};

}  // namespace sitework::physics

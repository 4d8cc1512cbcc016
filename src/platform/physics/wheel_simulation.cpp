// Wheels: a suspension ray per wheel and a tyre that asks for no more force than it takes to stop
// the wheel's share of the body in one step. Asking for exactly what stops it, rather than
// integrating a stiff tyre curve, keeps a 50 Hz step stable and lets any finite torque in, the
// largest float included.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/rigidbody.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics::detail {

namespace {

constexpr float kLargestTorque = 1e9f;
constexpr float kLargestSpin = 1e4f;  // radians per second
constexpr float kRollingResistance = 0.015f;

float clamp_torque(float torque) { return std::clamp(torque, -kLargestTorque, kLargestTorque); }

// The mass a push along `direction` at `arm` from the centre of mass meets: less than the body's
// mass, since part of the push turns the body. Asking the body's mass of a tyre set low under it
// makes the car rock from side to side.
float effective_mass(const btRigidBody& body, const btVector3& arm, const btVector3& direction) {
  const btVector3 turn = arm.cross(direction);
  const btScalar k = body.getInvMass() + turn.dot(body.getInvInertiaTensorWorld() * turn);
  return k > 0 ? static_cast<float>(1 / k) : 0.0f;
}

// The slip a tyre shows for the force asked of it: linear up to the curve's extremum, where the
// grip runs out, and on to full slip (spinning or locked) as the demand grows past it.
float slip_for(float demand, float grip, const WheelFrictionCurve& curve) {
  if (demand == 0.0f) return 0.0f;
  if (!(grip > 0.0f)) return std::copysign(1.0f, demand);
  return std::clamp(demand / grip * curve.extremum_slip, -1.0f, 1.0f);
}

}  // namespace

void WorldImpl::simulate_wheels(float dt) {
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    if (b.wheels.empty()) continue;
    const float share = b.rigidbody->mass() / static_cast<float>(b.wheels.size());
    for (ColliderProxy* w : b.wheels) simulate_wheel(b, *w, dt, share, static_cast<float>(b.wheels.size()));
  }
}

void WorldImpl::simulate_wheel(BodyProxy& b, ColliderProxy& p, float dt, float share, float wheel_count) {
  auto& wheel = static_cast<WheelCollider&>(*p.collider);
  btRigidBody& body = *b.body;
  const btTransform frame = b.seen.to_bt() * p.seen.to_bt();
  const btVector3 top = frame.getOrigin();
  const btMatrix3x3& basis = frame.getBasis();
  const btVector3 up = basis.getColumn(1);
  const float radius = std::max(wheel.radius_, 1e-3f);
  const float travel = std::max(wheel.suspension_distance_, 0.0f);
  const btVector3 heading =
      quatRotate(btQuaternion(up, wheel.steer_angle_ * core::kDegToRad), basis.getColumn(2));

  wheel.grounded_ = false;
  wheel.hit_ = WheelHit{};
  float drop = travel;
  float spin = wheel.angular_velocity_;

  if (b.in_world && !b.kinematic && dt > 0.0f) {
    btVector3 normal;
    btScalar fraction = 1;
    const float reach = travel + radius;
    const RaycastOptions options{b.rigidbody, false};
    if (ColliderProxy* ground = nearest_hit(top, top - up * reach, options, to_vec(top), normal, fraction)) {
      const float distance = fraction * reach;
      const float compression = std::clamp(reach - distance, 0.0f, travel);
      drop = travel - compression;
      const btVector3 contact = top - up * distance;
      const btVector3 arm = contact - body.getCenterOfMassPosition();
      const btVector3 v = body.getVelocityInLocalPoint(arm);

      // The spring holds the wheel's share of the weight at the target point; it never pulls.
      const SuspensionSpring& spring = wheel.suspension_spring_;
      const float weight = share * std::max(0.0f, static_cast<float>(-world.getGravity().dot(up)));
      const float target = std::clamp(spring.target_position, 0.0f, 1.0f) * travel;
      const float load = std::max(0.0f, weight + spring.spring * (compression - target) +
                                            spring.damper * static_cast<float>(-v.dot(up)));

      const btVector3 n = normal.fuzzyZero() ? up : normal;
      btVector3 forward = heading - n * heading.dot(n);
      if (forward.length2() < 1e-8f) forward = n.cross(basis.getColumn(0));
      forward.normalize();
      const btVector3 right = n.cross(forward);
      const float v_long = v.dot(forward);
      const float v_lat = v.dot(right);
      const float inv_dt = 1.0f / dt;
      const float grip_f =
          std::max(0.0f, wheel.forward_friction_.extremum_value * wheel.forward_friction_.stiffness) * load;
      const float grip_s =
          std::max(0.0f, wheel.sideways_friction_.extremum_value * wheel.sideways_friction_.stiffness) * load;

      // Each wheel asks for its part of what would stop the body at its contact this step.
      const float stop = -effective_mass(body, arm, forward) / wheel_count * v_long * inv_dt;
      float demand = clamp_torque(wheel.motor_torque_) / radius;
      const float brake = clamp_torque(std::max(wheel.brake_torque_, 0.0f)) / radius;
      if (brake > 0.0f) demand += std::clamp(stop - demand, -brake, brake);
      const float rolling = std::clamp(stop, -kRollingResistance * load, kRollingResistance * load);
      const float f_long = std::clamp(demand + (brake > 0.0f ? 0.0f : rolling), -grip_f, grip_f);
      const float lateral_demand = -effective_mass(body, arm, right) / wheel_count * v_lat * inv_dt;
      const float f_lat = std::clamp(lateral_demand, -grip_s, grip_s);

      const btVector3 suspension = up * load;
      const btVector3 tyre = forward * f_long + right * f_lat;
      if (is_finite(suspension) && is_finite(tyre)) {
        body.applyForce(suspension, arm);
        body.applyForce(tyre, arm + up * wheel.force_app_point_distance_);
      }

      WheelHit& hit = wheel.hit_;
      hit.collider = ground->collider;
      hit.point = to_vec(contact);
      hit.normal = to_vec(n);
      hit.forward_dir = to_vec(forward);
      hit.sideways_dir = to_vec(right);
      hit.force = load;
      hit.forward_slip = slip_for(demand, grip_f, wheel.forward_friction_);
      hit.sideways_slip = slip_for(-lateral_demand, grip_s, wheel.sideways_friction_);
      wheel.grounded_ = true;
      spin = (v_long + hit.forward_slip * std::max(std::abs(v_long), 1.0f)) / radius;
    }
  }

  if (!wheel.grounded_) {
    // In the air, or on a body the simulation does not move: the wheel turns on its own torques.
    const float inertia = std::max(0.5f * wheel.mass_ * radius * radius, 1e-3f);
    spin += clamp_torque(wheel.motor_torque_) / inertia * dt;
    const float braking = clamp_torque(std::max(wheel.brake_torque_, 0.0f)) / inertia * dt;
    spin = std::abs(spin) <= braking ? 0.0f : spin - std::copysign(braking, spin);
    spin /= 1.0f + std::max(wheel.wheel_damping_rate_, 0.0f) * dt;
  }
  wheel.angular_velocity_ = std::isfinite(spin) ? std::clamp(spin, -kLargestSpin, kLargestSpin) : 0.0f;
  wheel.rpm_ = wheel.angular_velocity_ * 60.0f / (2.0f * std::numbers::pi_v<float>);
  wheel.spin_angle_ = std::fmod(wheel.spin_angle_ + wheel.angular_velocity_ * dt * core::kRadToDeg, 360.0f);

  wheel.drop_ = drop;
}

}  // namespace sitework::physics::detail

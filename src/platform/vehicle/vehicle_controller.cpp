/*
 * Drives a rigid body as a vehicle with one force and one turn rate per physics step, without
 * simulating wheels. The setters store checked inputs; on_fixed_update() reads them, tests for
 * ground, settles the gear, sums engine push, braking and sideways grip into the force, then
 * applies the speed cap and the steering. Enabling reports the controller to VehicleSceneManager,
 * and disabling gives the body back the friction that the first step took away.
 */
#include "platform/vehicle/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/raycast.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::vehicle {

namespace {

constexpr float kKmhPerMs = 3.6f;
// Below this speed (km/h) the gearbox may change between forward and reverse.
constexpr float kShiftSpeed = 1.0f;
constexpr float kPedalThreshold = 0.05f;
constexpr float kRollingResistance = 0.02f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void VehicleController::bind(core::ClassBuilder<VehicleController>& c) {
  c.field("can_control", &VehicleController::can_control_);
  c.field("max_speed", &VehicleController::max_speed_);
  c.field("max_reverse_speed", &VehicleController::max_reverse_speed_);
  c.field("engine_torque", &VehicleController::engine_torque_);
  c.field("brake_torque", &VehicleController::brake_torque_);
  c.field("drive_ratio", &VehicleController::drive_ratio_);
  c.field("max_steer_angle", &VehicleController::max_steer_angle_);
  c.field("wheelbase", &VehicleController::wheelbase_);
  c.field("grip", &VehicleController::grip_);
  c.field("ground_check", &VehicleController::ground_check_);
  c.field("max_engine_sound_volume", &VehicleController::max_engine_sound_volume_);
  c.field("engine_running", &VehicleController::engine_running_);
  c.method("kill_or_start_engine", &VehicleController::kill_or_start_engine);
}

namespace {
// NaN and infinity are refused whatever the lowest value, so they never reach a clamp. The input
// setters pass -1e30 to let ordinary negatives through: a gas input of -0.5 is stored as 0, but a
// maximum speed of -5 is refused and the old one stays.
bool refused(const VehicleController& v, const char* what, float value, float lowest) {
  if (std::isfinite(value) && value >= lowest) return false;
  core::log_warning(
      fmt::format("VehicleController on \"{}\": refused {} {}", v.game_object().name(), what, value));
  return true;
}
}  // namespace

void VehicleController::set_max_speed(float kmh) {
  if (!refused(*this, "maximum speed", kmh, 0.0f)) max_speed_ = kmh;
}

void VehicleController::set_engine_torque(float torque) {
  if (!refused(*this, "engine torque", torque, 0.0f)) engine_torque_ = torque;
}

void VehicleController::set_max_engine_sound_volume(float volume) {
  if (!refused(*this, "maximum engine sound volume", volume, 0.0f)) max_engine_sound_volume_ = volume;
}

void VehicleController::set_gas_input(float value) {
  if (!refused(*this, "gas input", value, -1e30f)) gas_input_ = clamp01(value);
}

void VehicleController::set_brake_input(float value) {
  if (!refused(*this, "brake input", value, -1e30f)) brake_input_ = clamp01(value);
}

void VehicleController::set_handbrake_input(float value) {
  if (!refused(*this, "handbrake input", value, -1e30f)) handbrake_input_ = clamp01(value);
}

void VehicleController::set_steer_input(float value) {
  if (!refused(*this, "steer input", value, -1e30f)) steer_input_ = std::clamp(value, -1.0f, 1.0f);
}

void VehicleController::on_enable() {
  core::Engine::current().service<VehicleSceneManager>().controller_enabled(*this);
}

void VehicleController::on_disable() {
  // Left to itself the vehicle rubs on the ground again, so a coasting one comes to rest.
  if (physics::Rigidbody* rb = body(); rb && friction_before_ >= 0.0f) rb->set_friction(friction_before_);
  // A negative value means no friction is saved, so the first step after enabling again saves and
  // zeroes it anew.
  friction_before_ = -1.0f;
  grounded_ = false;
}

physics::Rigidbody* VehicleController::body() const {
  return game_object().get_component<physics::Rigidbody>();
}

// Needs a body, which on_fixed_update() checks first. Only enabled, solid shapes attached to this
// body count; with none the result is 0 and the ground ray is just ground_check_ long.
float VehicleController::reach_below_center() const {
  const physics::Rigidbody* rb = body();
  const float center = rb->world_center_of_mass().y;
  float lowest = center;
  for (const physics::Collider* c : game_object().get_components_in_children<physics::Collider>()) {
    if (c->is_trigger() || !c->is_shape() || !c->enabled() || c->attached_rigidbody() != rb) continue;
    lowest = std::min(lowest, c->bounds().min().y);
  }
  return center - lowest;
}

void VehicleController::on_fixed_update() {
  physics::Rigidbody* rb = body();
  if (!rb) return;
  if (friction_before_ < 0.0f) {
    // The body slides on its colliders; grip, brakes and drive all come from here.
    friction_before_ = rb->friction();
    rb->set_friction(0.0f);
  }
  const core::Transform& t = transform();
  const core::Vec3 forward = t.forward();
  const core::Vec3 up = t.up();
  const core::Vec3 right = t.right();
  const core::Vec3 v = rb->velocity();
  const float v_forward = glm::dot(v, forward);
  // Written before the early returns below, so the speed stays current in the air and on a
  // kinematic body.
  speed_ = std::abs(v_forward) * kKmhPerMs;
  if (rb->is_kinematic()) {
    grounded_ = false;
    return;
  }
  physics::RaycastHit hit;
  grounded_ = physics::raycast(rb->world_center_of_mass(), -up, hit, reach_below_center() + ground_check_,
                               {rb, false});
  if (!grounded_) return;

  const bool driving = can_control_ && engine_running_;
  if (driving && speed_ < kShiftSpeed) {
    // Gas wins when both pedals are down: reverse needs the gas released, and the next line
    // returns to forward on gas alone.
    if (direction_ > 0 && brake_input_ > kPedalThreshold && gas_input_ <= kPedalThreshold) direction_ = -1;
    if (direction_ < 0 && gas_input_ > kPedalThreshold) direction_ = 1;
  }
  // In reverse the pedals swap: the brake drives backwards and gas brakes.
  const float drive_pedal = direction_ > 0 ? gas_input_ : brake_input_;
  const float brake_pedal = direction_ > 0 ? brake_input_ : gas_input_;
  const float throttle = driving ? drive_pedal : 0.0f;
  // Stopping the engine takes away only the throttle; the pedals and handbrake still brake.
  const float braking = can_control_ ? std::max(brake_pedal, handbrake_input_) : 1.0f;

  const float dt = std::max(core::Time::fixedDeltaTime(), 1e-4f);
  const float mass = rb->mass();
  const float limit = (direction_ > 0 ? max_speed_ : std::min(max_speed_, max_reverse_speed_)) / kKmhPerMs;
  core::Vec3 force(0.0f);
  if (throttle > 0.0f && v_forward * static_cast<float>(direction_) < limit)
    force += forward * (static_cast<float>(direction_) * throttle * engine_torque_ * drive_ratio_);
  // Brakes and rolling resistance push against the motion and never past a stop.
  const float stop = mass * std::abs(v_forward) / dt;
  // Capped at the force that ends the motion within this step. With the default torque and ratio,
  // full braking on 1000 kg gives 7500 + 196 N, but at 0.1 m/s and a 0.02 s step 5000 N is enough,
  // and more would push the vehicle backwards.
  const float resist = std::min(stop, braking * brake_torque_ * drive_ratio_ +
                                          (throttle > 0.0f ? 0.0f : mass * 9.81f * kRollingResistance));
  force -= forward * (std::copysign(resist, v_forward));
  // At grip 1 this force cancels the whole sideways speed in one step, at 0.5 half of it.
  force -= right * (glm::dot(v, right) * mass / dt * clamp01(grip_));
  rb->add_force(force);

  // Held to the limit of the way it moves (a lowered maximum speed takes effect at once).
  const float cap = (v_forward >= 0.0f ? max_speed_ : std::min(max_speed_, max_reverse_speed_)) / kKmhPerMs;
  // Only the forward part is cut: at 8 m/s with a cap of 5, 3 m/s comes off along the forward axis
  // and the rest of the velocity stays.
  if (std::abs(v_forward) > cap) rb->set_velocity(v - forward * (v_forward - std::copysign(cap, v_forward)));

  const float angle = (driving ? steer_input_ : 0.0f) * max_steer_angle_ * core::kDegToRad;
  // At 10 m/s, 35 degrees and a wheelbase of 3 this is about 2.3 rad/s. At a standstill it is 0,
  // and rolling backwards flips its sign. The lower bound avoids dividing by a zero wheelbase.
  const float yaw_rate = v_forward * std::tan(angle) / std::max(wheelbase_, 0.1f);
  const core::Vec3 w = rb->angular_velocity();
  // Replaces only the spin about the vehicle's up axis, so pitch and roll go on as the physics
  // left them.
  rb->set_angular_velocity(w + up * (yaw_rate - glm::dot(w, up)));
}

}  // namespace sitework::vehicle

/*
 * Steers a vehicle to a target by choosing pedals anew for each frame. DriveToTarget works out the
 * frame length, asks DrivingHelper for the pedals of the active player vehicle and holds them on
 * the input frame. Between frames the helper remembers only whether it has arrived and two timers,
 * one that notices being stuck and one that runs the backing out. Speeds are in km/h, distances in
 * metres.
 */
#include "platform/vehicle/driving_helper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::vehicle {

namespace {

constexpr float kKmhPerMs = 3.6f;
// Deceleration the helper plans with (m/s²): well inside what the brakes give, so it stops in time.
constexpr float kPlannedBraking = 2.5f;
constexpr float kStoppedKmh = 0.5f;
constexpr float kStuckSeconds = 2.0f;
constexpr float kBackOutSeconds = 1.5f;

core::Vec3 flat(core::Vec3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

bool DriveTarget::contains(const core::Vec3& position) const {
  if (box) {
    // Only x and z are compared, so a vehicle above or below the box still counts as inside.
    const core::Vec3 lo = box->min();
    const core::Vec3 hi = box->max();
    return position.x >= lo.x && position.x <= hi.x && position.z >= lo.z && position.z <= hi.z;
  }
  const core::Vec3 d = flat(position - point);
  return glm::dot(d, d) <= radius * radius;
}

Pedals DrivingHelper::drive(const VehicleController& vehicle, const DriveTarget& target, float dt) {
  const core::Transform& t = vehicle.transform();
  const core::Vec3 position = t.position();
  const float speed = vehicle.speed();
  Pedals p;
  // Inside the zone braking replaces steering, and the handbrake joins in below 2 km/h. Arrival is
  // reported only under 0.5 km/h, so rolling through the zone does not count.
  if (target.contains(position)) {
    p.brake = 1.0f;
    if (speed < 2.0f) p.handbrake = 1.0f;
    arrived_ = speed < kStoppedKmh;
    stuck_for_ = backing_for_ = 0.0f;
    return p;
  }
  arrived_ = false;

  core::Vec3 forward = flat(t.forward());
  const core::Vec3 to_target = flat(target.point - position);
  const float distance = glm::length(to_target);
  // A vehicle pointing straight up or down, or standing on the point, has no usable heading;
  // normalizing would divide by almost zero, so the default pedals are returned.
  if (glm::dot(forward, forward) < 1e-8f || distance < 1e-4f) return p;
  forward = glm::normalize(forward);
  const core::Vec3 direction = to_target / distance;
  // Positive when the point lies to the right (positive yaw turns +z toward +x).
  const float angle = std::atan2(glm::cross(forward, direction).y, glm::dot(forward, direction));
  // At least one degree, in radians, so the divisions below stay finite. With a 30 degree limit, a
  // target 15 degrees to the right gives a steer of 0.5.
  const float steer_range = std::max(vehicle.max_steer_angle(), 1.0f) * core::kDegToRad;

  if (backing_for_ > 0.0f) {
    // Backing out: reverse with the wheel turned the other way.
    backing_for_ -= dt;
    // The brake pedal serves as reverse here, so the handbrake is left alone.
    p.brake = 1.0f;
    p.steer = -std::clamp(angle / steer_range, -1.0f, 1.0f);
    return p;
  }

  p.steer = std::clamp(angle / steer_range, -1.0f, 1.0f);
  const float zone = target.box ? std::min(target.box->extents.x, target.box->extents.z) : target.radius;
  // Aims halfway into the zone rather than at its edge. With radius 2 and distance 11, 10 m
  // remain: sqrt(2 * 2.5 * 10) is about 7.07 m/s, or 25.5 km/h.
  const float to_go = std::max(distance - zone * 0.5f, 0.0f);
  float wanted = std::min(vehicle.max_speed() * 0.9f, std::sqrt(2.0f * kPlannedBraking * to_go) * kKmhPerMs);
  if (std::abs(angle) > 0.8f) wanted = std::min(wanted, 8.0f);  // turning round: slowly
  // Comes last so that the limits above cannot bring the wanted speed to zero before the zone is
  // reached.
  wanted = std::max(wanted, std::min(3.0f, vehicle.max_speed()));

  // Rolling backwards calls for gas at any speed. Between the wanted speed and 1 km/h above it
  // neither pedal is used, which keeps the helper from flipping between them.
  if (vehicle.direction() < 0 || speed < wanted) {
    p.gas = std::clamp((wanted - speed) / 5.0f, 0.3f, 1.0f);
  } else if (speed > wanted + 1.0f) {
    p.brake = std::clamp((speed - wanted) / 10.0f, 0.2f, 1.0f);
  }

  // The time must be unbroken: moving or easing off the gas restarts it. Even at the 3 km/h floor
  // a standing vehicle gets 3 / 5 = 0.6 gas, enough to count.
  stuck_for_ = p.gas > 0.5f && speed < kStoppedKmh ? stuck_for_ + dt : 0.0f;
  if (stuck_for_ > kStuckSeconds) {
    stuck_for_ = 0.0f;
    backing_for_ = kBackOutSeconds;
  }
  return p;
}

void DrivingHelper::press(const Pedals& pedals, input::InputFrame& frame) {
  frame.hold(kGasPedal, pedals.gas);
  frame.hold(kBrakePedal, pedals.brake);
  frame.hold(kHandbrakeLever, pedals.handbrake);
  frame.hold(kSteeringWheel, pedals.steer);
}

void DriveToTarget::set_target(const DriveTarget& target) {
  target_ = target;
  // Drops the arrival flag and timers that belonged to the previous target.
  helper_.reset();
}

void DriveToTarget::sample(input::InputFrame& frame, double seconds) {
  // The first sample has no earlier time to measure from, so its length is 0. The time is stored
  // even without a target, or the first step after a pause would span the whole pause.
  const float dt = last_seconds_ < 0.0 ? 0.0f : static_cast<float>(seconds - last_seconds_);
  last_seconds_ = seconds;
  if (!target_) return;
  const VehicleController* vehicle = VehicleSceneManager::current().active_player_vehicle();
  if (!vehicle) return;
  DrivingHelper::press(helper_.drive(*vehicle, *target_, dt), frame);
}

}  // namespace sitework::vehicle

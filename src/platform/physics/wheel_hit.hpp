#pragma once

#include "platform/core/math.hpp"

namespace sitework::physics {

class Collider;

// Where a wheel touches the ground and how its tyre slips there.
struct WheelHit {
  Collider* collider = nullptr;
  core::Vec3 point{0.0f};
  // Zero while the wheel is in the air.
  core::Vec3 normal{0.0f};
  core::Vec3 forward_dir{0.0f};
  core::Vec3 sideways_dir{0.0f};
  // Suspension force pressing the tyre on the ground, newtons.
  float force = 0.0f;
  // Positive while the tyre turns faster than the ground passes under it (driving), negative while
  // it turns slower (braking); zero when it rolls.
  float forward_slip = 0.0f;
  // Positive while the tyre slides to its right.
  float sideways_slip = 0.0f;
};

}  // namespace sitework::physics

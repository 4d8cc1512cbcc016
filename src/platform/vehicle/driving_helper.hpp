#pragma once

#include <optional>

#include "platform/core/math.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/physics/bounds.hpp"
#include "platform/vehicle/pedals.hpp"

namespace sitework::vehicle {

class VehicleController;

// Where to drive: a world point, and the zone around it to stop in (a radius on the ground, or a
// box when given; heights do not count).
struct DriveTarget {
  core::Vec3 point{0.0f};
  float radius = 2.0f;
  std::optional<physics::Bounds> box;

  bool contains(const core::Vec3& position) const;
};

// Drives a vehicle as a person would: steers toward the point, keeps a speed it can brake from in
// the distance left, stops inside the zone, and backs out when it has been stuck. It only decides
// the pedals; `press` puts them on the on-screen controls of the frame being sampled.
class DrivingHelper {
 public:
  // The pedals for this frame; dt is the frame's length in seconds.
  Pedals drive(const VehicleController& vehicle, const DriveTarget& target, float dt);
  // Inside the zone and stopped.
  bool arrived() const { return arrived_; }
  void reset() { *this = DrivingHelper{}; }

  static void press(const Pedals& pedals, input::InputFrame& frame);

 private:
  bool arrived_ = false;
  float stuck_for_ = 0.0f;    // seconds with the gas down and no speed
  float backing_for_ = 0.0f;  // seconds of backing out left
};

// An input source that drives the active player vehicle to a target through the on-screen
// controls, for the autopilot and for tests.
class DriveToTarget : public input::InputSource {
 public:
  void set_target(const DriveTarget& target);
  void clear_target() { target_.reset(); }
  const std::optional<DriveTarget>& target() const { return target_; }
  bool arrived() const { return target_ && helper_.arrived(); }

  void sample(input::InputFrame& frame, double seconds) override;

 private:
  std::optional<DriveTarget> target_;
  DrivingHelper helper_;
  double last_seconds_ = -1.0;
};

}  // namespace sitework::vehicle

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/physics/bounds.hpp"
#include "platform/vehicle/driving_helper.hpp"

namespace sitework::physics {
class Collider;
}
namespace sitework::vehicle {
class VehicleController;
}

namespace sitework::host {

class AutopilotScene;

// Drives the player's vehicle, as a person following the markers would, to the next zone whose
// mission step would fire on it: a zone's own step waiting for the vehicle's tag, or a zone
// carrying the tag that a step on the vehicle waits for. A zone it has been in is done with while
// it stays armed (a garage that repairs on every entry is not driven back into); one that went off
// and is shown again is a zone to go to again. Of the others it takes the nearest, and keeps to it
// while it stays armed. With nowhere to go it stands on the brakes.
class ZoneDriver {
 public:
  // At each look of the autopilot: which zones would fire on the vehicle now, and where they are.
  void look(const vehicle::VehicleController& vehicle, const AutopilotScene& scene);
  // Every frame: holds the pedals for this frame on `frame`; dt is the frame's real length in
  // seconds.
  void drive(const vehicle::VehicleController& vehicle, input::InputFrame& frame, float dt);
  void reset();

  // The zones that would fire on the vehicle now.
  static std::vector<physics::Collider*> armed_zones(const vehicle::VehicleController& vehicle,
                                                     const AutopilotScene& scene);

 private:
  struct Zone {
    core::Ref<physics::Collider> collider;
    physics::Bounds bounds;
  };
  physics::Collider* choose(const vehicle::VehicleController& vehicle, const std::vector<const Zone*>& zones);

  std::vector<Zone> zones_;
  std::unordered_map<std::uint64_t, core::Ref<physics::Collider>> entered_;
  std::unordered_map<std::uint64_t, physics::Bounds> bounds_;
  int bounds_generation_ = -1;
  core::Ref<physics::Collider> target_;
  core::Ref<const vehicle::VehicleController> driven_;
  vehicle::DrivingHelper helper_;
};

}  // namespace sitework::host

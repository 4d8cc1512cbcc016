#pragma once

#include <optional>

#include "platform/core/game_object.hpp"

namespace sitework::game {

class PartLookups;

// How the vehicle the player drives now moves, as the vehicle package's scene manager gives it: its
// current speed truncated toward zero and its direction (+1 forward, -1 reverse).
struct VehicleMotion {
  int speed = 0;
  int direction = 1;
};

// None while the package has no active player vehicle.
std::optional<VehicleMotion> active_vehicle_motion();

// The can-control flag of the vehicle controller on the object, which the parts that follow the
// driven vehicle read once before their first frame; false (reported) when the content gives no
// such vehicle.
bool can_control_of(const core::Ref<core::GameObject>& vehicle, const PartLookups& lookups,
                    const char* field);

}  // namespace sitework::game

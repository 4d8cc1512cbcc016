#pragma once

#include "platform/core/game_object.hpp"

namespace sitework::physics {
class Rigidbody;
}
namespace sitework::vehicle {
class VehicleController;
}

namespace sitework::game {

// The child of a player vehicle that holds its sound sources; switching it off silences the vehicle.
inline constexpr const char* kVehicleSounds = "All Audio Sources";

// What a mission step touches on a vehicle. A part the content does not give is null: the step
// has reported it and leaves that part alone.
struct VehicleParts {
  core::GameObject* object = nullptr;
  physics::Rigidbody* body = nullptr;
  vehicle::VehicleController* controller = nullptr;
  core::GameObject* sounds = nullptr;
};

}  // namespace sitework::game

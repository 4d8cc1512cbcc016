#pragma once

namespace sitework::game {

// Registers the classes of the vehicles' own parts: operation chains, rigs, forks, tracks and the
// wheel-collider car.
void register_vehicles_classes();

}  // namespace sitework::game

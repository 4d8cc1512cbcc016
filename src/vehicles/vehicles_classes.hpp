#pragma once

namespace sitework::game {

// Registers the vehicles' operation chains.
void register_vehicles_classes();

}  // namespace sitework::game

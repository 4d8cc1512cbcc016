#pragma once

namespace sitework::roadclean {

// Registers the classes of the road-clean mode: the run, the player car, the level generator with
// its props and traps, the traffic cars with their icons, the path and the trail, the HUD, the
// sound player and the car shop.
void register_roadclean_classes();

}  // namespace sitework::roadclean

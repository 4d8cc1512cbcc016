#pragma once

namespace sitework::roadclean {

// Registers the classes of the road-clean mode: the run, the player car, the level generator with
// its props and traps, the HUD and the sound player.
void register_roadclean_classes();

}  // namespace sitework::roadclean

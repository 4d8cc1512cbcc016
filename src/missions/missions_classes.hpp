#pragma once

namespace sitework::game {

// Registers the mission steps of the construction levels.
void register_missions_classes();

}  // namespace sitework::game

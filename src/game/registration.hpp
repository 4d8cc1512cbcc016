#pragma once

namespace sitework::game {

// Registers every class of the game and of the platform with the class registry; once per process.
void register_all_classes();

}  // namespace sitework::game

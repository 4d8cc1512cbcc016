#pragma once

namespace sitework::game {

// Registers the classes of the game flow: scene chain, menus, level setup, dialogs, progress.
void register_flow_classes();

}  // namespace sitework::game

#pragma once

namespace sitework::game {

// Registers the classes of the level tasks, props and effects.
void register_tasks_classes();

}  // namespace sitework::game

#pragma once

namespace sitework {

// Registers the class of every platform area with the class registry, in the order their fields
// need one another (core first); the game registers its own classes after these.
void register_platform_classes();

}  // namespace sitework

#pragma once

namespace sitework::physics {

// Registers the physics classes content can name; safe to call more than once.
void register_physics_classes();

}  // namespace sitework::physics

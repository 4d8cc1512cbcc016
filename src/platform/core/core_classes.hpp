#pragma once

namespace sitework::core {

// Registers the core classes (the transform); safe to call more than once.
void register_core_classes();

}  // namespace sitework::core

/*
 * Adds Transform to the class registry; a repeated call finds the existing entry.
 */
#include "platform/core/core_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/core/transform.hpp"

namespace sitework::core {

void register_core_classes() { ClassRegistry::instance().add<Transform>("Transform"); }

}  // namespace sitework::core

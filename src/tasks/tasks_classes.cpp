#include "tasks/tasks_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "tasks/spinners.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game {

void register_tasks_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<tirerotate>("tirerotate");
  registry.add<Rotator>("Rotator");
}

}  // namespace sitework::game

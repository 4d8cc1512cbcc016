#include "tasks/tasks_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game {

void register_tasks_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<tirerotate>("tirerotate");
}

}  // namespace sitework::game

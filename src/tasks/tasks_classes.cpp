#include "tasks/tasks_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "tasks/placement_tasks.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game {

void register_tasks_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<tirerotate>("tirerotate");
  registry.add<CementPlacemant>("CementPlacemant");
  registry.add<StonePlacemant>("StonePlacemant");
  registry.add<WoodPlacemant>("WoodPlacemant");
  registry.add<BridgeFencePlacemant>("BridgeFencePlacemant");
}

}  // namespace sitework::game

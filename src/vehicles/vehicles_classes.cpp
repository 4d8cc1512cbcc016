#include "vehicles/vehicles_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "vehicles/button_chains.hpp"

namespace sitework::game {

void register_vehicles_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<CraneControl>("CraneControl");
  registry.add<TowerCraneControl>("TowerCraneControl");
  registry.add<TowerCraneControlLevel27>("TowerCraneControlLevel27");
  registry.add<SteelBridgePlacement>("SteelBridgePlacement");
}

}  // namespace sitework::game

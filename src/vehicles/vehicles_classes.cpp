/*
 * Adds the vehicle classes to the one shared class registry, each under a fixed name string that
 * repeats its C++ type name letter for letter.
 */
#include "vehicles/vehicles_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "vehicles/button_chains.hpp"
#include "vehicles/excavator_chain_rotation.hpp"
#include "vehicles/excavator_controllers.hpp"
#include "vehicles/excavator_digger.hpp"
#include "vehicles/excavator_rigs.hpp"
#include "vehicles/fork_controller.hpp"
#include "vehicles/new_car_controller.hpp"
#include "vehicles/parent_trigger.hpp"

namespace sitework::game {

void register_vehicles_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<CraneControl>("CraneControl");
  registry.add<TowerCraneControl>("TowerCraneControl");
  registry.add<TowerCraneControlLevel27>("TowerCraneControlLevel27");
  registry.add<SteelBridgePlacement>("SteelBridgePlacement");
  registry.add<ExcavatorControllers>("ExcavatorControllers");
  registry.add<AbstractTargetFollower1>("AbstractTargetFollower1");
  // The second type is the base the class is registered with. The camera rigs form a chain,
  // AbstractTargetFollower1, then PivotBasedCameraRig1, then the two FreeLookCam classes, and each
  // base is added before the classes that name it.
  registry.add<PivotBasedCameraRig1, AbstractTargetFollower1>("PivotBasedCameraRig1");
  registry.add<FreeLookCam1, PivotBasedCameraRig1>("FreeLookCam1");
  registry.add<FreeLookCam2, PivotBasedCameraRig1>("FreeLookCam2");
  registry.add<Excavator_Digger>("Excavator_Digger");
  registry.add<ExcavatorChainRotation>("ExcavatorChainRotation");
  registry.add<ForkController>("ForkController");
  // The lower-case first letter is the type's own spelling, and the string has to keep it.
  registry.add<parentTrigger>("parentTrigger");
  registry.add<NewCarController>("NewCarController");
  registry.add<NewCarUserControl>("NewCarUserControl");
}

}  // namespace sitework::game

/*
 * Enters the component classes of the level tasks, props, effects and developer aids in the shared
 * class registry, each under a text name spelled like its C++ class. It does nothing beyond these
 * entries, so a new class in this group needs its header included above and its own line in the
 * function.
 */
#include "tasks/tasks_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "tasks/big_truck_manager.hpp"
#include "tasks/debug_aids.hpp"
#include "tasks/level_effects.hpp"
#include "tasks/placement_tasks.hpp"
#include "tasks/progress_tasks.hpp"
#include "tasks/show_at_percent.hpp"
#include "tasks/spinners.hpp"
#include "tasks/stone_break_drill.hpp"
#include "tasks/texture_scrollers.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game {

void register_tasks_classes() {
  // Held by reference, so that every entry goes into the shared registry and not into a copy.
  auto& registry = core::ClassRegistry::instance();
  // The text name is independent of the type: renaming a C++ class leaves its registered name as
  // it was. Odd spellings such as "CementPlacemant" are therefore part of the name.
  registry.add<tirerotate>("tirerotate");
  registry.add<CementPlacemant>("CementPlacemant");
  registry.add<StonePlacemant>("StonePlacemant");
  registry.add<WoodPlacemant>("WoodPlacemant");
  registry.add<BridgeFencePlacemant>("BridgeFencePlacemant");
  // Progress-counter tasks.
  registry.add<Level9StoneCalculate>("Level9StoneCalculate");
  registry.add<RoadRollerDust>("RoadRollerDust");
  registry.add<Road_Drill>("Road_Drill");
  registry.add<StoneBreakDrill>("StoneBreakDrill");
  registry.add<Truck_Cement_Throw>("Truck_Cement_Throw");
  registry.add<WheelLoaderSnow>("WheelLoaderSnow");
  // Shows a level's final parking zone once its counting task reads done.
  registry.add<ShowAtPercent>("ShowAtPercent");
  // Level props, visual effects and developer aids.
  registry.add<Rotator>("Rotator");
  registry.add<ObjectRotaion>("ObjectRotaion");
  registry.add<RoadRollerRotation>("RoadRollerRotation");
  registry.add<Arrow_Offset>("Arrow_Offset");
  registry.add<Wateroffset>("Wateroffset");
  registry.add<Big_Truck_Manager>("Big_Truck_Manager");
  registry.add<Start1>("Start1");
  registry.add<ExplodeMesh>("ExplodeMesh");
  registry.add<DebugAidsSwitch>("DebugAidsSwitch");
  registry.add<Reset>("Reset");
  registry.add<FPSDisplay>("FPSDisplay");
  registry.add<FreeflightCamera>("FreeflightCamera");
  registry.add<starFxController>("starFxController");
}

}  // namespace sitework::game

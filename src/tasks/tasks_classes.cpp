#include "tasks/tasks_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "tasks/progress_tasks.hpp"
#include "tasks/spinners.hpp"
#include "tasks/stone_break_drill.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game {

void register_tasks_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<tirerotate>("tirerotate");
  // Progress-counter tasks.
  registry.add<Level9StoneCalculate>("Level9StoneCalculate");
  registry.add<RoadRollerDust>("RoadRollerDust");
  registry.add<Road_Drill>("Road_Drill");
  registry.add<StoneBreakDrill>("StoneBreakDrill");
  registry.add<Truck_Cement_Throw>("Truck_Cement_Throw");
  registry.add<WheelLoaderSnow>("WheelLoaderSnow");
  registry.add<Rotator>("Rotator");
}

}  // namespace sitework::game

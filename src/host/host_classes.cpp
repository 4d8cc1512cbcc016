#include "host/host_classes.hpp"

#include "host/autopilot_plan.hpp"
#include "host/demo_timer.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::host {

void register_host_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<DemoTimer>("DemoTimer");
  // The autopilot's plan of a level: content, read only by the autopilot.
  registry.add_record<PlanStep>("PlanStep");
  registry.add<AutopilotPlan>("AutopilotPlan");
}

}  // namespace sitework::host

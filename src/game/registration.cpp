#include "game/registration.hpp"

#include "ads/ads_classes.hpp"
#include "flow/flow_classes.hpp"
#include "missions/missions_classes.hpp"
#include "platform/registration.hpp"
#include "roadclean/roadclean_classes.hpp"
#include "tasks/tasks_classes.hpp"
#include "vehicles/vehicles_classes.hpp"

namespace sitework::game {

void register_all_classes() {
  static const bool done = [] {
    register_platform_classes();
    register_flow_classes();
    register_tasks_classes();
    register_missions_classes();
    register_vehicles_classes();
    roadclean::register_roadclean_classes();
    register_ads_classes();
    return true;
  }();
  (void)done;
}

}  // namespace sitework::game

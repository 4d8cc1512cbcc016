/*
 * Keeps controllers in the order they were enabled and finds the active player vehicle by
 * searching from the newest on each call, so a change of can-control needs no notice.
 */
#include "platform/vehicle/vehicle_scene_manager.hpp"

#include <algorithm>

#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::vehicle {

VehicleSceneManager& VehicleSceneManager::current() {
  return core::Engine::current().service<VehicleSceneManager>();
}

VehicleController* VehicleSceneManager::active_player_vehicle() const {
  std::erase_if(order_, [](const core::Ref<VehicleController>& r) { return !r; });
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    VehicleController* v = it->get();
    if (v->is_active_and_enabled() && v->can_control()) return v;
  }
  return nullptr;
}

void VehicleSceneManager::controller_enabled(VehicleController& controller) {
  // Dropping the old entry first keeps one per controller and moves it to the newest end.
  std::erase_if(order_, [&](const core::Ref<VehicleController>& r) { return !r || r.get() == &controller; });
  order_.emplace_back(controller);
}

}  // namespace sitework::vehicle

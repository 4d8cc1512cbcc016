/*
 * Reads the active player vehicle's motion afresh at each call, and looks up through the caller's
 * helpers whether a given vehicle may be driven.
 */
#include "vehicles/active_vehicle_motion.hpp"

#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

std::optional<VehicleMotion> active_vehicle_motion() {
  const vehicle::VehicleController* active = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (!active) return std::nullopt;
  // The cast cuts towards zero, so 3.9 becomes 3 and anything below 1 reads as standing.
  return VehicleMotion{static_cast<int>(active->speed()), active->direction()};
}

bool can_control_of(const core::Ref<core::GameObject>& vehicle, const PartLookups& lookups,
                    const char* field) {
  const auto* controller =
      lookups.part_of<vehicle::VehicleController>(lookups.need(vehicle, field), field, "vehicle controller");
  return controller && controller->can_control();
}

}  // namespace sitework::game

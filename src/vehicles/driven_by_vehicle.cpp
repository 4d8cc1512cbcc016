#include "vehicles/driven_by_vehicle.hpp"

#include <cmath>

#include "platform/core/time.hpp"
#include "vehicles/active_vehicle_motion.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

// Read once: a vehicle that may not be driven when the level starts never turns its part.
void DrivenByVehicle::on_start() {
  controable = can_control_of(Excavator, PartLookups(*this), "Excavator");
  check_content();
}

void DrivenByVehicle::on_fixed_update() {
  if (!controable) return;
  const auto motion = active_vehicle_motion();
  if (!motion) return;
  speed = motion->speed;
  direction = motion->direction;
  if (speed <= 0) return;
  // The count grows with the time the game has run, not with the distance driven, as it always
  // has: the part turns faster the longer the level lasts.
  temp = -static_cast<float>(direction) * 0.1f * static_cast<float>(speed) * core::Time::time();
  // Halves round to the even tenth.
  roundtemp = std::nearbyint(temp * 10.0f) / 10.0f * 0.5f;
  turn(roundtemp);
}

}  // namespace sitework::game

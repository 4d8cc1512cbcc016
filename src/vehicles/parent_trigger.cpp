/*
 * Drops a carried load once, in the first physics step that finds the active vehicle moving in
 * reverse, provided on_start found the wheel loader controllable.
 */
#include "vehicles/parent_trigger.hpp"

#include "vehicles/active_vehicle_motion.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

void parentTrigger::bind(core::ClassBuilder<parentTrigger>& c) {
  c.field("WheelLoader", &parentTrigger::WheelLoader)
      .field("backmesh", &parentTrigger::backmesh)
      .field("speed", &parentTrigger::speed)
      .field("direction", &parentTrigger::direction)
      .field("controable", &parentTrigger::controable)
      .field("nullparent", &parentTrigger::nullparent);
}

void parentTrigger::on_start() {
  const PartLookups lookups(*this);
  controable = can_control_of(WheelLoader, lookups, "WheelLoader");
  lookups.need(backmesh, "backmesh");
}

void parentTrigger::on_fixed_update() {
  if (nullparent || !controable) return;
  const auto motion = active_vehicle_motion();
  // With no active vehicle, speed and direction keep their last values.
  if (!motion) return;
  speed = motion->speed;
  direction = motion->direction;
  if (speed <= 0 || direction != -1) return;
  // Set before the mesh is looked up, so a missing backmesh still lets the load drop, and no later
  // step repeats it.
  nullparent = true;
  transform().set_parent(nullptr);
  if (core::GameObject* shown = PartLookups(*this).need(backmesh, "backmesh")) shown->set_active(true);
}

}  // namespace sitework::game

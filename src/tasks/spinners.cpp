/*
 * Turns props and the road roller's drum by rotating their own transforms. Rotator scales its
 * speeds by the frame time, while ObjectRotaion adds to its angle once per frame whatever the
 * frame's length. RoadRollerRotation decides at the start whether it runs at all, then reads the
 * active player vehicle in each physics step.
 */
#include "tasks/spinners.hpp"

#include <cmath>

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::game {

void Rotator::bind(core::ClassBuilder<Rotator>& c) {
  c.field("localRotationSpeed", &Rotator::localRotationSpeed)
      .field("worldRotationSpeed", &Rotator::worldRotationSpeed)
      .field("executeInEditMode", &Rotator::executeInEditMode)
      .field("unscaledTime", &Rotator::unscaledTime);
  c.method("rotate", &Rotator::rotate);
}

void Rotator::rotate() {
  const float dt = unscaledTime ? core::Time::unscaledDeltaTime() : core::Time::deltaTime();
  // A zero speed skips its rotation. The local turn comes first, and the world turn is then
  // applied to the result.
  if (localRotationSpeed != core::Vec3(0.0f)) transform().rotate(localRotationSpeed * dt, core::Space::Self);
  if (worldRotationSpeed != core::Vec3(0.0f)) transform().rotate(worldRotationSpeed * dt, core::Space::World);
}

void ObjectRotaion::bind(core::ClassBuilder<ObjectRotaion>& c) {
  c.field("rotation", &ObjectRotaion::rotation);
}

void ObjectRotaion::on_update() {
  transform().rotate(core::Vec3(0.0f, 0.0f, 1.0f), rotation, core::Space::Self);
  rotation += 30.0f;
}

void RoadRollerRotation::bind(core::ClassBuilder<RoadRollerRotation>& c) {
  using R = RoadRollerRotation;
  c.field("Excavator", &R::Excavator)
      .field("speed", &R::speed)
      .field("direction", &R::direction)
      .field("controable", &R::controable)
      .field("temp", &R::temp)
      .field("roundtemp", &R::roundtemp);
}

namespace {

vehicle::VehicleController* controller_of(const core::Ref<core::GameObject>& vehicle) {
  // Null covers both an unset reference and an object without a controller; on_create tells the
  // two apart in its report.
  return vehicle ? vehicle->get_component<vehicle::VehicleController>() : nullptr;
}

}  // namespace

void RoadRollerRotation::on_create() {
  if (!controller_of(Excavator))
    scene::report_content_problem(game_object(), "RoadRollerRotation.Excavator",
                                  Excavator ? "has no vehicle controller" : "is not set");
}

// Read once: a drum whose vehicle may not be driven when the level starts never turns.
void RoadRollerRotation::on_start() {
  const vehicle::VehicleController* controller = controller_of(Excavator);
  controable = controller && controller->can_control();
}

void RoadRollerRotation::on_fixed_update() {
  if (!controable) return;
  const vehicle::VehicleController* active = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (!active) return;
  // The cast drops the fraction, so a speed of 0.9 counts as standing still and the drum does not
  // turn.
  speed = static_cast<int>(active->speed());
  direction = active->direction();
  if (speed <= 0) return;
  // At speed 10, direction 1 and 2 s of game time, temp is -2, roundtemp is -1 and the drum turns
  // by +1 degree in this step. Direction -1 turns it the other way.
  temp = -static_cast<float>(direction) * 0.1f * static_cast<float>(speed) * core::Time::time();
  // Halves round to the even whole number, so the turn moves in steps of 0.05 degrees.
  roundtemp = std::nearbyint(temp * 10.0f) / 10.0f * 0.5f;
  transform().rotate(core::Vec3(1.0f, 0.0f, 0.0f), -roundtemp, core::Space::Self);
}

}  // namespace sitework::game

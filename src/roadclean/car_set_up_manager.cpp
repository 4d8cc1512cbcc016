/*
 * Swaps the model on the player car and points everything that depends on it at the new parts.
 * UpdateCar marks the old model for removal, makes the new one under the player's transform, then
 * hands its animator to the camera and the car controller and its plough point to the trail.
 */
#include "roadclean/car_set_up_manager.hpp"

#include "platform/core/engine.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/car_set_up.hpp"
#include "roadclean/scene_instance.hpp"
#include "roadclean/snow_cleaner.hpp"

namespace sitework::roadclean {

void CarSetUpManager::bind(core::ClassBuilder<CarSetUpManager>& c) {
  c.field("cameraState", &CarSetUpManager::cameraState)
      .field("player", &CarSetUpManager::player)
      .field("carController", &CarSetUpManager::carController)
      .field("snowCleaner", &CarSetUpManager::snowCleaner)
      .field("currentCar", &CarSetUpManager::currentCar);
}

void CarSetUpManager::on_create() { claim_instance(instance, *this); }

// The old model goes at the end of the frame; the new one takes over at once.
void CarSetUpManager::UpdateCar(const core::GameObject& newCar) {
  if (core::GameObject* old = currentCar.get()) core::destroy(*old);
  core::Transform* body = scene::require(player, *this, "player");
  if (!body) return;
  core::GameObject& model = scene::instantiate(newCar, body);
  // Stored before the parts are checked, so the next swap also removes a model that has no
  // CarParts.
  currentCar = &model;
  const CarParts* parts = scene::require_part<CarParts>(&model, *this, "currentCar", "CarParts");
  if (!parts) return;
  // Each receiver is checked by itself, so one that is not set does not keep the others from being
  // updated.
  if (camera::StateDrivenCamera* rig = scene::require(cameraState, *this, "cameraState"))
    rig->set_animated_target(parts->anim);
  if (CarController* car = scene::require(carController, *this, "carController")) car->anim = parts->anim;
  if (SnowCleaner* trail = scene::require(snowCleaner, *this, "snowCleaner"))
    trail->spawnPoint = parts->snowCleanerSpawnPoint;
}

}  // namespace sitework::roadclean

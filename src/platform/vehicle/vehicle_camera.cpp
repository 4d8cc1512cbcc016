/*
 * Places the camera behind and above the followed vehicle in the late update, without smoothing.
 * The vehicle is looked up anew each time, so a change of the active player vehicle moves the
 * camera at once when no target is set.
 */
#include "platform/vehicle/vehicle_camera.hpp"

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::vehicle {

void VehicleCamera::bind(core::ClassBuilder<VehicleCamera>& c) {
  c.field("target", &VehicleCamera::target_);
  c.field("distance", &VehicleCamera::distance_);
  c.field("height", &VehicleCamera::height_);
}

void VehicleCamera::set_target(core::GameObject& vehicle) {
  target_ = vehicle.get_component<VehicleController>();
}

VehicleController* VehicleCamera::followed() const {
  if (VehicleController* t = target_.get()) return t;
  return VehicleSceneManager::current().active_player_vehicle();
}

void VehicleCamera::on_late_update() {
  const VehicleController* vehicle = followed();
  if (!vehicle) return;
  float distance = distance_;
  float height = height_;
  if (const auto* settings = vehicle->game_object().get_component<VehicleCameraSettings>()) {
    distance = settings->camera_distance;
    height = settings->camera_height;
  }
  const core::Transform& t = vehicle->transform();
  core::Vec3 back = -t.forward();
  back.y = 0.0f;
  // With its height dropped, the direction of a vehicle pointing straight up or down is almost
  // zero and can't be normalized, so world -Z stands in. Otherwise length 1 is restored, which
  // keeps a pitched vehicle at the full distance.
  back = glm::dot(back, back) > 1e-8f ? glm::normalize(back) : core::Vec3(0, 0, -1);
  const core::Vec3 target = t.position();
  transform().set_position(target + back * distance + core::Vec3(0.0f, height, 0.0f));
  transform().look_at(target);
}

}  // namespace sitework::vehicle

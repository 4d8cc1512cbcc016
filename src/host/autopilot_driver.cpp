#include "host/autopilot_driver.hpp"

#include <algorithm>
#include <limits>

#include "host/autopilot_scene.hpp"
#include "missions/mission_step.hpp"
#include "platform/core/format.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::host {

namespace {

bool armed(const physics::Collider* zone) {
  return zone && zone->is_trigger() && zone->is_active_and_enabled();
}

// The vehicle is in the zone once its front, middle or back stands inside the zone's own shape,
// turned as the zone is: boxes around the two would meet well before a turned zone is reached.
bool reached(const physics::Collider& body, const physics::Collider& zone,
             const physics::Bounds& zone_bounds) {
  const physics::Bounds shape = body.local_bounds();
  const core::Transform& t = body.transform();
  for (const float along : {-1.0f, 0.0f, 1.0f}) {
    core::Vec3 point = t.transform_point(shape.center + core::Vec3(0.0f, 0.0f, along * shape.extents.z));
    point.y = zone_bounds.center.y;  // heights do not count
    if (zone.contains_point(point)) return true;
  }
  return false;
}

float flat_distance(const core::Vec3& a, const core::Vec3& b) {
  const core::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.z * d.z);
}

// The vehicle's own solid shape, which is what enters a zone.
const physics::Collider* body_of(const core::GameObject& vehicle) {
  for (const physics::Collider* c : vehicle.get_components<physics::Collider>())
    if (!c->is_trigger() && c->is_active_and_enabled()) return c;
  return nullptr;
}

}  // namespace

std::vector<physics::Collider*> ZoneDriver::armed_zones(const vehicle::VehicleController& vehicle,
                                                        const AutopilotScene& scene) {
  const core::GameObject& car = vehicle.game_object();
  std::vector<std::string_view> zone_tags;  // what the steps on the vehicle wait for
  std::vector<physics::Collider*> zones;
  for (const core::Ref<game::MissionStep>& ref : scene.steps) {
    const game::MissionStep* step = ref.get();
    if (!step) continue;
    if (step->on_vehicle()) {
      if (&step->game_object() == &car) zone_tags.push_back(step->fire_tag());
      continue;
    }
    if (!step->game_object().active_in_hierarchy() || !car.compare_tag(step->fire_tag())) continue;
    // A part of the vehicle itself (a drill, a blade) is never somewhere to drive to.
    if (step->transform().is_child_of(car.transform())) continue;
    auto* zone = step->game_object().get_component<physics::Collider>();
    if (armed(zone) && std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.push_back(zone);
  }
  if (zone_tags.empty()) return zones;
  for (const core::Ref<physics::Collider>& ref : scene.tagged_zones) {
    physics::Collider* zone = ref.get();
    if (!armed(zone)) continue;
    const core::GameObject& object = zone->game_object();
    const bool wanted = std::any_of(zone_tags.begin(), zone_tags.end(),
                                    [&](std::string_view tag) { return object.compare_tag(tag); });
    if (wanted && std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.push_back(zone);
  }
  return zones;
}

physics::Collider* ZoneDriver::choose(const vehicle::VehicleController& vehicle,
                                      const std::vector<const Zone*>& zones) {
  physics::Collider* current = target_.get();
  const auto is_current = [&](const Zone* z) { return z->collider.get() == current; };
  if (current && !entered_.contains(current->id()) && std::any_of(zones.begin(), zones.end(), is_current))
    return current;
  const core::Vec3 here = vehicle.transform().position();
  physics::Collider* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Zone* zone : zones) {
    if (entered_.contains(zone->collider->id())) continue;
    const float d = flat_distance(here, zone->bounds.center);
    if (d < best) {
      best = d;
      nearest = zone->collider.get();
    }
  }
  return nearest;
}

void ZoneDriver::look(const vehicle::VehicleController& vehicle, const AutopilotScene& scene) {
  if (bounds_generation_ != scene.generation) {
    bounds_.clear();
    bounds_generation_ = scene.generation;
  }
  zones_.clear();
  // A zone that has gone off since the vehicle was in it has fired; when the level shows it again
  // it is somewhere to go again.
  std::erase_if(entered_, [](const auto& entry) { return !armed(entry.second.get()); });
  for (physics::Collider* zone : armed_zones(vehicle, scene)) {
    // Zones stay where the level put them: their bounds are taken once per set of trees.
    auto it = bounds_.find(zone->id());
    if (it == bounds_.end()) it = bounds_.emplace(zone->id(), zone->bounds()).first;
    zones_.push_back({zone, it->second});
  }
}

void ZoneDriver::drive(const vehicle::VehicleController& vehicle, input::InputFrame& frame, float dt) {
  // A level that swaps vehicles hands the driving to the one now active: it starts afresh from
  // where that one stands, with the zones already done still done.
  if (&vehicle != driven_.get()) {
    if (driven_) {
      core::log_info(
          core::format("[AUTOPILOT] drive: now driving {0}", core::object_path(vehicle.game_object())));
      target_ = nullptr;
      helper_.reset();
    }
    driven_ = &vehicle;
  }
  // A zone disarmed since the last look is no longer driven to; one armed since waits for the next.
  std::vector<const Zone*> zones;
  for (const Zone& zone : zones_)
    if (armed(zone.collider.get())) zones.push_back(&zone);
  if (const physics::Collider* body = body_of(vehicle.game_object())) {
    for (const Zone* zone : zones)
      if (reached(*body, *zone->collider, zone->bounds))
        entered_.try_emplace(zone->collider->id(), zone->collider);
  }
  physics::Collider* chosen = choose(vehicle, zones);
  if (!chosen) {
    target_ = nullptr;
    vehicle::DrivingHelper::press({.brake = 1.0f, .handbrake = 1.0f}, frame);
    return;
  }
  if (chosen != target_.get()) {
    target_ = chosen;
    helper_.reset();
    core::log_info(
        core::format("[AUTOPILOT] drive: heading for {0}", core::object_path(chosen->game_object())));
  }
  const physics::Bounds bounds = (*std::find_if(zones.begin(), zones.end(), [&](const Zone* z) {
                                   return z->collider.get() == chosen;
                                 }))->bounds;
  vehicle::DriveTarget target;
  target.point = bounds.center;
  target.box = bounds;
  vehicle::DrivingHelper::press(helper_.drive(vehicle, target, dt), frame);
}

void ZoneDriver::reset() {
  bounds_.clear();
  zones_.clear();
  entered_.clear();
  target_ = nullptr;
  driven_ = nullptr;
  helper_.reset();
}

}  // namespace sitework::host

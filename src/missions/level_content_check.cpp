#include "missions/level_content_check.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "missions/mission_step.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

namespace {

// Zones that a step on the vehicle fires on, by their tag: the step, and the child it reads from
// them (if any) with the field it reads it into.
struct VehicleSideZone {
  std::string_view tag;
  std::string_view step;
  std::optional<std::size_t> child;
  std::string_view field;
};

constexpr VehicleSideZone kVehicleSideZones[] = {
    {"ParkPoint2", "parkingpoint", 0, "parkingpoint.Cube"},
    {"Trash", "TrashTruckManager", 1, "TrashTruckManager.Transform_Cube"},
    {"loading", "TruckLoading", std::nullopt, {}},
};

// The vehicle fires on a zone through the zone's own trigger.
bool has_trigger(const core::GameObject& zone) {
  for (const auto* collider : zone.get_components<physics::Collider>())
    if (collider->is_trigger()) return true;
  return false;
}

// The trees already looked over; object ids are never reused, so nothing needs clearing.
class CheckedTrees : public core::Service {
 public:
  explicit CheckedTrees(core::Engine&) {}
  bool first_time(const core::GameObject& root) { return checked_.insert(root.id()).second; }

 private:
  std::unordered_set<std::uint64_t> checked_;
};

void check_zones(const core::GameObject& object) {
  for (const VehicleSideZone& zone : kVehicleSideZones) {
    if (!object.compare_tag(zone.tag)) continue;
    if (zone.child && object.child_count() <= *zone.child)
      scene::report_content_problem(
          object, std::string(zone.field),
          core::format("the \"{0}\" zone has no child {1} (its pose marker)", zone.tag, *zone.child));
    if (!has_trigger(object))
      scene::report_content_problem(object, std::string(zone.step),
                                    core::format("the \"{0}\" zone has no trigger collider", zone.tag));
  }
  for (const auto& child : object.children()) check_zones(*child);
}

}  // namespace

void check_level_content(core::GameObject& object) {
  core::GameObject& root = object.root();
  if (!core::Engine::current().service<CheckedTrees>().first_time(root)) return;
  for (const MissionStep* step : root.get_components_in_children<MissionStep>(true)) step->check_content();
  check_zones(root);
}

}  // namespace sitework::game

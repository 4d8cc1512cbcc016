/*
 * Samples the car's position on each update and appends a point once enough distance has been
 * covered since the last one.
 */
#include "roadclean/path_generator.hpp"

#include <glm/geometric.hpp>

#include "platform/core/transform.hpp"
#include "roadclean/scene_instance.hpp"

namespace sitework::roadclean {

bool measure_travel(core::Vec3& last_position, float& travelled, const core::Vec3& position, float rate) {
  travelled += glm::distance(last_position, position);
  last_position = position;
  if (travelled < rate) return false;
  // With rate 0.5 and steps of 0.3, the second step reaches 0.6, returns true and drops the extra
  // 0.1.
  travelled = 0.0f;
  return true;
}

void PathGenerator::bind(core::ClassBuilder<PathGenerator>& c) {
  c.field("spawnRate", &PathGenerator::spawnRate)
      .field("pathPoints", &PathGenerator::pathPoints)
      .field("distanceTravelled", &PathGenerator::distanceTravelled)
      .field("lastPosition", &PathGenerator::lastPosition);
}

void PathGenerator::on_create() { claim_instance(instance, *this); }

// Without this, the first update would count the way from the field's initial origin to the car as
// driven.
void PathGenerator::on_start() { lastPosition = transform().position(); }

// Also during the drive-off after a win: the freed cars follow the player off the road.
void PathGenerator::on_update() {
  const core::Vec3 position = transform().position();
  if (measure_travel(lastPosition, distanceTravelled, position, spawnRate)) pathPoints.push_back(position);
}

int PathGenerator::GetClosestPoint() const { return static_cast<int>(pathPoints.size()) - 1; }

}  // namespace sitework::roadclean

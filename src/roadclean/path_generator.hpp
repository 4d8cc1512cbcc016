#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sitework::roadclean {

// Adds the distance from `last_position` to `position` to `travelled` and moves `last_position`
// on; true once `travelled` has reached `rate`, which starts the count again from 0 (the remainder
// is dropped). The path and the trail measure their car's way with it.
bool measure_travel(core::Vec3& last_position, float& travelled, const core::Vec3& position, float rate);

// Records the way the player car drives, one point every spawnRate units, for the freed traffic
// cars to follow. The list only grows: it lives as long as the scene.
class PathGenerator : public core::Component {
 public:
  static inline core::Ref<PathGenerator> instance;

  float spawnRate = 0.5f;
  std::vector<core::Vec3> pathPoints;
  float distanceTravelled = 0.0f;
  core::Vec3 lastPosition{0.0f};

  void on_create() override;
  void on_start() override;
  void on_update() override;

  // The newest point's index, count - 1 (so -1 while nothing is recorded). The cars drive the
  // path from where the player is now, not from where they stand.
  int GetClosestPoint() const;

  static void bind(core::ClassBuilder<PathGenerator>& c);
};

}  // namespace sitework::roadclean

#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace sitework::roadclean {

// The trail of cleared road behind the player car: poolSize pieces, made once at the start, are
// laid in turn at the plough every spawnRate units, the oldest moving up front.
class SnowCleaner : public core::Component {
 public:
  core::Ref<core::GameObject> pathTemplate;
  core::Ref<core::Transform> spawnPoint;
  float spawnRate = 0.5f;
  int poolSize = 100;
  std::vector<core::Ref<core::GameObject>> pool;
  int currentPiece = 0;
  float distanceTravelled = 0.0f;
  core::Vec3 lastPosition{0.0f};

  void on_start() override;
  void on_update() override;

  static void bind(core::ClassBuilder<SnowCleaner>& c);

 private:
  void lay_piece();
};

}  // namespace sitework::roadclean

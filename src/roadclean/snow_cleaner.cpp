/*
 * Lays a trail from a fixed ring of pieces: the start makes them all, each update measures the
 * distance driven, and every time spawnRate is reached the next piece moves to the spawn point.
 * Once all have been used, the oldest is moved again, so the trail has a bounded length.
 */
#include "roadclean/snow_cleaner.hpp"

#include <cstddef>

#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/path_generator.hpp"

namespace sitework::roadclean {

void SnowCleaner::bind(core::ClassBuilder<SnowCleaner>& c) {
  c.field("pathTemplate", &SnowCleaner::pathTemplate)
      .field("spawnPoint", &SnowCleaner::spawnPoint)
      .field("spawnRate", &SnowCleaner::spawnRate)
      .field("poolSize", &SnowCleaner::poolSize)
      .field("pool", &SnowCleaner::pool)
      .field("currentPiece", &SnowCleaner::currentPiece)
      .field("distanceTravelled", &SnowCleaner::distanceTravelled)
      .field("lastPosition", &SnowCleaner::lastPosition);
}

// Every piece the trail will ever show is made here; from now on pieces only move.
void SnowCleaner::on_start() {
  // Created without a parent, so pieces already laid stay put while the car drives on.
  core::Transform& holder = core::GameObject::create("Pool").transform();
  if (poolSize < 1) {
    scene::report_field(*this, "poolSize", "must be at least 1: no trail is laid");
  } else if (core::GameObject* piece = scene::require(pathTemplate, *this, "pathTemplate")) {
    pool.reserve(static_cast<std::size_t>(poolSize));
    for (int i = 0; i < poolSize; ++i) pool.emplace_back(&scene::instantiate(*piece, &holder));
  }
  lastPosition = transform().position();
}

void SnowCleaner::on_update() {
  if (measure_travel(lastPosition, distanceTravelled, transform().position(), spawnRate)) lay_piece();
}

void SnowCleaner::lay_piece() {
  if (pool.empty()) return;  // reported when the pool was made
  const core::Transform* plough = scene::require(spawnPoint, *this, "spawnPoint");
  if (!plough) return;
  // With poolSize 3 the index runs 0, 1, 2, then 3 wraps to 0. The checks also cover a bound
  // currentPiece that starts out of range.
  if (currentPiece < 0 || currentPiece >= poolSize || static_cast<std::size_t>(currentPiece) >= pool.size())
    currentPiece = 0;
  if (core::GameObject* piece =
          scene::require_element(pool, static_cast<std::size_t>(currentPiece), *this, "pool"))
    piece->transform().set_position_and_rotation(plough->position(), plough->rotation());
  // Moves on even if this piece was missing, so one unset entry doesn't hold up the rest.
  ++currentPiece;
}

}  // namespace sitework::roadclean

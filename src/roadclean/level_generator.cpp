#include "roadclean/level_generator.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/core/transform.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/random_pick.hpp"

namespace sitework::roadclean {

namespace {
constexpr float kStep = 8.0f;
constexpr float kSideX = 12.0f;
constexpr float kSnowY = 0.2f;
constexpr int kRoadBeyondFinish = 8;
const core::Vec3 kRoadScale(2.0f, 1.0f, 1.0f);
}  // namespace

void LevelGenerator::bind(core::ClassBuilder<LevelGenerator>& c) {
  c.field("generateOnStart", &LevelGenerator::generateOnStart)
      .field("minLenght", &LevelGenerator::minLenght)
      .field("maxLength", &LevelGenerator::maxLength)
      .field("lengthPerLevel", &LevelGenerator::lengthPerLevel)
      .field("length", &LevelGenerator::length)
      .field("carProbability", &LevelGenerator::carProbability)
      .field("road", &LevelGenerator::road)
      .field("finish", &LevelGenerator::finish)
      .field("corner", &LevelGenerator::corner)
      .field("middle", &LevelGenerator::middle)
      .field("carPlace", &LevelGenerator::carPlace)
      .field("snowMiddle", &LevelGenerator::snowMiddle)
      .field("snowTrans", &LevelGenerator::snowTrans)
      .field("traps", &LevelGenerator::traps);
  c.method("GenerateLevel", &LevelGenerator::GenerateLevel);
}

void LevelGenerator::on_start() {
  if (generateOnStart) GenerateLevel();
}

// Worked in double and bounded before it becomes an int: a huge stored level number (or a huge
// per-level step) used to overflow the conversion instead of giving the longest road.
int LevelGenerator::length_for(int level) const {
  const double steps = std::trunc(static_cast<double>(lengthPerLevel) * level) + minLenght;
  if (!(steps < maxLength)) return maxLength;
  if (steps < 0.0) return 0;
  return static_cast<int>(steps);
}

void LevelGenerator::GenerateLevel() {
  GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager");
  if (!run) return;
  length = length_for(run->currentLevel);

  // A level left in the scene (built by a tool) is replaced, not doubled.
  if (core::GameObject* old = core::GameObject::find("Level")) core::destroy(*old);
  core::Transform& level = core::GameObject::create("Level").transform();

  for (int i = 0; i < length + kRoadBeyondFinish; ++i) {
    if (core::GameObject* piece = place(road, "road", level, {0, 0, kStep * i}, 0))
      piece->transform().set_local_scale(kRoadScale);
  }
  if (core::GameObject* piece = place(finish, "finish", level, {0, 0, kStep * (length - 1)}, 0))
    piece->transform().set_local_scale(kRoadScale);

  place(corner, "corner", level, {-kSideX, 0, kStep}, 0);
  place(corner, "corner", level, {kSideX, 0, kStep}, 90);

  // Every side draws its own number: with carProbability p a side holds a car with chance
  // (p + 1) / 100, so even 0 gives one in a hundred.
  for (int i = 3; i <= length - 4; ++i) {
    for (const float side : {-1.0f, 1.0f}) {
      const bool car = core::Random::range(0, 100) <= carProbability;
      place(car ? carPlace : middle, car ? "carPlace" : "middle", level, {side * kSideX, 0, kStep * i},
            side < 0 ? 0.0f : 180.0f);
    }
  }

  place(corner, "corner", level, {-kSideX, 0, kStep * (length - 2)}, -90);
  place(corner, "corner", level, {kSideX, 0, kStep * (length - 2)}, 180);

  place(snowTrans, "snowTrans", level, {0, kSnowY, kStep}, 0);
  for (int i = 1; i <= length / 2 - 2; ++i)
    place(snowMiddle, "snowMiddle", level, {0, kSnowY, 2 * kStep * i}, 0);
  place(snowTrans, "snowTrans", level, {0, kSnowY, 2 * kStep * (length / 2 - 1) - kStep}, 0);

  for (int i = 1; i <= length / 4 - 1; ++i) {
    core::GameObject* trap = pick_random(traps, *this, "traps");
    if (!trap) {
      if (traps.empty()) break;  // reported once; no trap can be placed on this road
      continue;
    }
    scene::instantiate(*trap, {0, 0, 4 * kStep * i}, core::Quat(1, 0, 0, 0), &level);
  }
}

core::GameObject* LevelGenerator::place(const core::Ref<core::GameObject>& piece, const char* field,
                                        core::Transform& level, const core::Vec3& position,
                                        float yaw_degrees) {
  core::GameObject* source = scene::require(piece, *this, field);
  if (!source) return nullptr;
  return &scene::instantiate(*source, position, core::euler_to_quat(core::Vec3(0, yaw_degrees, 0)), &level);
}

}  // namespace sitework::roadclean

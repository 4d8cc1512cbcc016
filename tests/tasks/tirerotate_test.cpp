#include "tasks/tirerotate.hpp"

#include <gtest/gtest.h>

#include "game/registration.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace sitework::game {
namespace {

// A wheel turns about its own axle, whatever way its vehicle faces, at Tirespeed degrees per
// second of game time; disabled, or with time stopped, it stands.
TEST(Tirerotate, TurnsAboutItsOwnAxleByTirespeedPerSecondOfGameTime) {
  register_all_classes();
  core::Engine engine;
  core::GameObject& truck = core::GameObject::create("Truck");
  truck.transform().set_euler_angles({0, 90, 0});
  core::GameObject& wheel = core::GameObject::create("Wheel", &truck.transform());
  auto& spin = wheel.add_component<tirerotate>([](tirerotate& t) { t.Tirespeed = 90.0f; });
  const auto turned_by = [&](float degrees) {
    const core::Quat expected = core::angle_axis(degrees, {1, 0, 0});
    return std::abs(glm::dot(wheel.transform().local_rotation(), expected)) > 0.99999f;
  };

  engine.run_frames(50, 20'000);  // one second
  EXPECT_TRUE(turned_by(90.0f));
  core::Time::setTimeScale(0.0f);
  engine.run_frames(50, 20'000);
  EXPECT_TRUE(turned_by(90.0f));
  core::Time::setTimeScale(1.0f);
  spin.set_enabled(false);
  engine.run_frames(50, 20'000);
  EXPECT_TRUE(turned_by(90.0f));
  spin.set_enabled(true);
  engine.run_frames(25, 20'000);
  EXPECT_TRUE(turned_by(135.0f));
}

}  // namespace
}  // namespace sitework::game

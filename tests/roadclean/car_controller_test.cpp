#include <gtest/gtest.h>

#include <cmath>

#include "game/registration.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/particle_system.hpp"
#include "roadclean/car_controller.hpp"

namespace sitework::roadclean {
namespace {

constexpr std::int64_t kFrameUs = 20'000;

float yaw_of(const core::Transform& t) {
  const core::Vec3 f = t.forward();
  return std::atan2(f.x, f.z) * core::kRadToDeg;
}

// A car on its own, in the plane of the road. Its controller is switched off so that the test
// runs its physics step by hand, one at a time, between which nothing else moves the body.
class Car : public ::testing::Test {
 protected:
  Car() {
    game::register_all_classes();
    core::GameObject& object = core::GameObject::create("Player");
    object.set_tag("Player");
    object.transform().set_position({0, 0.75f, 0});
    body = &object.add_component<physics::Rigidbody>();
    body->set_use_gravity(false);
    object.add_component<physics::BoxCollider>().set_size({2, 1.5f, 4});
    crash = &core::GameObject::create("Crash", &object.transform()).add_component<render::ParticleSystem>();
    gas = &core::GameObject::create("Gas", &object.transform()).add_component<render::ParticleSystem>();
    car = &object.add_component<CarController>([&](CarController& c) {
      c.crashSmoke = crash;
      c.gasSmoke = gas;
    });
    car->set_enabled(false);
  }

  // The eased axis needs a few frames to reach a held value.
  void hold_steering(float h) {
    engine.service<input::InputService>().hold_axis("Horizontal", h);
    engine.run_frames(30, kFrameUs);
    ASSERT_FLOAT_EQ(input::TouchInput::axis("Horizontal"), h);
  }
  void physics_step(int times = 1) {
    for (int i = 0; i < times; ++i) car->on_fixed_update();
  }
  core::Transform& pose() { return car->transform(); }

  core::Engine engine{core::EngineSettings{kFrameUs, 1}};
  physics::Rigidbody* body = nullptr;
  render::ParticleSystem* crash = nullptr;
  render::ParticleSystem* gas = nullptr;
  CarController* car = nullptr;
};

// One step with every rule in play: steering past the limit, the drive-off easing, a position off
// the road. Each value below comes out differently if two of the six steps swap places.
TEST_F(Car, PhysicsStepRunsItsSixStepsInOrder) {
  hold_steering(0.5f);
  car->speed = 10;
  car->rotOffset = {0, 88, 0};
  car->fakeMovement = true;
  pose().set_position({10, 0.75f, 20});

  physics_step();

  // Steered to 93, held at 90 (steps 1, 2), then eased toward 0 after the rotation used it (6).
  EXPECT_NEAR(car->rotOffset.y, 85.5f, 1e-4f);
  // A fifth of the way from straight ahead toward 90 degrees (3): 17.09 degrees.
  const float blended =
      2.0f * std::atan(0.2f * std::sin(glm::radians(45.0f)) / (0.8f + 0.2f * std::cos(glm::radians(45.0f)))) *
      core::kRadToDeg;
  EXPECT_NEAR(yaw_of(pose()), blended, 1e-3f);
  // The velocity takes the new heading (4): three tenths of the way to 10 units along it.
  const core::Vec3 v = body->velocity();
  EXPECT_NEAR(glm::length(v), 3.0f, 1e-4f);
  EXPECT_NEAR(std::atan2(v.x, v.z) * core::kRadToDeg, blended, 1e-3f);
  // Held to the road at 6 (5), then drawn 5 % toward the centre line (6); y and z stay.
  EXPECT_NEAR(pose().position().x, 5.7f, 1e-4f);
  EXPECT_FLOAT_EQ(pose().position().y, 0.75f);
  EXPECT_FLOAT_EQ(pose().position().z, 20.0f);
}

TEST_F(Car, FullSteeringHoldsTheYawTargetAtNinetyAndTheCarOnTheRoad) {
  struct Row {
    float held;
    float x;
    float yaw_after;
    float x_after;
  };
  for (const Row& row :
       {Row{1, 8, 90, 6}, Row{-1, -9, -90, -6}, Row{0.25f, 3, 90, 3}, Row{0, -5.5f, 0, -5.5f}}) {
    SCOPED_TRACE(row.held);
    hold_steering(row.held);
    car->rotOffset = {};
    pose().set_rotation(core::Quat(1, 0, 0, 0));
    pose().set_position({row.x, 0.75f, 0});
    physics_step(60);
    EXPECT_FLOAT_EQ(car->rotOffset.y, row.yaw_after);
    EXPECT_FLOAT_EQ(pose().position().x, row.x_after);
  }
}

// Letting go keeps the heading: the target does not spring back to straight ahead.
TEST_F(Car, ReleasingTheInputKeepsTheYawTarget) {
  hold_steering(0.3f);
  physics_step(10);
  hold_steering(0);
  physics_step(10);
  EXPECT_NEAR(car->rotOffset.y, 30.0f, 1e-4f);
}

TEST_F(Car, StoppingEasesDownFromTenAndTurnsKinematicAtThe91stStep) {
  car->set_enabled(true);
  car->speed = 10;
  car->finished = true;
  engine.run_frames(90, kFrameUs);
  EXPECT_FALSE(body->is_kinematic());
  EXPECT_LE(car->speed, 0.1f);
  EXPECT_GT(car->speed, 0.09f);
  engine.run_frames(1, kFrameUs);
  EXPECT_TRUE(body->is_kinematic());
  // And it stays so, with the speed left where it was.
  const float speed = car->speed;
  engine.run_frames(5, kFrameUs);
  EXPECT_TRUE(body->is_kinematic());
  EXPECT_FLOAT_EQ(car->speed, speed);
}

TEST_F(Car, KinematicOnlyOnceTheSpeedIsAtMostOneTenth) {
  struct Row {
    float speed;
    bool kinematic;
    float speed_after;
  };
  for (const Row& row : {Row{0.1f, true, 0.1f}, Row{0.11f, false, 0.1045f}, Row{0, true, 0}}) {
    SCOPED_TRACE(row.speed);
    body->set_is_kinematic(false);
    car->finished = true;
    car->speed = row.speed;
    physics_step();
    EXPECT_EQ(body->is_kinematic(), row.kinematic);
    EXPECT_NEAR(car->speed, row.speed_after, 1e-6f);
  }
}

// A finished car does not steer, whatever is held.
TEST_F(Car, AFinishedCarIgnoresTheSteering) {
  hold_steering(1);
  car->finished = true;
  car->speed = 5;
  car->rotOffset = {0, 12, 0};
  physics_step(3);
  EXPECT_FLOAT_EQ(car->rotOffset.y, 12);
}

TEST_F(Car, SecondChanceStandsTheCarCentredEightUnitsOnFacingAhead) {
  pose().set_position({3.5f, 0.75f, 40});
  pose().set_euler_angles({0, 30, 0});
  car->rotOffset = {2, 30, -1};
  car->finished = true;
  car->speed = 0;
  body->set_is_kinematic(true);
  crash->play();
  gas->stop();

  car->ResetCar();

  EXPECT_EQ(pose().position(), core::Vec3(0, 0.75f, 48));
  EXPECT_NEAR(std::abs(glm::dot(pose().rotation(), core::Quat(1, 0, 0, 0))), 1.0f, 1e-6f);
  EXPECT_EQ(car->rotOffset, core::Vec3(2, 0, -1));
  EXPECT_FALSE(car->finished);
  EXPECT_FALSE(body->is_kinematic());
  EXPECT_FLOAT_EQ(car->speed, 10);
  EXPECT_TRUE(crash->is_stopped());
  EXPECT_TRUE(gas->is_playing());
}

}  // namespace
}  // namespace sitework::roadclean

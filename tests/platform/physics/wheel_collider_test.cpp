/*
 * Drives a four-wheeled car on flat ground to check suspension, slip, braking, steering and
 * extreme torques. The fixture lets the car settle on its springs first, so a test starts from
 * rest with the wheels loaded. Tests then set torques or steering, step, and read the ground hit
 * of a wheel or the motion of the body. Torque and steering values stay in force until they are
 * changed.
 */
#include "platform/physics/wheel_collider.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/physics_scene.hpp"

namespace sitework::physics {
namespace {

using testing::kStepUs;

class Wheels : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::register_classes();
    testing::ground();
    car = &core::GameObject::create("Car");
    car->transform().set_position({0, 0.6f, 0});
    auto& hull = car->add_component<BoxCollider>();
    hull.set_center({0, 0.6f, 0});
    hull.set_size({1.8f, 0.5f, 4});
    // Added directly and not through the body() helper, which would switch gravity off; the car
    // needs its weight to press the wheels onto the ground.
    rb = &car->add_component<Rigidbody>();
    rb->set_mass(1000);
    // The order matters to the steering test: indices 0 and 1 are the front pair at z = 1.4,
    // indices 2 and 3 the rear pair.
    for (const core::Vec3& at : {core::Vec3(-0.8f, 0, 1.4f), core::Vec3(0.8f, 0, 1.4f),
                                 core::Vec3(-0.8f, 0, -1.4f), core::Vec3(0.8f, 0, -1.4f)}) {
      core::GameObject& w = core::GameObject::create("Wheel", &car->transform());
      w.transform().set_local_position(at);
      auto& wheel = w.add_component<WheelCollider>();
      wheel.set_radius(0.35f);
      wheels.push_back(&wheel);
    }
    step(100);  // settle on the springs
  }

  void step(int frames = 1) { engine.run_frames(frames, kStepUs); }
  void set_all(float motor, float brake) {
    for (WheelCollider* w : wheels) {
      w->set_motor_torque(motor);
      w->set_brake_torque(brake);
    }
  }
  // Signed speed along the car's own heading, so rolling backwards gives a negative value and
  // sideways sliding does not count.
  float forward_speed() const { return glm::dot(rb->velocity(), car->transform().forward()); }

  core::Engine engine;
  core::GameObject* car = nullptr;
  Rigidbody* rb = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, RestOnTheSpringsAtTheTargetPoint) {
  // Target 0.5 of 0.3 m travel: the wheel tops stand radius + 0.15 above the ground.
  EXPECT_NEAR(car->transform().position().y, 0.35f + 0.15f, 0.01f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.01f);
  for (WheelCollider* w : wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->get_ground_hit(hit));
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // The weight is shared by four wheels: 1000 * 9.81 / 4 is about 2452 N. The wide margin allows
    // for some remaining spring movement.
    EXPECT_NEAR(hit.force, 1000 * 9.81f / 4, 150.0f);
    EXPECT_EQ(hit.collider->game_object().name(), "Ground");
    EXPECT_NEAR(hit.forward_slip, 0.0f, 0.01f);
  }
}

TEST_F(Wheels, SlipIsPositiveUnderDriveAndNegativeUnderBrake) {
  set_all(2000, 0);
  step(5);
  for (WheelCollider* w : wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->get_ground_hit(hit));
    EXPECT_GT(hit.forward_slip, 0.0f);
    EXPECT_GT(w->rpm(), 0.0f);
  }
  step(100);
  EXPECT_GT(forward_speed(), 5.0f);

  set_all(0, 1500);
  // Slip is read after only two steps, while the car is still rolling; once it has stopped there
  // would be no negative slip to see.
  step(2);
  for (WheelCollider* w : wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->get_ground_hit(hit));
    EXPECT_LT(hit.forward_slip, 0.0f);
  }
  // The brakes must bring the car to rest and hold it there, without driving it backwards.
  step(300);
  EXPECT_NEAR(forward_speed(), 0.0f, 0.05f);
}

TEST_F(Wheels, LargestTorquesLockOrSpinWithoutInfinityOrNaN) {
  set_all(0, 0);
  rb->set_velocity({0, 0, 8});
  step();
  set_all(0, std::numeric_limits<float>::max());
  // Stopping from 8 m/s within 60 steps (1.2 s) takes at least 6.6 m/s² on average, so the brakes
  // have to grip hard as well as keep the numbers finite.
  step(60);
  EXPECT_NEAR(forward_speed(), 0.0f, 0.05f);
  for (WheelCollider* w : wheels) {
    WheelHit hit;
    w->get_ground_hit(hit);
    EXPECT_TRUE(std::isfinite(hit.forward_slip));
    EXPECT_TRUE(std::isfinite(w->rpm()));
  }
  // Goes straight from locked wheels to the largest drive torque. The wheels may spin, but the
  // tyres must still push the car forward.
  set_all(std::numeric_limits<float>::max(), 0);
  step(20);
  EXPECT_TRUE(core::is_finite(rb->velocity()));
  EXPECT_TRUE(core::is_finite(car->transform().position()));
  EXPECT_GT(forward_speed(), 1.0f);
}

TEST_F(Wheels, InTheAirThereIsNoGroundHit) {
  car->transform().set_position({0, 20, 0});
  rb->set_velocity({0, 0, 0});
  step();
  for (WheelCollider* w : wheels) {
    WheelHit hit;
    // Starts with a normal that is not zero, so the check below proves that a miss clears the
    // result instead of leaving old data in it.
    hit.normal = {1, 1, 1};
    EXPECT_FALSE(w->get_ground_hit(hit));
    EXPECT_EQ(hit.normal, core::Vec3(0.0f));
    EXPECT_FALSE(w->is_grounded());
    // Hanging at full length under the wheel's place.
    core::Vec3 position;
    core::Quat rotation;
    w->get_world_pose(position, rotation);
    // Compared with the wheel's current height, so the small fall during the step cancels out. The
    // 0.3 is the full suspension travel.
    EXPECT_NEAR(position.y, w->transform().position().y - 0.3f, 1e-3f);
  }
}

TEST_F(Wheels, SteeringRightTurnsTheCarRight) {
  set_all(1500, 0);
  // Only the front pair is steered, while the drive torque goes to all four wheels.
  wheels[0]->set_steer_angle(20);
  wheels[1]->set_steer_angle(20);
  step(40);
  const core::Vec3 forward = car->transform().forward();
  // On level ground this component is the sine of the yaw, so 0.2 stands for a turn of about 11.5
  // degrees within 0.8 s.
  EXPECT_GT(forward.x, 0.2f);  // positive yaw turns +z toward +x
  EXPECT_GT(rb->angular_velocity().y, 0.1f);
  EXPECT_GT(car->transform().position().x, 0.5f);
}

}  // namespace
}  // namespace sitework::physics

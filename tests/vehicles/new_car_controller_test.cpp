// The car driven straight on its wheel colliders: the torques, brakes and steering angles each
// input gives, the top speed, the gears, and the inputs of its user control.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "missions/parts_scene.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "vehicles/new_car_controller.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// The three values and the shares used below (100, 200 and 450) all differ, so a torque taken from
// the wrong setting fails the comparison.
constexpr float kFull = 400.0f;
constexpr float kReverse = 150.0f;
constexpr float kBrake = 900.0f;

class WheelCar : public PartsScene {
 protected:
  // The number of wheels built and the number the controller is told to count are separate, so a
  // test can have wheels that exist but are not counted.
  NewCarController& build(int wheels, int counted, CarDriveType drive = CarDriveType::FourWheelDrive,
                          CarSteerType steer = CarSteerType::FrontSteerWheels) {
    GameObject& body = thing("Wheel_Car", {0, 0.6f, 60});
    body.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_mass(1200); });
    body.add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
      b.set_center({0, 0.5f, 0});
      b.set_size({1.8f, 0.8f, 4.0f});
    });
    std::vector<core::Ref<physics::WheelCollider>> colliders;
    std::vector<core::Ref<GameObject>> meshes;
    for (int i = 0; i < wheels; ++i) {
      // Even wheels go left and odd ones right, in pairs 1.2 apart from front to back: z 1.4, 0.2
      // and -1.0. Whole-number division by 2 gives both wheels of a pair the same z.
      const float x = i % 2 == 0 ? -0.8f : 0.8f;
      const float z = 1.4f - 1.2f * static_cast<float>(i / 2);
      GameObject& w = GameObject::create("Wheel" + std::to_string(i), &body.transform());
      w.transform().set_local_position({x, 0.3f, z});
      colliders.emplace_back(w.add_component<physics::WheelCollider>());
      // The meshes start 50 metres off to the side, so one that follows its wheel is easily told
      // from one left alone.
      meshes.emplace_back(thing("Mesh" + std::to_string(i), {50, 0, 0}));
    }
    return body.add_component<NewCarController>([&](NewCarController& c) {
      c.colWheels = counted;
      c.m_CarDriveType = drive;
      c.m_CarSteerType = steer;
      c.m_WheelColliders = colliders;
      c.m_WheelMeshes = meshes;
      c.m_MaximumSteerAngle = 30.0f;
      c.m_FullTorqueOverAllWheels = kFull;
      c.m_ReverseTorque = kReverse;
      c.m_BrakeTorque = kBrake;
      c.m_SlipLimit = 0.3f;
    });
  }
  static physics::WheelCollider& wheel(NewCarController& car, int i) {
    return *car.m_WheelColliders[static_cast<std::size_t>(i)];
  }
  // The torques come in wheel order, uncounted wheels included, so a whole row can be compared at
  // once.
  static std::vector<float> motor(NewCarController& car) {
    std::vector<float> out;
    for (const auto& w : car.m_WheelColliders) out.push_back(w->motor_torque());
    return out;
  }
  static std::vector<float> brakes(NewCarController& car) {
    std::vector<float> out;
    for (const auto& w : car.m_WheelColliders) out.push_back(w->brake_torque());
    return out;
  }
  static physics::Rigidbody& body(NewCarController& car) {
    return *car.game_object().get_component<physics::Rigidbody>();
  }
};

// Four-wheel drive gives each counted wheel a quarter of the full torque, 100 of 400, whatever the
// count: six wheels get 600 between them. Front and rear drive give 200 to each wheel of one pair
// and do not depend on the count.
TEST_F(WheelCar, TheDriveReachesTheWheelsItsTypeAndCountSay) {
  struct Row {
    int wheels, counted;
    CarDriveType drive;
    std::vector<float> torque;
  };
  const float q = kFull / 4.0f;
  const float h = kFull / 2.0f;
  const Row rows[] = {
      {4, 0, CarDriveType::FourWheelDrive, {0, 0, 0, 0}},  // nothing counted: no four-wheel drive
      {4, 0, CarDriveType::FrontWheelDrive, {h, h, 0, 0}},
      {4, 0, CarDriveType::RearWheelDrive, {0, 0, h, h}},
      {4, 4, CarDriveType::FourWheelDrive, {q, q, q, q}},
      {6, 6, CarDriveType::FourWheelDrive, {q, q, q, q, q, q}},  // a quarter each, six times
  };
  int n = 0;
  for (const Row& r : rows) {
    NewCarController& car = build(r.wheels, r.counted, r.drive);
    // The cars of earlier rows stay in the scene, so each gets its own name and a place 10 metres
    // from the last. The count is raised here first, which puts the first car at x 10.
    car.game_object().set_name("Car_" + std::to_string(n++));
    car.game_object().transform().set_position({n * 10.0f, 0.6f, 60});
    // The controller has to start before Move is called on it directly.
    step();
    car.Move(0, 1, 0, 0);
    EXPECT_EQ(motor(car), r.torque) << r.counted;
    EXPECT_EQ(car.AccelInput(), 1.0f);
    if (r.counted == 0) {
      EXPECT_EQ(car.m_WheelMeshes[0]->transform().position(), core::Vec3(50, 0, 0)) << "no visuals";
    }
    if (r.counted == 6) {
      core::Vec3 at;
      core::Quat turned;
      // The wheel's own pose is the reference, since the suspension may have moved it from where
      // it was built.
      wheel(car, 5).get_world_pose(at, turned);
      EXPECT_EQ(car.m_WheelMeshes[5]->transform().position(), at) << "the sixth wheel's visual follows it";
    }
  }
}

// Five of the six wheels are counted, so the last must get neither drive nor brake. The input of
// -1 gives a BrakeInput of +1, yet at a standstill it becomes reverse torque and the brakes stay
// at 0.
TEST_F(WheelCar, FullReverseBelow5MphDrivesBackwardsOnEveryCountedWheel) {
  NewCarController& car = build(6, 5);
  step();
  car.Move(0, -1, -1, 0);
  EXPECT_EQ(brakes(car), (std::vector<float>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(motor(car), (std::vector<float>{-kReverse, -kReverse, -kReverse, -kReverse, -kReverse, 0}));
  EXPECT_EQ(car.BrakeInput(), 1.0f);

  body(car).set_velocity(car.transform().forward() * 10.0f);  // 22 mph ahead: the foot brake brakes
  car.Move(0, -0.5f, -0.5f, 0);
  // Half the pedal gives 450 of 900. Wheels 2 and 3 are the rear pair even with a third pair
  // behind them, wheel 4 is braked as a counted extra, and wheel 5 is not counted.
  EXPECT_EQ(brakes(car), (std::vector<float>{kBrake / 2, kBrake / 2, 0, 0, kBrake / 2, 0}))
      << "the rear pair's brake is the handbrake's, and it is off";
}

// No physics step runs between the two Move calls, so the second must clear the lock by itself.
TEST_F(WheelCar, TheHandbrakeLocksTheRearPairAndLettingGoFreesItInTheSameStep) {
  NewCarController& car = build(4, 4);
  step();
  car.Move(0, 0, 0, 1);
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(brakes(car), (std::vector<float>{0, 0, largest, largest}));
  car.Move(0, 0, 0, 0);
  EXPECT_EQ(brakes(car), (std::vector<float>{0, 0, 0, 0}));

  // The largest brake torque, held while the car runs on the ground: nothing goes out of range.
  body(car).set_velocity(car.transform().forward() * 20.0f);
  // Full drive and handbrake together from 20 m/s for one second, with the largest finite float as
  // brake torque. Any product of it in the wheel sums could overflow to infinity and spread into
  // the slip, the speed and the position.
  for (int i = 0; i < 50; ++i) {
    car.Move(0, 1, 0, 1);
    engine_.step(20'000);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(std::isfinite(wheel(car, i).rpm())) << i;
    physics::WheelHit hit;
    wheel(car, i).get_ground_hit(hit);
    EXPECT_TRUE(std::isfinite(hit.forward_slip)) << i;
  }
  EXPECT_TRUE(core::is_finite(body(car).velocity()));
  EXPECT_TRUE(core::is_finite(car.transform().position()));
}

// The default top speed of 200 is 55.6 m/s when read as km/h and 89.4 m/s as mph. Starting at 150
// m/s exceeds both, so one Move must cut the speed down. CurrentSpeed is in mph either way, about
// 124 for the km/h row.
TEST_F(WheelCar, TheTopSpeedHoldsInItsUnitWhileTheSpeedReadsInMph) {
  struct Row {
    SpeedType unit;
    float metres_per_second;
  };
  for (const Row r : {Row{SpeedType::KPH, 200.0f / 3.6f}, Row{SpeedType::MPH, 200.0f / 2.23693629f}}) {
    NewCarController& car = build(4, 4);
    car.m_SpeedType = r.unit;
    step();
    body(car).set_velocity({0, 0, 150});
    car.Move(0, 0, 0, 0);
    EXPECT_NEAR(glm::length(body(car).velocity()), r.metres_per_second, 1e-3f);
    EXPECT_NEAR(car.CurrentSpeed(), r.metres_per_second * 2.23693629f, 1e-2f);
    // The next row builds its car at the same place under the same name, so the old one is removed
    // and a step passes first.
    core::destroy(car.game_object());
    step();
  }
}

// Half the steering input of a 30 degree maximum gives 15. The rear wheels take the same sign as
// the front ones, not the opposite.
TEST_F(WheelCar, EachSteeringTypeTurnsItsWheelsTheSameWay) {
  struct Row {
    CarSteerType steer;
    std::vector<float> angles;
  };
  const Row rows[] = {{CarSteerType::FrontSteerWheels, {15, 15, 0, 0}},
                      {CarSteerType::RearSteerWheels, {0, 0, 15, 15}},
                      {CarSteerType::FourSteerWheels, {15, 15, 15, 15}}};
  for (const Row& r : rows) {
    NewCarController& car = build(4, 4, CarDriveType::FourWheelDrive, r.steer);
    step();
    car.Move(0.5f, 0, 0, 0);
    std::vector<float> angles;
    for (int i = 0; i < 4; ++i) angles.push_back(wheel(car, i).steer_angle());
    EXPECT_EQ(angles, r.angles);
    EXPECT_EQ(car.CurrentSteerAngle(), 15.0f);
    core::destroy(car.game_object());
    step();
  }
}

// At half the top speed the gear settles in the third of five (bands of a fifth each); counted in
// whole numbers the bands were 0 wide and the gear climbed to the top at any speed.
TEST_F(WheelCar, TheGearFollowsTheSpeedInFifthsOfTheTopSpeed) {
  NewCarController& car = build(4, 4);
  car.m_Topspeed = 100.0f;
  step();
  // The gear changes by at most one per Move, so several calls are needed to settle. 50 mph of 100
  // lies in the band from 40 to 60, which is gear 2 counted from 0. The velocity is set anew each
  // time to hold that speed.
  for (int i = 0; i < 20; ++i) {
    body(car).set_velocity({0, 0, 50.0f / 2.23693629f});
    car.Move(0, 0, 0, 0);
  }
  EXPECT_EQ(car.GearNum(), 2);
  EXPECT_GT(car.Revs(), 0.0f);
  EXPECT_LT(car.Revs(), 1.0f);
  for (int i = 0; i < 20; ++i) {
    // 5 mph lies in the lowest band, below 20, so the gear has to come down both steps to 0.
    body(car).set_velocity({0, 0, 5.0f / 2.23693629f});
    car.Move(0, 0, 0, 0);
  }
  EXPECT_EQ(car.GearNum(), 0) << "down one gear a step";
}

TEST_F(WheelCar, TheUserControlDrivesFromTheSmoothedAxesAndStartsWithTheTractionShare) {
  NewCarController& car = build(4, 4);
  car.m_TractionControl = 0.5f;
  car.game_object().add_component<NewCarUserControl>();
  // With time stopped the components still start, but no physics step can raise the torque before
  // it is read. A traction share of 0.5 holds back half, leaving 200 of 400.
  core::Time::setTimeScale(0.0f);  // started, with no physics step yet
  step();
  EXPECT_EQ(car.CurrentTorque(), kFull / 2) << "the traction share held back at the start";
  core::Time::setTimeScale(1.0f);
  input().hold_axis("Vertical", 1.0f);
  input().hold_axis("Horizontal", -1.0f);
  // After five steps the eased axis must be on its way, above 0 and below 1; the twenty steps that
  // follow bring it to the full value.
  step(5);
  EXPECT_GT(car.AccelInput(), 0.0f);
  EXPECT_LT(car.AccelInput(), 1.0f) << "the axes are eased";
  step(20);
  EXPECT_EQ(car.AccelInput(), 1.0f);
  EXPECT_EQ(car.CurrentSteerAngle(), -30.0f);
  EXPECT_EQ(car.CurrentTorque(), kFull) << "recovered while the wheels held";
  input().release_axis("Vertical");
  input().release_axis("Horizontal");
  // The Jump axis works the handbrake, which shows as the largest brake torque on wheel 2, the
  // first of the rear pair.
  input().hold_axis("Jump", 1.0f);
  step(3);
  EXPECT_EQ(brakes(car)[2], std::numeric_limits<float>::max());
}

// Elements count from 0, so the first one lacking among three wheels is element 3. The error names
// the object and the field, and a later Move must put no torque on the wheels that do exist.
TEST_F(WheelCar, TooFewWheelsAreNamedAndTheCarIsLeftAlone) {
  NewCarController& car = build(3, 3);
  step();
  car.Move(0, 1, 0, 0);
  const auto errors = content_errors();
  EXPECT_NE(
      std::find(
          errors.begin(), errors.end(),
          "scenes/mission.json:Wheel_Car:NewCarController.m_WheelColliders: has no element 3 (3 given)"),
      errors.end());
  EXPECT_EQ(motor(car), (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace sitework::game::testing

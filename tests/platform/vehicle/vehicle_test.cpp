/*
 * Drives box-shaped trucks over a test ground and checks the choice of the player's vehicle, gas,
 * brake and steering, the on-screen controls, the driving helper and the two cameras. Most tests
 * write inputs straight to a VehicleController and step the engine until the motion shows. The
 * controls and helper tests go the longer way: InputService supplies axes or keys, MobileControls
 * writes them into the vehicle, and the next steps move it. Steps have a fixed length, and times
 * are counted at 50 steps to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/vehicle/driving_helper.hpp"
#include "platform/vehicle/mobile_controls.hpp"
#include "platform/vehicle/orbit_camera.hpp"
#include "platform/vehicle/vehicle_camera.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"
#include "platform/vehicle/vehicle_classes.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::vehicle {
namespace {

using physics::testing::kStepUs;

class Vehicles : public ::testing::Test {
 protected:
  void SetUp() override {
    physics::testing::register_classes();
    register_vehicle_classes();
    physics::testing::ground();
  }

  // The hull is 1.5 high and centred at 0.75, so its underside lies at the object's origin. The
  // default position therefore starts the truck 0.02 above height zero.
  VehicleController& truck(const std::string& name, const core::Vec3& at = {0, 0.02f, 0}) {
    core::GameObject& go = core::GameObject::create(name);
    go.transform().set_position(at);
    auto& hull = go.add_component<physics::BoxCollider>();
    hull.set_center({0, 0.75f, 0});
    hull.set_size({2, 1.5f, 4.5f});
    auto& rb = go.add_component<physics::Rigidbody>();
    rb.set_mass(1500);
    rb.set_use_gravity(true);
    return go.add_component<VehicleController>();
  }
  void step(int frames = 1) { engine.run_frames(frames, kStepUs); }
  // Steps the engine until the condition holds and returns the simulated seconds that took, or -1
  // once the limit runs out. A limit of 20 allows 1000 steps. The condition is tested before each
  // step, so one that holds from the start gives 0; callers that expect more than 0 thus also
  // demand that it was not yet true.
  float seconds_to(const std::function<bool()>& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit * 50); ++i) {
      if (done()) return static_cast<float>(i) / 50.0f;
      step();
    }
    return -1.0f;
  }
  VehicleController* active() { return VehicleSceneManager::current().active_player_vehicle(); }

  core::Engine engine;
};

TEST_F(Vehicles, ActivePlayerVehicleIsTheLastEnabledThatMayBeDriven) {
  VehicleController& truck_a = truck("A", {0, 0.02f, 0});
  VehicleController& truck_b = truck("B", {10, 0.02f, 0});
  VehicleController& truck_c = truck("C", {20, 0.02f, 0});
  struct Row {
    const char* act;
    void (*run)(VehicleController& a, VehicleController& b, VehicleController& c);
    const char* expected;
  };
  // The rows share the three trucks and build on each other, so their order matters. By the sixth
  // row, for instance, A is enabled again, C may be driven again, and B, reactivated last, is the
  // one expected.
  const Row rows[] = {
      {"all enabled in order", [](auto&, auto&, auto&) {}, "C"},
      {"C may not be driven", [](auto&, auto&, auto& c) { c.set_can_control(false); }, "B"},
      {"B switched off", [](auto&, auto& b, auto&) { b.game_object().set_active(false); }, "A"},
      {"C may be driven again", [](auto&, auto&, auto& c) { c.set_can_control(true); }, "C"},
      {"A re-enabled comes first",
       [](auto& a, auto&, auto&) {
         a.set_enabled(false);
         a.set_enabled(true);
       },
       "A"},
      {"B back keeps its old place", [](auto&, auto& b, auto&) { b.game_object().set_active(true); }, "B"},
      {"nobody drivable",
       [](auto& a, auto& b, auto& c) {
         a.set_enabled(false);
         b.set_can_control(false);
         c.game_object().set_active(false);
       },
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.act);
    row.run(truck_a, truck_b, truck_c);
    VehicleController* now = active();
    if (!row.expected) {
      EXPECT_EQ(now, nullptr);
    } else {
      // This has to be an ASSERT: the next line dereferences the pointer.
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(now->game_object().name(), row.expected);
    }
  }
}

TEST_F(Vehicles, GasReachesTheMaximumSpeedAndTheBrakeStopsIt) {
  VehicleController& v = truck("Truck");
  v.set_max_speed(30);
  step(10);
  v.set_gas_input(1);
  const float to_top = seconds_to([&] { return v.speed() > 29.0f; }, 20);
  ASSERT_GT(to_top, 0.0f);
  float top = 0;
  // Another 100 steps at full gas catch an overshoot that a single reading at the end would miss.
  for (int i = 0; i < 100; ++i) {
    step();
    top = std::max(top, v.speed());
  }
  EXPECT_LT(top, 30.5f);
  EXPECT_GT(v.speed(), 29.0f);
  EXPECT_EQ(v.direction(), 1);
  EXPECT_GT(v.transform().position().z, 20.0f);  // forward is +z

  v.set_gas_input(0);
  v.set_brake_input(1);
  EXPECT_GT(seconds_to([&] { return v.speed() < 0.1f; }, 10), 0.0f);
  step(25);  // a brake held at a standstill engages reverse and backs off slowly
  EXPECT_EQ(v.direction(), -1);

  // A lowered maximum takes effect at once.
  v.set_brake_input(0);
  v.set_gas_input(1);
  v.set_max_speed(30);
  seconds_to([&] { return v.speed() > 25.0f; }, 20);
  v.set_max_speed(5);
  // Two steps are far too few to coast from above 25 down to 5.5, so the new maximum must cut the
  // speed itself.
  step(2);
  EXPECT_LT(v.speed(), 5.5f);
}

TEST_F(Vehicles, EngineOffOrNoControlMeansNoDrive) {
  VehicleController& v = truck("Truck");
  step(10);
  // The gas stays at 1 for the whole test. Only the engine and the right to drive change, so each
  // stop below happens against a pressed pedal.
  v.set_gas_input(1);
  v.kill_or_start_engine();
  EXPECT_FALSE(v.engine_running());
  step(100);
  EXPECT_LT(v.speed(), 0.1f);
  v.kill_or_start_engine();
  step(100);
  EXPECT_GT(v.speed(), 5.0f);
  v.set_can_control(false);  // not driven: it brakes itself to a stop
  step(150);
  EXPECT_LT(v.speed(), 0.1f);
}

TEST_F(Vehicles, SteeringRightTurnsRight) {
  VehicleController& v = truck("Truck");
  step(10);
  v.set_gas_input(1);
  v.set_steer_input(0.5f);
  step(100);
  EXPECT_GT(v.transform().position().x, 1.0f);
  // Forward is +z, so a sideways part of 0.2 means a heading at least about 11.5 degrees off the
  // starting one.
  EXPECT_GT(v.transform().forward().x, 0.2f);
}

TEST_F(Vehicles, ShownControlsWriteTheInputsAndHiddenOnesLeaveThemAsWritten) {
  VehicleController& v = truck("Truck");
  core::GameObject& canvas = core::GameObject::create("DrivingControls");
  auto& controls = canvas.add_component<MobileControls>();
  auto& input = input::InputService::current();
  input.hold_axis(kGasPedal, 0.75f);
  input.hold_axis(kSteeringWheel, -0.5f);
  // The held axes reach the vehicle only when the controls run, hence one step before reading the
  // inputs.
  step();
  EXPECT_FLOAT_EQ(v.gas_input(), 0.75f);
  EXPECT_FLOAT_EQ(v.steer_input(), -0.5f);

  // The controls must be hidden before the inputs are written by hand; while shown they would
  // write the held axes, 0.75 gas among them, over these values in the next step.
  canvas.set_active(false);
  // What a mission step's input stop writes stays while the controls are hidden.
  v.set_gas_input(0);
  v.set_brake_input(1);
  v.set_handbrake_input(1);
  v.set_speed(0);
  EXPECT_EQ(v.speed(), 0.0f);
  step(5);
  EXPECT_EQ(v.gas_input(), 0.0f);
  EXPECT_EQ(v.brake_input(), 1.0f);
  EXPECT_EQ(v.handbrake_input(), 1.0f);

  // The keyboard layout, once shown again.
  core::LogCapture log;
  controls.set_controller_mode(7);
  EXPECT_TRUE(log.contains("MobileControls on \"DrivingControls\": refused controller mode 7; keeping 0"));
  // The mode is changed while the controls are hidden and is put to use once they are shown again.
  controls.set_controller_mode(1);
  canvas.set_active(true);
  input.hold_key(input::Key::DownArrow);
  step(20);  // the keyboard's axis eases in over a third of a second
  // The down arrow acts as the brake and not as negative gas.
  EXPECT_EQ(v.gas_input(), 0.0f);
  EXPECT_GT(v.brake_input(), 0.9f);
}

TEST_F(Vehicles, DrivingHelperReachesAZoneThirtyMetresAwayAndStopsInIt) {
  struct Row {
    const char* name;
    DriveTarget target;
  };
  // The targets lie about 30 units from the start: 18 and 24 are the sides of a triangle whose
  // long side is exactly 30, and the box at 21 by 21 is 29.7 away. The first three are circles
  // given by a radius, the last a box with the radius left at 0.
  const Row rows[] = {
      {"straight ahead", {{0, 0, 30}, 3.0f, std::nullopt}},
      {"off to the side", {{18, 0, 24}, 3.0f, std::nullopt}},
      {"behind", {{0, 0, -30}, 3.0f, std::nullopt}},
      {"a box zone", {{-21, 0, 21}, 0.0f, physics::Bounds{{-21, 0, 21}, {2, 2, 3}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own engine, so the ground, the truck and the controls are built anew and
    // no earlier truck stands in the way.
    core::Engine local;
    physics::testing::ground();
    VehicleController& v = truck("Truck");
    v.set_max_speed(40);
    core::GameObject::create("DrivingControls").add_component<MobileControls>();
    DriveToTarget driver;
    driver.set_target(row.target);
    input::InputService::current().set_source(&driver);
    float seconds = -1;
    // Gives up after 3000 steps, one simulated minute, and leaves seconds at -1, which fails the
    // first check below.
    for (int i = 0; i < 60 * 50 && seconds < 0; ++i) {
      local.step(kStepUs);
      if (driver.arrived()) seconds = static_cast<float>(i) / 50.0f;
    }
    EXPECT_GT(seconds, 0.0f);
    EXPECT_TRUE(row.target.contains(v.transform().position()));
    EXPECT_LT(v.speed(), 0.5f);
    // The driver is a local of this loop body, so the service must let go of it before the
    // iteration ends or it would keep a dangling pointer.
    input::InputService::current().set_source(nullptr);
  }
}

TEST_F(Vehicles, FollowCameraTakesTheVehiclesDistanceAndOrbitCircles) {
  VehicleController& a = truck("A");
  VehicleController& b = truck("B", {30, 0.02f, 0});
  // Only B carries settings of its own; A has none, and the follow camera falls back to a distance
  // of 8 for it.
  b.game_object().add_component<VehicleCameraSettings>().camera_distance = 20;
  core::GameObject& camera = core::GameObject::create("DrivingCamera");
  auto& follow = camera.add_component<VehicleCamera>();
  auto& orbit = camera.add_component<OrbitCamera>();
  step();
  EXPECT_EQ(follow.followed(), &b);  // no target: the active player vehicle
  follow.set_target(a.game_object());
  step();
  EXPECT_NEAR(camera.transform().position().z, a.transform().position().z - 8.0f, 0.01f);
  follow.set_target(b.game_object());
  step();
  // The height is left out, since the camera distance is measured along the ground here.
  EXPECT_NEAR(glm::length(core::Vec3(camera.transform().position().x - b.transform().position().x, 0,
                                     camera.transform().position().z - b.transform().position().z)),
              20.0f, 0.01f);

  // The orbit is applied after the follow camera here; it circles B at its own distance.
  camera.get_component<VehicleCamera>()->set_enabled(false);
  // The orbit keeps its own radius of 10 and does not take the 20 from B's settings. The follow
  // camera is off by now, so it cannot move the camera as well.
  orbit.set_target(&b.transform());
  step(50);
  const core::Vec3 first = camera.transform().position();
  step(50);
  EXPECT_NE(first, camera.transform().position());
  EXPECT_NEAR(glm::length(core::Vec3(first.x - 30, 0, first.z - b.transform().position().z)), 10.0f, 0.1f);
}

}  // namespace
}  // namespace sitework::vehicle

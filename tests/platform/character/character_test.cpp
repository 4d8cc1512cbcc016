/*
 * Checks that held input axes walk a worker through the physics scene, that a hidden pad or a
 * switched-off controller stops this, and that the camera steers the input and follows the worker.
 * The fixture links worker, controller and touch pad by setting registered fields by name. Tests
 * then hold an axis, run physics-sized frames and compare positions.
 */
#include <gtest/gtest.h>

#include "platform/character/character_classes.hpp"
#include "platform/character/third_person_camera.hpp"
#include "platform/character/third_person_controller.hpp"
#include "platform/character/touch_pad.hpp"
#include "platform/core/field_types.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/physics_scene.hpp"

namespace sitework::character {
namespace {

using physics::testing::kStepUs;

class Walking : public ::testing::Test {
 protected:
  void SetUp() override {
    physics::testing::register_classes();
    register_character_classes();
    physics::testing::ground();
    worker = &core::GameObject::create("Worker");
    worker->set_tag("Player");
    controls = &core::GameObject::create("ThirdPersonController");
    pad_object = &core::GameObject::create("TouchPad");
    auto& pad = pad_object->add_component<TouchPad>();
    // The controller's object stays inactive until both references are set, so the controller
    // first becomes active with a worker and a pad.
    controls->set_active(false);
    controller = &controls->add_component<ThirdPersonController>();
    set_field(*controller, "character", core::Ref<core::GameObject>(worker));
    set_field(*controller, "touch_pad", core::Ref<TouchPad>(&pad));
    controls->set_active(true);
    step(20);  // stand on the ground
  }

  // Looks up the field through the component's runtime type and writes to its address. The cast is
  // unchecked, so V must be exactly the field's declared type, such as core::Ref<TouchPad>, and
  // the name must be registered.
  template <class V>
  static void set_field(core::Component& c, const char* name, V value) {
    const core::ClassInfo* info = core::ClassRegistry::instance().find(std::type_index(typeid(c)));
    *static_cast<V*>(info->find_field(name)->in(c)) = value;
  }
  void step(int frames = 1) { engine.run_frames(frames, kStepUs); }
  core::Vec3 at() const { return worker->transform().position(); }

  core::Engine engine;
  core::GameObject* worker = nullptr;
  core::GameObject* controls = nullptr;
  core::GameObject* pad_object = nullptr;
  ThirdPersonController* controller = nullptr;
  // Members are initialised in declaration order, so the engine already exists when the current
  // input service is asked for.
  input::InputService& in = input::InputService::current();
};

TEST_F(Walking, ThePadWalksTheWorkerIntoATriggerZone) {
  EXPECT_NEAR(at().y, 0.0f, 0.05f);
  // The test adds no Rigidbody itself; the worker has one once the controller has run.
  ASSERT_NE(worker->get_component<physics::Rigidbody>(), nullptr);
  // The zone sits at z = 5, well short of the end of the walk near z = 9, so the worker must both
  // enter and leave it once.
  core::GameObject& zone = physics::testing::box("Zone", {0, 1, 5}, {2, 2, 2}, true);
  auto& log = zone.add_component<physics::testing::ContactLog>();
  in.hold_axis("Vertical", 1.0f);
  step(150);  // three seconds at 3 m/s, less the axis easing in
  EXPECT_NEAR(at().z, 9.0f, 0.5f);
  EXPECT_NEAR(at().x, 0.0f, 0.01f);
  EXPECT_EQ(log.count("trigger_enter Worker"), 1);
  EXPECT_EQ(log.count("trigger_exit Worker"), 1);
  EXPECT_GT(worker->transform().forward().z, 0.99f);  // it faces where it walks
}

TEST_F(Walking, HiddenPadOrSwitchedOffControllerMovesNothing) {
  // The axis stays held through all three phases, so only the pad and the controller decide
  // whether the worker moves.
  in.hold_axis("Vertical", 1.0f);
  pad_object->set_active(false);
  step(50);
  EXPECT_NEAR(at().z, 0.0f, 0.01f);
  pad_object->set_active(true);
  controls->set_active(false);
  step(50);
  EXPECT_NEAR(at().z, 0.0f, 0.01f);
  controls->set_active(true);
  step(50);
  EXPECT_GT(at().z, 2.0f);
}

TEST_F(Walking, APoseSetDirectlySticks) {
  worker->transform().set_position_and_rotation({10, 0, 5}, core::euler_to_quat({0, 90, 0}));
  step(50);
  EXPECT_NEAR(at().x, 10.0f, 0.01f);
  EXPECT_NEAR(at().z, 5.0f, 0.01f);
  EXPECT_NEAR(worker->transform().euler_angles().y, 90.0f, 0.01f);
  // And it walks on from there.
  in.hold_axis("Horizontal", 1.0f);
  step(50);
  // One second at 3 m/s takes x from 10 to about 13, which shows that the walk starts at the new
  // pose.
  EXPECT_NEAR(at().x, 13.0f, 0.3f);
}

TEST_F(Walking, CameraHeadingTurnsTheInputAndTheCameraFollows) {
  core::GameObject& camera = core::GameObject::create("ThirdPersonCam");
  camera.transform().set_euler_angles({20, 90, 0});  // looking along +x
  set_field(*controller, "camera", core::Ref<core::Transform>(&camera.transform()));
  auto& follow = camera.add_component<ThirdPersonCamera>();
  in.hold_axis("Vertical", 1.0f);
  step(50);
  // With a yaw of 90 degrees forward is +x, so the axis that otherwise walks along +z now changes
  // x.
  EXPECT_NEAR(at().x, 3.0f, 0.3f);
  EXPECT_NEAR(at().z, 0.0f, 0.05f);

  // The target is set only after the walk, so the heading chosen by hand held during it. One step
  // then puts the camera 4 behind the worker along that heading and 2 above.
  follow.set_target(&worker->transform());
  step();
  const core::Vec3 c = camera.transform().position();
  EXPECT_NEAR(c.x, at().x - 4.0f, 0.05f);
  EXPECT_NEAR(c.y, at().y + 2.0f, 0.05f);
}

}  // namespace
}  // namespace sitework::character

/*
 * Checks which camera counts as the main one and how world points map to the screen and back.
 * Every test gets a new fixture with its own engine, and SetUp registers the classes before a test
 * adds components to objects. The mapping test sets the screen size on a service of that same
 * engine.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/render_classes.hpp"
#include "platform/render/screen_size.hpp"

namespace sitework::render {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::register_core_classes();
    register_render_classes();
  }
  core::Engine engine;
};

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  core::GameObject& cut = core::GameObject::create("Cut_Scene_Camera");
  cut.add_component<Camera>();
  core::GameObject& driving = core::GameObject::create("DrivingCamera");
  driving.set_tag("MainCamera");
  Camera& driving_camera = driving.add_component<Camera>();
  core::GameObject& second = core::GameObject::create("Overview");
  second.set_tag("MainCamera");
  Camera& overview = second.add_component<Camera>();

  EXPECT_EQ(Camera::main(), &driving_camera);
  // Switching off the object is enough to take its camera out of the choice, so the next tagged
  // one takes over.
  driving.set_active(false);
  EXPECT_EQ(Camera::main(), &overview);
  overview.set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Only the untagged cut-scene camera is left: all() skips both the camera on an inactive object
  // and the disabled one.
  EXPECT_EQ(Camera::all().size(), 1u);
}

TEST_F(CameraTest, WorldToScreenPointUsesTheScreenSize) {
  engine.service<ScreenSize>().set(1000, 500);
  core::GameObject& o = core::GameObject::create("Camera");
  Camera& cam = o.add_component<Camera>();
  cam.set_field_of_view(90.0f);  // at distance d the view is 2d high and 4d wide

  struct Row {
    core::Vec3 world;
    core::Vec3 screen;
  };
  // At depth 10 the half-width is 20 and the half-height 10, so {20, 10, 10} lands on the far
  // corner and {-10, -5, 10} goes half the way to the opposite one: 500 - 250 and 250 - 125.
  const std::vector<Row> rows = {
      {{0, 0, 10}, {500, 250, 10}},
      {{20, 10, 10}, {1000, 500, 10}},
      {{-10, -5, 10}, {250, 125, 10}},
  };
  for (const Row& row : rows) {
    const core::Vec3 s = cam.world_to_screen_point(row.world);
    EXPECT_NEAR(s.x, row.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, row.screen.y, 1e-2f);
    EXPECT_NEAR(s.z, row.screen.z, 1e-4f);
    const core::Vec3 back = cam.screen_to_world_point(s);
    EXPECT_NEAR(glm::length(back - row.world), 0.0f, 1e-3f);
  }
  // Turned to look along +x, with the camera moved: the point ahead is the screen's centre.
  o.transform().set_position({5, 1, 0});
  o.transform().set_euler_angles({0, 90, 0});
  const core::Vec3 ahead = cam.world_to_screen_point({15, 1, 0});
  EXPECT_NEAR(ahead.x, 500.0f, 1e-2f);
  EXPECT_NEAR(ahead.y, 250.0f, 1e-2f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  // Something behind the camera has a negative depth.
  EXPECT_LT(cam.world_to_screen_point({0, 1, 0}).z, 0.0f);
}

}  // namespace
}  // namespace sitework::render

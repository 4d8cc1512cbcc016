// The developer aids: scene reload key, frame-time overlay, log wrappers, free-flight camera and the
// stars shown one by one.
#include "tasks/debug_aids.hpp"

#include <gtest/gtest.h>

#include "missions/mission_scene.hpp"
#include "platform/input/input_service.hpp"
#include "platform/render/screen_size.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/copy.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/ui/overlay.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

class DebugAids : public MissionScene {
 protected:
  input::InputService& input() { return engine_.service<input::InputService>(); }
};

// The game's own aids, as its scenes carry them: each one running with the host's leave, and none
// of them ever created (nor their holder left in the scene) without it.
TEST_F(DebugAids, TheShippedAidsArePresentOnlyWithTheHostsLeave) {
  // The test's content folder is a throwaway one, so the game's prefab has to be copied there
  // before it can be loaded. The copy returns false if the game has no such file.
  ASSERT_TRUE(dir_.copy_from_game("prefabs/debug/debug_aids.json"));
  scene::ContentErrors errors;
  const GameObject* aids = engine_.service<scene::Assets>().prefab("prefabs/debug/debug_aids.json", errors);
  ASSERT_TRUE(aids && errors.empty());
  // Adds up the four kinds of aid under all roots of the active scene, so one of each gives 4.
  const auto running = [&] {
    int count = 0;
    for (const auto& root : engine_.active_scene().roots()) {
      count += static_cast<int>(root->get_components_in_children<Reset>(false).size() +
                                root->get_components_in_children<FPSDisplay>(false).size() +
                                root->get_components_in_children<FreeflightCamera>(false).size() +
                                root->get_components_in_children<starFxController>(false).size());
    }
    return count;
  };
  // The refused case comes first: the aids made in the allowed pass stay in the scene and would be
  // counted in a later one.
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "not allowed");
    // Set before the prefab is instantiated, since the leave decides whether the aids are created
    // at all.
    engine_.service<sdk::SdkSettings>().set_debug_aids(allowed);
    // A Ref, so that it reads as false once the holder has been removed from the scene.
    const core::Ref<GameObject> holder = &scene::instantiate(*aids);
    step();
    EXPECT_EQ(running(), allowed ? 4 : 0);
    EXPECT_EQ(static_cast<bool>(holder), allowed);
    EXPECT_EQ(static_cast<bool>(starFxController::myStarFxController), allowed);
  }
}

TEST_F(DebugAids, FPSDisplayAtASteady50FramesASecondReads20msAnd50fps) {
  // The label is sized from the screen: 2 % of 720 is 14.4, cut to 14 for both the height and the
  // font, and the width is the full 1280.
  engine_.service<render::ScreenSize>().set(1280, 720);
  thing("FPS").add_component<FPSDisplay>();
  // 300 frames of 20 ms are 6 s at a constant rate, and 1000 / 20 gives the 50 fps in the text.
  step(300);
  const std::vector<ui::OverlayLabel>& shown = ui::Overlay::current().shown();
  ASSERT_EQ(shown.size(), 1u);
  const ui::OverlayLabel& label = shown[0];
  EXPECT_EQ(label.text, "20.0 ms (50 fps)");
  EXPECT_EQ(label.rect.x, 0.0f);
  EXPECT_EQ(label.rect.y, 0.0f);
  EXPECT_EQ(label.rect.width, 1280.0f);
  EXPECT_EQ(label.rect.height, 14.0f) << "2 % of the height, in whole pixels";
  EXPECT_EQ(label.style.font_size, 14);
  EXPECT_EQ(label.style.alignment, ui::TextAnchor::UpperLeft);
  EXPECT_EQ(label.style.color, (core::Color{0.0f, 0.0f, 0.5f, 1.0f}));
}

TEST_F(DebugAids, ResetLoadsTheSceneAgainOnROnly) {
  GameObject& aid = thing("Reset", {3, 0, 4});
  auto& reset = aid.add_component<Reset>();
  // Checked without a step in between, so both fields are filled as the component is added.
  EXPECT_EQ(reset._tr.get(), &aid.transform());
  EXPECT_EQ(reset.curPos, core::Vec3(3, 0, 4));
  // Watches an object that the test added and the scene's content does not hold. A reload destroys
  // it and does not bring it back, so the Ref tells whether one happened.
  const core::Ref<GameObject> before = &aid;
  for (const input::Key other : {input::Key::T, input::Key::Space, input::Key::DownArrow}) {
    input().press_key(other);
    step(2);
  }
  EXPECT_TRUE(before) << "no other key reloads";
  input().press_key(input::Key::R);
  step(2);
  EXPECT_FALSE(before) << "the scene was loaded again";
  // The scene's own object is there again, so the scene was loaded anew and not just emptied.
  EXPECT_NE(core::GameObject::find("Car"), nullptr);
}

TEST(GameLoggerLines, GoToTheLogAtTheirLevels) {
  // Has to exist before the calls, as it collects the lines logged while it lives. Log and Print
  // both arrive at the Info level.
  core::LogCapture log;
  GameLogger::Log("one");
  GameLogger::Print("two");
  GameLogger::LogWarning("three");
  GameLogger::LogError("four");
  const std::vector<core::LogLine> lines = log.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, core::LogLevel::Info);
  EXPECT_EQ(lines[1].level, core::LogLevel::Info);
  EXPECT_EQ(lines[2].level, core::LogLevel::Warning);
  EXPECT_EQ(lines[3].level, core::LogLevel::Error);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"one", "two", "three", "four"}));
}

// Looks around only while the right mouse button is held; moves along where it looks, five times
// as fast with Left Shift.
TEST_F(DebugAids, FreeflightCameraLooksWithTheMouseAndFliesWithTheKeys) {
  GameObject& camera = thing("Freeflight");
  // Without gravity the body does not fall, so the distances measured below come from the keys
  // alone.
  camera.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_use_gravity(false); });
  auto& flight = camera.add_component<FreeflightCamera>();
  // The rotation freeze is checked after the first frame has run. It keeps physics from turning
  // the camera.
  step();
  EXPECT_TRUE(camera.get_component<physics::Rigidbody>()->freeze_rotation());

  // The mouse axes are already moving before the button is held, so the first step shows that they
  // are ignored without it.
  input().hold_axis("Mouse X", 2.0f);
  input().hold_axis("Mouse Y", 30.0f);
  step();
  EXPECT_EQ(flight.rotY, 0.0f) << "the right button is not held";
  input().hold_key(input::Key::Mouse1);
  step();
  // The Mouse Y value of 30 is large enough to pass the limit in one frame, so the angle stops at
  // 89.5.
  EXPECT_EQ(flight.rotY, 89.5f) << "short of straight up";
  const core::Vec3 look = camera.transform().local_euler_angles();
  // Looking up is a negative pitch, and the angles read back from 0 to 360, so -89.5 appears as
  // 270.5. In the same frame the Mouse X value of 2 turned the camera by 10 degrees.
  EXPECT_NEAR(look.x, 360.0f - 89.5f, 1e-3f);
  EXPECT_NEAR(look.y, 10.0f, 1e-3f);
  input().release_key(input::Key::Mouse1);
  // Both axes are let go so that the look direction set below stays as it is.
  input().release_axis("Mouse X");
  input().release_axis("Mouse Y");

  // The keyboard axes ease in: moves are measured once they are full.
  camera.transform().set_local_euler_angles({0, 90, 0});
  camera.transform().set_local_position({0, 5, 0});
  input().hold_axis("Vertical", 1.0f);
  step(50);
  // Measuring runs 10 frames itself, so every call moves the camera on. The index picks the axis:
  // 0 is x, 2 is z.
  const auto moved_over_10_frames = [&](int axis) {
    const float from = camera.transform().local_position()[axis];
    step(10);
    return camera.transform().local_position()[axis] - from;
  };
  // With a yaw of 90 degrees forward is +x. 10 frames are 0.2 s, so 10 units a second give 2, and
  // with Left Shift 50 units a second give 10.
  EXPECT_NEAR(moved_over_10_frames(0), 10.0f * 0.2f, 1e-3f) << "along where it looks";
  input().hold_key(input::Key::LeftShift);
  EXPECT_NEAR(moved_over_10_frames(0), 50.0f * 0.2f, 1e-3f);
  input().release_key(input::Key::LeftShift);
  input().release_axis("Vertical");
  input().hold_axis("Horizontal", -1.0f);
  // Another second for the horizontal axis to ease in and the vertical one to fade out. Left of +x
  // is +z, hence axis 2 with a positive distance.
  step(50);
  EXPECT_NEAR(moved_over_10_frames(2), 10.0f * 0.2f, 1e-3f) << "to its left";
}

TEST_F(DebugAids, StarFxControllerShowsItsStarsOneByOneUntilDownArrowStartsThemOver) {
  std::vector<core::Ref<GameObject>> stars;
  for (int i = 0; i < 3; ++i) stars.emplace_back(&thing("Star" + std::to_string(i)));
  auto& controller = thing("Stars").add_component<starFxController>([&](starFxController& s) {
    s.starFX = stars;
    s.ea = 2;
    s.delay = 0.5f;
  });
  EXPECT_EQ(starFxController::myStarFxController.get(), &controller);
  // One character per star in list order, '*' when active and '.' when hidden.
  const auto shown = [&] {
    std::string out;
    for (const auto& star : stars) out += active(*star) ? '*' : '.';
    return out;
  };
  step();
  // Restarts the clock that the row times are counted from, after the frame in which the
  // controller began.
  entered_at_ = now();
  EXPECT_EQ(shown(), "...") << "hidden before the first frame";
  // The times lie 0.05 s to either side of the multiples of the 0.5 s delay: nothing at 0.45, the
  // first star by 0.55, the second by 1.05. By 1.55 the sequence has ended with the third star
  // still hidden, and the row at 3.0 shows that nothing follows.
  const struct {
    double at;
    std::string shown;
    bool ended;
  } rows[] = {{0.45, "...", false},
              {0.55, "*..", false},
              {1.05, "**.", false},
              {1.55, "**.", true},
              {3.0, "**.", true}};
  for (const auto& row : rows) {
    run_to(row.at);
    EXPECT_EQ(shown(), row.shown) << row.at;
    EXPECT_EQ(controller.isEnd, row.ended) << row.at;
  }
  // Pressed after the sequence has ended: it hides the stars and clears isEnd.
  input().press_key(input::Key::DownArrow);
  step();
  EXPECT_EQ(shown(), "...");
  EXPECT_FALSE(controller.isEnd);
  // Counted afresh from the restart, the first star again needs the full delay.
  entered_at_ = now();
  run_to(0.55);
  EXPECT_EQ(shown(), "*..");
}

}  // namespace
}  // namespace sitework::game::testing

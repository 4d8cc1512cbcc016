/*
 * Checks the loading screen that hides a scene change behind a filling bar: first the label's text
 * alone, then the whole routine with instant, slow and paused loads. The fixture builds a small
 * screen by hand over two tiny scenes, starts the routine on it and steps the engine until the
 * next scene arrives or a time is reached. The moment of the switch is recorded by a scene_loaded
 * handler and compared with the case's expected time.
 */
#include "flow/loading_bar.hpp"

#include <gtest/gtest.h>

#include "game/registration.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "support/content_dir.hpp"

namespace sitework::game {
namespace {

// 0.125 and 0.625 can be held exactly as floats, so they give true halves: 12.5 becomes 13 and
// 62.5 becomes 63. Rounding halves to even would give 12 and 62.
TEST(LoadingBarText, WholePercentWithHalvesRoundedAwayFromZero) {
  const struct {
    float bar;
    const char* text;
  } rows[] = {{0.0f, "<size=160>0%</size>"},    {0.004f, "<size=160>0%</size>"},
              {0.125f, "<size=160>13%</size>"}, {0.5f, "<size=160>50%</size>"},
              {0.625f, "<size=160>63%</size>"}, {0.875f, "<size=160>88%</size>"},
              {1.0f, "<size=160>100%</size>"}};
  for (const auto& row : rows) EXPECT_EQ(loading_bar_text(row.bar), row.text) << row.bar;
}

// Has no behaviour of its own; it exists because a routine needs a component to run on.
class Screen : public core::Component {};

struct Case {
  const char* name;
  double load_seconds;
  double pause_from, pause_for;  // time scale 0 for a while
  // The unscaled second at which the switch is due: 10 for the bar alone, 15 when the load itself
  // takes 15, and 10 + 5 when time stands still for 5.
  float switch_at;
};

class LoadingBar : public ::testing::TestWithParam<Case> {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;

  LoadingBar() {
    register_all_classes();
    dir_.write("scenes/list.json", R"({"objects": [{"name": "List"}]})");
    dir_.write("scenes/next.json", R"({"objects": [{"name": "Next"}]})");
    engine_.service<scene::Content>().set_root(dir_.root());
    scenes().set_build_list(
        scene::BuildList({{"List", "scenes/list.json", 0}, {"Next", "scenes/next.json", 0}}));
    scenes().load("List");
    core::GameObject& root = core::GameObject::create("Screen");
    owner_ = &root.add_component<Screen>();
    for (const char* name : {"Back", "Loading", "BackButton"})
      parts_.push_back(&core::GameObject::create(name, &root.transform()));
    // Starts hidden so that the test can see the routine switch it on.
    parts_[1]->set_active(false);
    slider_ = &core::GameObject::create("Bar", &root.transform()).add_component<ui::Slider>();
    text_ = &core::GameObject::create("Percent", &root.transform()).add_component<ui::Text>();
    // Added after the first scene was loaded, so only the change to the next one sets
    // switched_at_, which stays negative until then.
    scenes().scene_loaded.add([this](const std::string&, int) { switched_at_ = core::Time::unscaledTime(); });
  }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  // Measures unscaled time, which goes on while the time scale is 0; with scaled time the wait
  // during the pause would never end.
  void run_until(double seconds) {
    while (switched_at_ < 0 && core::Time::unscaledTime() < seconds) engine_.step(kFrameUs);
  }

  core::LogCapture log_;
  ContentDir dir_;
  core::Engine engine_;
  Screen* owner_ = nullptr;
  std::vector<core::GameObject*> parts_;
  ui::Slider* slider_ = nullptr;
  ui::Text* text_ = nullptr;
  float switched_at_ = -1.0f;
};

TEST_P(LoadingBar, SceneComesOnlyOnceTheLoadIsReadyAndTheBarIsFull) {
  const Case& row = GetParam();
  scenes().set_async_load_seconds(row.load_seconds);
  owner_->start_routine(load_behind_bar(owner_, {parts_[0], parts_[1], parts_[2], slider_, text_}, "Next"));
  // No frame has been stepped yet, so the routine must swap these parts as soon as it is started.
  EXPECT_FALSE(parts_[0]->active_self());
  EXPECT_TRUE(parts_[1]->active_self());
  EXPECT_FALSE(parts_[2]->active_self());

  if (row.pause_for > 0) {
    // With the pause from 2 to 7 seconds, neither the bar nor its label may move between the two
    // readings.
    run_until(row.pause_from);
    core::Time::setTimeScale(0.0f);
    const float held = slider_->value();
    const std::string shown = text_->text();
    run_until(row.pause_from + row.pause_for);
    EXPECT_EQ(slider_->value(), held);
    EXPECT_EQ(text_->text(), shown);
    core::Time::setTimeScale(1.0f);
  }
  run_until(row.switch_at / 2);
  EXPECT_EQ(text_->text(), loading_bar_text(slider_->value()));
  run_until(row.switch_at - 0.5);
  EXPECT_EQ(scenes().active_name(), "List");
  // At 14.5 seconds the slow load is still running, but the bar has long been full and must wait
  // there.
  if (row.load_seconds > 10) {
    EXPECT_EQ(text_->text(), "<size=160>100%</size>");
  }
  run_until(row.switch_at + 0.1);
  EXPECT_EQ(scenes().active_name(), "Next");
  EXPECT_GE(switched_at_, row.switch_at);
  EXPECT_LE(switched_at_, row.switch_at + 0.1f);
  EXPECT_EQ(log_.count("Pro :0"), 1);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadingBar,
                         ::testing::Values(Case{"InstantLoadStillShowsTheWholeBar", 0.0, 0, 0, 10.0f},
                                           Case{"SlowLoadHoldsTheBarAtFull", 15.0, 0, 0, 15.0f},
                                           Case{"StoppedTimeStopsTheBar", 0.0, 2.0, 5.0, 15.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sitework::game

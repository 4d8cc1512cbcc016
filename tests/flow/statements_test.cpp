/*
 * Checks the typing of a mission statement and the moment its start button comes alive, frame by
 * frame. The fixture builds a small panel by hand, add() puts the component under test on it, and
 * started_at() runs the first frame, from which the later times are counted. Times are scaled game
 * time, so changing the time scale holds or slows the typing. The last test loads the real panel
 * content and checks that it is complete and starts with its button off.
 */
#include "flow/statements.hpp"

#include <gtest/gtest.h>

#include "flow/global_scripts.hpp"
#include "flow/missions.hpp"
#include "game/registration.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/loader.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/button.hpp"

namespace sitework::game {
namespace {

// A mission panel built as the gameplay scene gives it, with 20 ms frames so that 0.5 s and
// 0.08 s are whole numbers of frames.
class Typewriter : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;

  Typewriter() {
    register_all_classes();
    clip_.set_name("typing");
    core::GameObject& panel = core::GameObject::create("Mission_Panel");
    panel.add_component<audio::AudioSource>();
    text_ = &core::GameObject::create("Mission_Text", &panel.transform()).add_component<ui::Text>();
    core::GameObject& start = core::GameObject::create("Start_Button", &panel.transform());
    button_ = &start.add_component<ui::Button>();
    // Button and animator begin switched off, so finding them on later shows that the component
    // did it.
    button_->set_interactable(false);
    animator_ = &start.add_component<anim::Animator>();
    animator_->set_enabled(false);
    panel_ = &panel;
  }

  template <class T>
  T& add(std::vector<std::string> statements) {
    return panel_->add_component<T>([&](T& t) {
      t.missionbottom = text_;
      t.bottomstatements = std::move(statements);
      t.typingsound = &clip_;
      // missions gets no play object; if constexpr drops this line for it, so that type needs no
      // such member.
      if constexpr (std::is_same_v<T, Statements>) t.play = &button_->game_object();
    });
  }
  // Steps until the text reads `full`; the scaled time since the first frame, or -1.
  float seconds_until(const std::string& full, float limit = 10.0f) {
    // The result counts from the first frame, not from this call. The limit is scaled time too, so
    // time must be running: at scale 0 neither the text nor the limit would move on and the loop
    // would not end.
    const float begun = started_at();
    while (core::Time::time() - begun < limit) {
      if (text_->text() == full) return core::Time::time() - begun;
      engine_.step(kFrameUs);
    }
    return -1.0f;
  }
  // The level starts in the first frame step, where the panel's first-frame call runs.
  float started_at() {
    // A negative begun_ means not started. The first call steps one frame and keeps its time;
    // later calls return that time without stepping. A test that adds another component sets
    // begun_ back to -1.
    if (begun_ < 0) {
      engine_.step(kFrameUs);
      begun_ = core::Time::time();
    }
    return begun_;
  }
  int typed_sounds() { return audio::AudioSystem::current().count_plays("typing"); }

  core::LogCapture log_;
  core::Engine engine_;
  audio::AudioClip clip_;
  core::GameObject* panel_ = nullptr;
  ui::Text* text_ = nullptr;
  ui::Button* button_ = nullptr;
  anim::Animator* animator_ = nullptr;
  float begun_ = -1.0f;
};

TEST_F(Typewriter, TypesOneSixteenBitUnitEveryEightyMillisecondsAfterHalfASecond) {
  const struct {
    const char* statement;
    int units;
  } rows[] = {
      {"", 0},
      {"Go", 2},
      {"Drive the truck to the garage.", 30},
      {"D\xC3\xA9j\xC3\xA0 vu", 7},  // two letters of two bytes, one unit each
      {"Dig \xF0\x9F\x9A\x9C!", 7},  // the tractor takes two units
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.statement);
    audio::AudioSystem::current().clear_plays();
    begun_ = -1.0f;
    // Text left in the field shows that the first frame clears it, even when the statement is
    // empty.
    text_->set_text("left over");
    GlobalScripts::CurrLevelIndex = 1;
    Statements& statements = add<Statements>({"not this one", row.statement});
    started_at();
    EXPECT_EQ(text_->text(), "");
    // A statement of n units is complete at 0.5 + 0.08 n seconds: "Go" at 0.66 s, the 30 units of
    // the garage line at 2.9 s.
    if (row.units > 0) {
      EXPECT_NEAR(seconds_until(row.statement), 0.5f + 0.08f * static_cast<float>(row.units), 1e-4f);
    } else {
      engine_.run_frames(50, kFrameUs);
      EXPECT_EQ(text_->text(), "");
    }
    // One sound for each unit, so spaces count and the tractor sounds twice.
    EXPECT_EQ(typed_sounds(), row.units);
    // The next row uses the same panel and text, so this component must not go on typing into
    // them.
    engine_.destroy_immediate(statements);
  }
}

TEST_F(Typewriter, StartButtonComesAliveAtOneAndAHalfSecondsWhileStillTyping) {
  core::Time::setTimeScale(0.0f);  // as the dialogs of the previous level left it
  GlobalScripts::CurrLevelIndex = 0;
  add<Statements>({"Drive the truck to the garage."});
  started_at();
  EXPECT_EQ(core::Time::timeScale(), 1.0f);
  // 74 frames end at 1.48 s, one frame short of the button's 1.5 s.
  engine_.run_frames(74, kFrameUs);  // 1.48 s
  EXPECT_FALSE(button_->interactable());
  EXPECT_FALSE(animator_->enabled());
  engine_.step(kFrameUs);
  EXPECT_TRUE(button_->interactable());
  EXPECT_TRUE(animator_->enabled());
  // By 1.5 s typing has run for 1 s, enough for 12 of the 30 units.
  EXPECT_NE(text_->text(), "Drive the truck to the garage.");
  EXPECT_NEAR(seconds_until("Drive the truck to the garage."), 2.9f, 1e-4f);
}

TEST_F(Typewriter, StoppedTimeHoldsTheTyping) {
  add<Statements>({"Roll the road flat."});
  started_at();
  // Two units are typed by 0.7 s and the third is due at 0.74 s, so time stops in the middle of an
  // interval.
  engine_.run_frames(35, kFrameUs);  // 0.7 s
  core::Time::setTimeScale(0.0f);
  const std::string typed = text_->text();
  engine_.run_frames(100, kFrameUs);
  EXPECT_EQ(text_->text(), typed);
  EXPECT_FALSE(button_->interactable());
  core::Time::setTimeScale(1.0f);
  // The 19 units end at 2.02 s of scaled time; the 100 stopped frames add nothing.
  EXPECT_NEAR(seconds_until("Roll the road flat."), 0.5f + 0.08f * 19, 1e-4f);
}

TEST_F(Typewriter, ALevelWithoutAStatementIsReportedAndTheButtonStillComes) {
  GlobalScripts::CurrLevelIndex = 60;
  add<Statements>({"Only one"});
  started_at();
  engine_.run_frames(100, kFrameUs);
  EXPECT_EQ(text_->text(), "");
  EXPECT_TRUE(button_->interactable());
  // One report for the whole run, not one for each frame without a statement.
  EXPECT_EQ(engine_.service<scene::ContentReports>().all().size(), 1u);
  EXPECT_EQ(engine_.service<scene::ContentReports>().all().front().field, "Statements.bottomstatements");
}

TEST_F(Typewriter, OlderPanelTypesItsFirstStatementAndLeavesTimeAlone) {
  storage::Prefs::set_int("selectedlevel", 7);
  GlobalScripts::CurrLevelIndex = 1;
  core::Time::setTimeScale(0.5f);
  missions& old = add<missions>({"First", "Second"});
  started_at();
  EXPECT_EQ(old.level, 7);
  // n is the stored level less one, yet neither n nor CurrLevelIndex picks the text: the first
  // statement is typed.
  EXPECT_EQ(old.n, 6);
  EXPECT_EQ(core::Time::timeScale(), 0.5f);
  EXPECT_NEAR(seconds_until("First"), 0.5f + 0.08f * 5, 1e-4f);
  // 200 frames at half speed are 2 s of scaled time, past the 1.5 s at which Statements would have
  // enabled the button.
  engine_.run_frames(200, kFrameUs);
  EXPECT_FALSE(button_->interactable());
}

TEST(MissionPanelContent, HasAStatementForEveryLevelAndItsStartButton) {
  register_all_classes();
  core::Engine engine;
  engine.service<scene::Content>().set_root(SITEWORK_CONTENT_DIR);
  scene::BuiltTree built = scene::Loader(engine).build_scene("scenes/gameplay/mission_panel.json");
  // The streamed text is evaluated only on failure, so errors.front() is not called on an empty
  // list.
  ASSERT_TRUE(built.ok()) << built.errors.front().text();
  Statements* statements = built.roots.front()->get_component_in_children<Statements>(true);
  ASSERT_NE(statements, nullptr);
  ASSERT_EQ(statements->bottomstatements.size(), 52u);
  for (const std::string& s : statements->bottomstatements) EXPECT_FALSE(s.empty());
  // Fatal, because the lines below dereference play.
  ASSERT_TRUE(statements->play && statements->missionbottom && statements->typingsound);
  EXPECT_FALSE(statements->play->get_component<ui::Button>()->interactable());
  EXPECT_FALSE(statements->play->get_component<anim::Animator>()->enabled());
  EXPECT_NE(statements->game_object().get_component<audio::AudioSource>(), nullptr);
}

}  // namespace
}  // namespace sitework::game

/*
 * Runs the first scene with its controller and checks what decides between the consent panel and
 * the splash: the stored "ConsentAd" flag, read when the scene starts. With 0 the panel waits for
 * a press, and with 1 the splash and its music come up and the main menu follows five seconds
 * later. Most cases write the flag first, then call load(0), then step, since the controller makes
 * its choice in the first step after the load. The remaining cases cover the two links, which are
 * taken over at that same moment, and switching the controller off.
 */
#include "flow/ads_consent_first_controller.hpp"

#include <gtest/gtest.h>

#include "ads/first_scene_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/screen_view.hpp"

namespace sitework::game {
namespace {

class FirstScreen : public FirstSceneTest {
 protected:
  core::GameObject& panel() { return *controller()->consentadPanel; }
  core::GameObject& splash() { return *controller()->userSplash; }
  core::GameObject& music() { return *controller()->Music; }
  bool music_playing() { return music().get_component<audio::AudioSource>()->audible(); }

  // Steps until the main menu has replaced the first scene; the seconds that took.
  double seconds_until_main_menu(double limit = 20.0) {
    // The loop ends when scene 0 is no longer the active one or when the limit runs out. On a
    // timeout the result is about 20, far from the 5.0 the callers expect, so a menu that never
    // comes fails the test instead of hanging it.
    const float from = core::Time::time();
    while (scenes().active_index() == 0 && core::Time::time() - from < limit) step();
    return core::Time::time() - from;
  }
};

TEST_F(FirstScreen, AFirstLaunchWaitsOnTheConsentPanelWithoutMusic) {
  load(0);
  step();
  EXPECT_TRUE(panel().active_self());
  EXPECT_FALSE(splash().active_self());
  EXPECT_FALSE(music().active_self());
  // Ten seconds is twice the splash time, so a countdown running behind the panel would have left
  // the scene by now.
  run_seconds(10);
  EXPECT_EQ(scenes().active_index(), 0);

  ASSERT_TRUE(ui::press_by_path(engine_, "Canvas/Consent_Panel/Accept_Button"));
  EXPECT_EQ(storage::Prefs::get_int("ConsentAd"), 1);
  EXPECT_FALSE(panel().active_self());
  EXPECT_TRUE(splash().active_self());
  EXPECT_TRUE(music_playing());
  // Counted from the press and not from the load, which is already more than ten seconds back. The
  // change of scene is noticed only between steps, hence the small tolerance.
  EXPECT_NEAR(seconds_until_main_menu(), 5.0, 0.021);
}

TEST_F(FirstScreen, ALaterLaunchGoesStraightToTheSplashAndOnFiveSecondsLater) {
  storage::Prefs::set_int("ConsentAd", 1);
  load(0);
  step();
  EXPECT_FALSE(panel().active_self());
  EXPECT_TRUE(splash().active_self());
  EXPECT_TRUE(music_playing());
  EXPECT_NEAR(seconds_until_main_menu(), 5.0, 0.021);
  EXPECT_EQ(scenes().active_name(), "MainMenu");
}

TEST_F(FirstScreen, TheStartUpSetsTimeRunning) {
  storage::Prefs::set_int("ConsentAd", 1);
  core::Time::setTimeScale(0.0f);
  load(0);
  step();
  EXPECT_EQ(core::Time::timeScale(), 1.0f);
}

// The flag's other writers change only what the next start shows.
TEST_F(FirstScreen, WithdrawingOrAcceptingFromTheMenuShowsAtTheNextStart) {
  const struct {
    const char* method;
    int stored;
    bool panel_next_start;
  } rows[] = {{"On_withdraw", 0, true}, {"On_consentokMainbutton", 1, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.method);
    // Each row starts from the opposite value, so the write can be seen: On_withdraw goes from 1
    // to 0, the other from 0 to 1. In the second row the panel is therefore up, and it must stay
    // up after the call although consent is now stored.
    storage::Prefs::set_int("ConsentAd", 1 - row.stored);
    load(0);
    step();
    const bool panel_before = panel().active_self();
    controller()->call_method(row.method);
    EXPECT_EQ(storage::Prefs::get_int("ConsentAd"), row.stored);
    EXPECT_EQ(panel().active_self(), panel_before);
    load(0);
    step();
    EXPECT_EQ(panel().active_self(), row.panel_next_start);
  }
}

TEST_F(FirstScreen, TheLinksAreTheRemoteConfigurationsAsItStandsAtStart) {
  serve_file(
      R"({"privacyPolicy": "https://later.example/privacy", "moreGames": "https://later.example/games"})");
  load(0);
  // Changed between the load and the first step, so these values can reach the controller only if
  // it reads the record at its start. The served file carries different ones, which arrive later
  // and must change the record but not the controller's copy.
  record()->privacyPolicy = "https://now.example/privacy";
  record()->moreGames = "https://now.example/games";
  step();
  EXPECT_EQ(controller()->PrivacyLink, "https://now.example/privacy");
  EXPECT_EQ(controller()->MoreLink, "https://now.example/games");
  step_until_fetched();
  EXPECT_EQ(record()->privacyPolicy, "https://later.example/privacy");
  EXPECT_EQ(controller()->PrivacyLink, "https://now.example/privacy");
}

TEST_F(FirstScreen, WithoutARemoteConfigurationTheEditorLinksStay) {
  load(0);
  controller()->PrivacyLink = "https://editor.example/privacy";
  // Removed at once, before the step in which the controller starts, so that it finds no record to
  // copy from.
  engine_.destroy_immediate(record()->game_object());
  step();
  EXPECT_EQ(controller()->PrivacyLink, "https://editor.example/privacy");
}

TEST_F(FirstScreen, TheLinkButtonsOpenOnlyWithANetwork) {
  load(0);
  step();
  app::Application& application = engine_.service<app::Application>();
  device().reachability = app::Reachability::NotReachable;
  controller()->PrivacyOpen();
  controller()->MoreApps();
  EXPECT_TRUE(application.opened_urls().empty());
  device().reachability = app::Reachability::ViaLocalAreaNetwork;
  controller()->PrivacyOpen();
  controller()->MoreApps();
  // The whole list is compared: had the two offline calls been kept for later, it would hold four
  // entries instead of two.
  EXPECT_EQ(application.opened_urls(),
            (std::vector<std::string>{controller()->PrivacyLink, controller()->MoreLink}));
}

TEST_F(FirstScreen, SwitchedOffBeforeTheFiveSecondsItStaysOnTheSplash) {
  storage::Prefs::set_int("ConsentAd", 1);
  load(0);
  // Two seconds in, the splash wait is under way but not over. The ten seconds after the
  // switch-off go well past its end.
  run_seconds(2);
  controller()->set_enabled(false);
  run_seconds(10);
  EXPECT_EQ(scenes().active_index(), 0);
}

}  // namespace
}  // namespace sitework::game

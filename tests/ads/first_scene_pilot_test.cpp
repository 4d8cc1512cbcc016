/*
 * Checks that the pilot, run from an input hook, finds the consent panel's accept button and
 * presses it once, after which consent is stored and the main menu becomes active.
 */
#include "host/first_scene_pilot.hpp"

#include <gtest/gtest.h>

#include "ads/first_scene_fixture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/object_path.hpp"

namespace sitework::game {
namespace {

using FirstScenePilot = FirstSceneTest;

TEST_F(FirstScenePilot, AcceptsTheConsentPanelAndTheGameMovesOn) {
  load(0);
  step();
  ui::Button* accept = host::FirstScenePilot::accept_button(engine_);
  ASSERT_NE(accept, nullptr);
  EXPECT_EQ(ui::path_of(accept->game_object()), "Canvas/Consent_Panel/Accept_Button");

  host::FirstScenePilot pilot;
  // The hook refers to the local pilot, so it is removed before the test ends.
  const int hook = engine_.add_hook(core::Phase::Input, [&] { pilot.on_frame(engine_); });

  // 5.2 s is 260 frames.
  run_seconds(5.2);
  EXPECT_EQ(storage::Prefs::get_int("ConsentAd"), 1);
  EXPECT_EQ(log_.count("[AUTOPILOT] consent: pressing Canvas/Consent_Panel/Accept_Button"), 1);
  EXPECT_EQ(scenes().active_name(), "MainMenu");
  EXPECT_EQ(host::FirstScenePilot::accept_button(engine_), nullptr);
  engine_.remove_hook(hook);
}

}  // namespace
}  // namespace sitework::game

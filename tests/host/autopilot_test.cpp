/*
 * Plays from the level selection scene with the autopilot pressing the buttons. Each test stores
 * the player's progress if it needs some, makes the Autopilot before load_list(), lets game time
 * run and then reads the log, the active scene or the stored values. The number given to the
 * Autopilot is a content index, while the names of the level buttons count from 1, so index 3 is
 * Level_4 in playlist mode.
 */
#include "host/autopilot.hpp"

#include <gtest/gtest.h>

#include "flow/global_scripts.hpp"
#include "flow/level_selection_scene.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::host {
namespace {

class AutopilotRun : public game::testing::LevelSelectionScene {};

TEST_F(AutopilotRun, PressesThroughTheLevelListToTheRequestedLevelAndStartsIt) {
  storage::Prefs::set_int("PlaylistProgress", 4);
  Autopilot autopilot(engine_, 3);
  load_list();
  run_seconds(13);
  ASSERT_EQ(scenes().active_name(), "GamePlay");
  EXPECT_EQ(game::GlobalScripts::CurrLevelIndex, 3);
  EXPECT_EQ(storage::Prefs::get_int("PlaylistCurrentPlaying"), 3);
  EXPECT_FALSE(core::GameObject::find("Mission_Canvas/Mission_Panel"));  // closed by its start button
  std::vector<std::string> presses;
  for (const std::string& line : log_.texts())
    if (line.rfind("[AUTOPILOT]", 0) == 0) presses.push_back(line);
  EXPECT_EQ(presses,
            (std::vector<std::string>{
                "[AUTOPILOT] construction mode: pressing Canvas/Mode_Panel/Construction_Mode",
                "[AUTOPILOT] level button: pressing Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_4",
                "[AUTOPILOT] mission start: pressing Mission_Canvas/Mission_Panel/Start_Button",
            }));
}

TEST_F(AutopilotRun, WithoutALevelItContinuesAtTheHighestOpenSlot) {
  // Progress 4 opens slots 0 to 4, so without a requested index the highest one, slot 4, is taken
  // through button Level_5.
  storage::Prefs::set_int("PlaylistProgress", 4);
  Autopilot autopilot(engine_);
  load_list();
  run_seconds(1);
  EXPECT_TRUE(log_.contains(
      "[AUTOPILOT] level button: pressing Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_5"));
  EXPECT_TRUE(log_.contains("[LOAD] Slot:4 Content:4 (Highest unlocked:4)"));
}

TEST_F(AutopilotRun, InLegacyModeThePressedButtonIsTheOnePassingTheContentIndex) {
  storage::Prefs::set_int("Tank1", 5);
  Autopilot autopilot(engine_, 3);
  load_list();
  // The mode is switched on the loaded component, before run_seconds gives the autopilot time to
  // press. Index 3 is then passed by Level_3, not Level_4.
  for (const auto& root : engine_.active_scene().roots())
    if (auto* list = root->get_component_in_children<game::Level_Selection>(true)) list->usePlaylist = false;
  run_seconds(1);
  EXPECT_TRUE(log_.contains(
      "[AUTOPILOT] level button: pressing Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_3"));
  EXPECT_TRUE(log_.contains("[LEGACY] Loading Level:3"));
}

TEST_F(AutopilotRun, ALockedLevelIsNotPressedAndSaidOnce) {
  Autopilot autopilot(engine_, 10);
  load_list();
  run_seconds(3);
  EXPECT_EQ(scenes().active_name(), "LevelSelection");
  // A count of 1 over 3 s shows that the refusal is not logged again on every frame.
  EXPECT_EQ(log_.count("[AUTOPILOT] level 10 is not an open slot of the play order (frontier 0)"), 1);
  EXPECT_FALSE(log_.contains_substring("level button: pressing"));
}

}  // namespace
}  // namespace sitework::host

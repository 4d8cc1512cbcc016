// The autopilot on the main menu: the daily reward first when its window is up, then Play.
#include <gtest/gtest.h>

#include "flow/main_menu_scene.hpp"
#include "host/autopilot.hpp"

namespace sitework::host {
namespace {

class MenuAutopilot : public game::testing::MainMenuScene {
 protected:
  // Keeps the log's order and every autopilot line, so comparing the whole list also fails on an
  // extra press or a wrong order.
  std::vector<std::string> presses() {
    std::vector<std::string> lines;
    for (const std::string& line : log_.texts())
      if (line.rfind("[AUTOPILOT]", 0) == 0) lines.push_back(line);
    return lines;
  }
};

TEST_F(MenuAutopilot, OnAFreshStartItClaimsTheRewardClosesItAndPlays) {
  // Created before the menu opens, so it is already there when the first window comes up.
  Autopilot autopilot(engine_);
  open_menu();
  run_seconds(2);
  EXPECT_EQ(presses(),
            (std::vector<std::string>{
                "[AUTOPILOT] daily reward: pressing Daily_Reward_Window/Panel/Claim_Buttons/Claim_Button",
                "[AUTOPILOT] daily reward close: pressing Daily_Reward_Window/Reward_Panel/Collect_Button",
                "[AUTOPILOT] main menu: pressing Canvas/Main_Menu/Play_Button",
            }));
  // The last press has taken effect: Play has left the menu, and the coins below show that the
  // reward was paid on the way.
  EXPECT_EQ(scenes().active_name(), "LevelSelection");
  EXPECT_EQ(coins(), 100);
}

TEST_F(MenuAutopilot, WithTodaysRewardClaimedItPlaysStraightAway) {
  // Both values are stored before the menu opens. The expected list then holds the Play press
  // alone, so any press on the reward window would fail the test.
  storage::Prefs::set_int("LastReward", 1);
  storage::Prefs::set_string("LastRewardTime", "2026-03-01T07:00:00.0000000+01:00");
  Autopilot autopilot(engine_);
  open_menu();
  run_seconds(1);
  EXPECT_EQ(presses(),
            std::vector<std::string>{"[AUTOPILOT] main menu: pressing Canvas/Main_Menu/Play_Button"});
}

}  // namespace
}  // namespace sitework::host

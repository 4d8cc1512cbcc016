/*
 * Plays the daily reward windows as a player would, by pressing buttons and reading texts, tiles,
 * coins and stored values. The menu's window works with a calendar, DailyRewards, that decides
 * which day can be claimed and outlives the menu scene; a claim goes through that calendar and
 * pays coins. Time is moved by the calendar's debugTime offset, which changes in memory at once
 * but reaches the store only with a claim. Rewarded videos are answered by FakeScreenAds, so a
 * case that needs one installs it first. The last case builds the full-screen window by hand on a
 * calendar of its own.
 */
#include "flow/daily_rewards_simple_ui.hpp"

#include <gtest/gtest.h>

#include "flow/daily_reward_ui_animation.hpp"
#include "flow/daily_rewards_interface.hpp"
#include "flow/main_menu_scene.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/ui_tree.hpp"
#include "support/fake_screen_ads.hpp"

namespace sitework::game {
namespace {

using storage::Prefs;

class RewardWindow : public testing::MainMenuScene {
 protected:
  // The window after a claim of day 1 and the close of its reward panel.
  void claim_and_close() {
    // A failed ASSERT in here ends only this helper, not the test that called it. On success day 1
    // is paid, the window is shut and the offset stands at one day.
    open_menu();
    ASSERT_TRUE(press(kClaim));
    ASSERT_TRUE(press(kCollect));
  }
  DailyRewardUI::DailyRewardState tile_state(int day) {
    return find("Daily_Reward_Window/Panel/Days/Day_" + std::to_string(day))
        ->get_component<DailyRewardUI>()
        ->state;
  }
};

TEST_F(RewardWindow, OnTheFirstStartItOpensByItselfAndTheClaimPaysDayOne) {
  open_menu();
  EXPECT_TRUE(shown(kWindow));
  // Log lines are matched as they are printed, odd spelling included.
  EXPECT_TRUE(log_.contains("isReward AcvailableTrue"));
  EXPECT_TRUE(log_.contains("[DailyRewardsUI] rewards = 7, ui = 7"));
  EXPECT_EQ(text_of(kWaitText), "You can claim your reward!");
  EXPECT_EQ(text_of("Daily_Reward_Window/Panel/Days/Day_3/Amount"), "300");
  EXPECT_EQ(tile_state(1), DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);

  ASSERT_TRUE(press(kClaim));
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(Prefs::get_int("MY_REWARD_KEY"), 100);
  EXPECT_TRUE(shown("Daily_Reward_Window/Reward_Panel"));
  EXPECT_EQ(text_of(kRewardText), "You got 100 Coins!");
  EXPECT_FALSE(shown("Daily_Reward_Window/Panel/Claim_Buttons"));
  EXPECT_EQ(tile_state(1), DailyRewardUI::DailyRewardState::CLAIMED);
  // In the frame of the claim a whole day is left, which prints as 00:00:00; from the next frame
  // the clock runs down.
  EXPECT_EQ(text_of(kWaitText), "Come back in 00:00:00 for your next reward");
  step();
  EXPECT_EQ(text_of(kWaitText), "Come back in 23:59:59 for your next reward");
  // After one step a little under 24 hours is left. Two seconds later it is a little under
  // 23:59:58, and since fractions are cut off, the text reads 57.
  run_seconds(2);
  EXPECT_EQ(text_of(kWaitText), "Come back in 23:59:57 for your next reward");
}

TEST_F(RewardWindow, TheDoubledClaimPaysTwiceTheDayOnceAndClearsItsFlag) {
  FakeScreenAds& ads = FakeScreenAds::install();
  open_menu();
  ASSERT_TRUE(press(kClaimTwice));
  EXPECT_EQ(ads.count("ShowRewardedVideo"), 1);
  // Day 1 is worth 100. The coins get it twice, while "MY_REWARD_KEY" counts the single amount.
  EXPECT_EQ(coins(), 200);
  EXPECT_EQ(Prefs::get_int("MY_REWARD_KEY"), 100);
  EXPECT_EQ(text_of(kRewardText), "You got 200 Coins!");
  EXPECT_TRUE(log_.contains("[DailyRewards] Rewarded ad completed — giving 2x reward!"));
  // The space before the bracket belongs to the doubled claim's message; the ordinary claim prints
  // none.
  EXPECT_TRUE(log_.contains("[DailyRewards] Day 1 claimed! Reward = 100 Coins )"));

  // A doubled reward with nothing to claim pays nothing, and the next claim is an ordinary one.
  window().ShowRewardedAdForDoubleReward();
  EXPECT_EQ(log_.count("Error! The player is trying to claim the same reward twice."), 1);
  // If the flag stayed up after the refused claim, the day 2 claim below would be doubled as well
  // and the coins would end at 200 + 400 instead of 200 + 200.
  EXPECT_FALSE(window().isRewarded);
  calendar().debugTime += core::TimeSpan::from_days(1);
  window().UpdateUI();
  ASSERT_TRUE(press(kClaim));
  EXPECT_EQ(coins(), 200 + 200);
}

TEST_F(RewardWindow, TheSkipMakesTheNextDayClaimableAndItsClaimStoresTheDay) {
  FakeScreenAds& ads = FakeScreenAds::install();
  open_menu();
  ASSERT_TRUE(press(kClaim));
  // Hidden directly instead of pressing Collect, because Collect also closes the window and moves
  // the offset on a day. With the skip on top, the offset would be 48 hours and not the 24 checked
  // below.
  window().panelReward->set_active(false);
  step();
  window().DdailyRewardadvance();
  EXPECT_EQ(ads.count("ShowRewardedVideo"), 1);
  EXPECT_TRUE(shown(kWindow));
  EXPECT_EQ(tile_state(2), DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);
  EXPECT_EQ(text_of(kWaitText), "");
  ASSERT_TRUE(press(kClaim));
  EXPECT_EQ(Prefs::get_int("LastReward"), 2);
  EXPECT_EQ(Prefs::get_int("DebugTime"), 24);
  EXPECT_EQ(coins(), 100 + 200);
}

TEST_F(RewardWindow, WithoutAVideoTheDoubledClaimAndTheSkipDoNothing) {
  open_menu();
  FakeScreenAds& ads = FakeScreenAds::install();
  ads.grant_rewards = false;
  ASSERT_TRUE(press(kClaimTwice));
  window().DdailyRewardadvance();
  // Both the doubled claim and the skip did ask for a video; it was the refused reward that left
  // everything as it was.
  EXPECT_EQ(ads.count("ShowRewardedVideo"), 2);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(tile_state(1), DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);
  core::destroy(ads.game_object());
  step();
  ASSERT_TRUE(press(kClaimTwice));  // no ad manager at all
  EXPECT_EQ(coins(), 0);
}

// Closing the reward panel moves the offset a day on: the next day shows as claimable when the
// window is opened again in this run, but the stored offset changes only with a claim.
TEST_F(RewardWindow, ClosingTheRewardPanelMovesTheOffsetOnADay) {
  claim_and_close();
  EXPECT_FALSE(shown(kWindow));
  // active_self() reads the buttons' own switch, apart from the hidden window around them.
  EXPECT_FALSE(window().claimbuttonParent->active_self());
  EXPECT_EQ(calendar().debugTime, core::TimeSpan::from_days(1));
  ASSERT_TRUE(press("Canvas/Main_Menu/Daily_Reward_Button"));
  EXPECT_TRUE(shown(kWindow));
  EXPECT_EQ(tile_state(2), DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);
  // The offset in memory is a day, yet the store still has none, so a restart now would not bring
  // day 2 forward.
  EXPECT_EQ(Prefs::get_int("DebugTime"), 0);
}

TEST_F(RewardWindow, OpeningPopsTheTilesInOneByOneThenTheDayToClaimPulses) {
  open_menu();
  auto tile = [&](int day) -> core::Transform& {
    return find("Daily_Reward_Window/Panel/Days/Day_" + std::to_string(day))->transform();
  };
  EXPECT_EQ(tile(1).local_scale().x, 0.0f);
  run_seconds(0.45);  // panel in (0.4 s), first tile half-way
  EXPECT_GT(tile(1).local_scale().x, 0.0f);
  EXPECT_EQ(tile(2).local_scale().x, 0.0f);
  // Now at 0.95 s. The panel takes 0.4 s and each tile 0.1 s, so tiles 1 to 5 are done at 0.9 s,
  // tile 6 is half-way and tile 7 has not begun. The last one ends at 1.1 s, which the next 0.3 s
  // passes.
  run_seconds(0.5);
  EXPECT_EQ(tile(5).local_scale().x, 1.0f);
  EXPECT_EQ(tile(7).local_scale().x, 0.0f);
  EXPECT_FALSE(log_.contains("Open Animation Complete"));
  run_seconds(0.3);
  EXPECT_TRUE(log_.contains("Open Animation Complete"));
  EXPECT_TRUE(tween::is_tweening(tile(1)));
  EXPECT_FALSE(tween::is_tweening(tile(2)));
  run_seconds(0.3);
  EXPECT_GT(tile(1).local_scale().x, 1.0f);

  // Hiding the window has to stop every tile's tween, the endless-looking pulse of day 1 included,
  // or an old one would go on against the replay.
  find(kWindow)->set_active(false);
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(tween::is_tweening(tile(day)));
  find(kWindow)->set_active(true);  // opening again replays it
  EXPECT_EQ(tile(1).local_scale().x, 0.0f);
}

// The calendar lives on across scene loads; a second visit of the menu keeps it, and the new
// window shows it: the menu's button opens it and a claim pays once.
TEST_F(RewardWindow, ASecondVisitOfTheMenuKeepsTheCalendarAndItsNewWindowWorks) {
  claim_and_close();
  // Kept only to compare identity: the calendar after the second visit must be this same object,
  // not a new one with equal contents.
  DailyRewards* first = DailyRewards::_instance.get();
  ASSERT_TRUE(scenes().load("LevelSelection"));
  step();
  open_menu();
  step();
  EXPECT_EQ(DailyRewards::_instance.get(), first);
  // Counted over all loaded scenes, with true to include inactive objects, since a closed window
  // is inactive. One left over from the first visit would make it 2.
  int windows = 0;
  for (core::Scene* scene : engine_.loaded_scenes())
    for (const auto& root : scene->roots())
      windows += static_cast<int>(root->get_components_in_children<DailyRewardsSimpleUI>(true).size());
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(window().dailyRewards.get(), first);
  // Day 2 can already be claimed, but on a second visit the window waits for its button.
  EXPECT_FALSE(shown(kWindow));
  ASSERT_TRUE(press("Canvas/Main_Menu/Daily_Reward_Button"));
  EXPECT_TRUE(shown(kWindow));
  EXPECT_EQ(tile_state(2), DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);
  ASSERT_TRUE(press(kClaim));
  // Day 2 pays 200 once. Were the first visit's window still listening to the calendar, the same
  // claim would pay twice and give 500.
  EXPECT_EQ(coins(), 100 + 200);
  EXPECT_EQ(Prefs::get_int("MY_REWARD_KEY"), 100 + 200);
}

// The full-screen window on the same calendar: its tiles come from a template, one per day, it
// opens at start (the calendar keeps it open), scrolls to the day, and pays nothing itself.
TEST_F(RewardWindow, TheFullScreenWindowBuildsItsTilesAndPaysNothing) {
  using ui::testing::button_object;
  using ui::testing::ui_object;
  core::GameObject& screen = ui::testing::canvas_object("Screen");
  core::GameObject& tile_template = ui_object("Tile_Template", &screen);
  tile_template.add_component<DailyRewardUI>([&](DailyRewardUI& t) {
    t.textReward = &ui_object("Amount", &tile_template).add_component<ui::Text>();
    t.claimedStamp = &ui_object("Stamp", &tile_template);
    t.highlight = &ui_object("Glow", &tile_template);
  });
  core::GameObject& view = ui_object("View", &screen);
  core::GameObject& grid = ui_object("Grid", &view);
  grid.add_component<ui::GridLayoutGroup>();
  view.add_component<ui::ScrollRect>().set_content(ui::rect_transform_of(grid));
  core::GameObject& panel = ui_object("Reward_Panel", &screen);
  panel.set_active(false);

  core::GameObject& object = core::GameObject::create("Calendar");
  // Kept off until both components are on it, so that the window does not come up before its
  // calendar is there.
  object.set_active(false);
  auto& window = object.add_component<DailyRewardsInterface>([&](DailyRewardsInterface& w) {
    w.canvas = &screen;
    w.dailyRewardTemplate = &tile_template;
    w.panelReward = &panel;
    w.textReward = &ui_object("Reward_Text", &panel).add_component<ui::Text>();
    w.buttonCloseReward = &button_object("Collect", panel);
    w.imageReward = &ui_object("Reward_Image", &panel).add_component<ui::Image>();
    w.buttonClaim = &button_object("Claim", screen, "Claim");
    w.buttonClose = &button_object("Close", screen, "Close");
    w.textTimeDue = &ui_object("Wait", &screen).add_component<ui::Text>();
    w.dailyRewardsGroup = grid.get_component<ui::GridLayoutGroup>();
    w.scrollRect = view.get_component<ui::ScrollRect>();
  });
  // Five days, each worth as many Gems as its number, so the tile at index 3 is day 4 and shows
  // "4".
  object.add_component<DailyRewards>([](DailyRewards& t) {
    for (int day = 1; day <= 5; ++day) t.rewards.push_back({"Gems", day, {}});
  });
  object.set_active(true);
  step();

  // An ASSERT, because the lines below index into this vector.
  ASSERT_EQ(window.dailyRewardsUI.size(), 5u);
  EXPECT_EQ(grid.child_count(), 5u);
  EXPECT_EQ(window.dailyRewardsUI[3]->day, 4);
  EXPECT_EQ(window.dailyRewardsUI[3]->textReward->text(), "4");
  EXPECT_TRUE(screen.active_self());
  EXPECT_EQ(window.dailyRewardsUI[0]->state, DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE);
  EXPECT_EQ(window.textTimeDue->text(), "You can claim your reward!");
  // Close is hidden while a day waits to be claimed. The claim swaps the two buttons: Claim goes
  // and Close appears.
  EXPECT_FALSE(window.buttonClose->game_object().active_self());

  window.buttonClaim->click();
  EXPECT_TRUE(panel.active_self());
  EXPECT_EQ(window.textReward->text(), "You got 1 Gems!");
  // The claim itself went through, as the panel and the tile show, but nothing was added to the
  // coins.
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(window.dailyRewardsUI[0]->state, DailyRewardUI::DailyRewardState::CLAIMED);
  EXPECT_FALSE(window.buttonClaim->game_object().active_self());
  EXPECT_TRUE(window.buttonClose->game_object().active_self());
  step();
  EXPECT_EQ(window.textTimeDue->text(), "Come back in 23:59:59 for your next reward");
  window.buttonClose->click();
  EXPECT_FALSE(screen.active_self());
}

}  // namespace
}  // namespace sitework::game

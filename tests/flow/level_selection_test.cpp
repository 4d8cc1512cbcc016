/*
 * Runs the real level list from the game's content files and checks which levels are open, where
 * the video button sits and what a choice starts, with and without the playlist. A typical test
 * stores progress, opens the list, may swap in a play order or turn the playlist off, then calls
 * or presses something and reads the buttons, prefs and log. In playlist mode the stored value is
 * the highest open slot counted from 0, so 4 means five open levels; without it Tank1 is itself
 * the count of open levels. The list has to be open before use() is called, because that writes to
 * the current Level_Selection::ins.
 */
#include "flow/level_selection.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "flow/global_scripts.hpp"
#include "flow/level_selection_scene.hpp"
#include "flow/playlist_runtime.hpp"
#include "platform/app/application.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/time.hpp"
#include "platform/storage/prefs.hpp"
#include "support/fake_screen_ads.hpp"

namespace sitework::game {
namespace {

using storage::Prefs;

std::unique_ptr<LevelPlaylist> play_order(int slots, bool reversed = false) {
  auto p = std::make_unique<LevelPlaylist>();
  p->contentOrder.resize(static_cast<std::size_t>(slots));
  // Slot s holds content s, or slots - 1 - s when reversed: with 52 slots, slot 2 then holds
  // content 49. Tests that must tell slots from contents use the reversed order.
  std::iota(p->contentOrder.begin(), p->contentOrder.end(), 0);
  if (reversed) std::reverse(p->contentOrder.begin(), p->contentOrder.end());
  return p;
}

class LevelList : public testing::LevelSelectionScene {
 protected:
  // Level k, as a person sees it: shown, open (lock marker hidden) and pressable.
  struct Look {
    bool shown, open, pressable;
  };
  Look look(int number) {
    core::GameObject& b = button(number);
    // The lock marker is the button's second child. Its own flag is read, not its state in the
    // hierarchy, so the marker of a hidden button is still reported correctly.
    return {b.active_in_hierarchy(), !b.child(1).active_self(), b.get_component<ui::Button>()->can_be_used()};
  }
  // The level button the video button sits on, 0 when it is hidden.
  int video_on() {
    Level_Selection& list = *Level_Selection::ins;
    if (!list.Video_Button->game_object().active_in_hierarchy()) return 0;
    const std::string& name = list.Video_Button->parent()->game_object().name();
    // A visible video button that sits on something other than a level button gives -1, so it
    // cannot be mistaken for a hidden one. The prefix is six characters long, so "Level_12" gives
    // 12.
    return name.rfind("Level_", 0) == 0 ? std::stoi(name.substr(6)) : -1;
  }
  void use(std::unique_ptr<LevelPlaylist> playlist) {
    // The list gets a bare pointer, so playlist_ has to keep the object alive. A newly loaded list
    // starts with its own playlist, which is why this is repeated after a reload. Assigning does
    // not redraw the list; tests that check the new order on the buttons call Level_Status() next.
    playlist_ = std::move(playlist);
    Level_Selection::ins->playlist = playlist_.get();
  }
  std::unique_ptr<LevelPlaylist> playlist_;
};

TEST_F(LevelList, FirstStartOpensOnlyTheFirstLevelWithTheVideoButtonOnTheSecond) {
  core::Time::setTimeScale(0.0f);  // as a result dialog leaves it
  open_list();
  step();
  EXPECT_EQ(core::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Prefs::has_key("PlaylistProgress"));
  // The default of -1 shows that the 0 was really stored and is not just the answer for a missing
  // key.
  EXPECT_EQ(Prefs::get_int("PlaylistProgress", -1), 0);
  // The whole log is compared, so an extra line or another order fails as well.
  EXPECT_EQ(log_.texts(), (std::vector<std::string>{
                              "[INIT] PlaylistProgress initialized to 0 (only 1st level unlocked)",
                              "Open Tanks1 Level: 0",
                              "[LEVEL_STATUS] Highest unlocked slot:0 → 1 levels playable",
                          }));
  EXPECT_TRUE(look(1).open && look(1).pressable);
  EXPECT_FALSE(look(2).open || look(2).pressable);
  EXPECT_FALSE(button(2).child(0).active_self());
  EXPECT_EQ(video_on(), 2);
  EXPECT_TRUE(Level_Selection::ins->Video_Button->child(0).game_object().active_self());
  EXPECT_EQ(button(52).child(0).active_self(), false);
}

TEST_F(LevelList, PlaylistModeOpensUpToTheFrontierOfThePlayOrder) {
  // The open count is the stored slot plus one, and the video button sits on the level after that:
  // 4 gives 5 and 6. Out of range, 70 is read as 51 and -3 as 0. With 40 slots a stored 39 opens
  // all of them, so the video button has nowhere to go and is hidden.
  const struct {
    std::optional<int> stored;
    int slots;
    int open;
    int video;  // 0: hidden
  } rows[] = {
      {std::nullopt, 52, 1, 2},
      {4, 52, 5, 6},
      {51, 52, 52, 0},
      {70, 52, 52, 0},  // clamped on read
      {-3, 52, 1, 2},   // clamped on read
      {4, 40, 5, 6},
      {39, 40, 40, 0},
  };
  Level_Selection& list = open_list();
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << "stored " << row.stored.value_or(-99) << ", " << row.slots << " slots");
    // All rows share one visit to the list, so the previous row's progress is removed; the row
    // without a stored value needs the key to be missing.
    Prefs::delete_all();
    if (row.stored) Prefs::set_int("PlaylistProgress", *row.stored);
    use(play_order(row.slots));
    list.Level_Status();
    step();
    EXPECT_EQ(list.levelOpen, row.open);
    for (int k = 1; k <= 52; ++k) {
      const Look l = look(k);
      EXPECT_EQ(l.shown, k <= row.slots) << "level " << k;
      // Levels above the frontier are not checked for a lock, because a button drawn open for an
      // earlier row keeps its look during the same visit.
      if (k <= row.open) {
        EXPECT_TRUE(l.open && l.pressable) << "level " << k;
      }
    }
    EXPECT_EQ(video_on(), row.video);
    if (row.stored) {
      EXPECT_EQ(Prefs::get_int("PlaylistProgress"), *row.stored);  // never rewritten
    }
  }
}

TEST_F(LevelList, LegacyModeOpensTheStoredCountClampedIntoOneTo52) {
  // The stored value is the count itself: 38 opens 38 levels and puts the video button on 39. A
  // missing value or 0 becomes 1 and 60 becomes 52; 50 stays 50, but 51 already opens all 52. Keep
  // the rows rising: opened buttons keep their look, and the check on the next level needs one
  // that no earlier row has opened.
  const struct {
    std::optional<int> stored;
    int open;
    int video;
  } rows[] = {{std::nullopt, 1, 2}, {0, 1, 2}, {38, 38, 39}, {50, 50, 51}, {51, 52, 0}, {60, 52, 0}};
  Level_Selection& list = open_list();
  list.usePlaylist = false;
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "Tank1 " << row.stored.value_or(-99));
    Prefs::delete_all();
    if (row.stored) Prefs::set_int("Tank1", *row.stored);
    list.Level_Status();
    step();
    EXPECT_EQ(list.levelOpen, row.open);
    // Unlike PlaylistProgress, the corrected count is written back: a stored 60 reads 52
    // afterwards.
    EXPECT_EQ(Prefs::get_int("Tank1"), row.open);
    EXPECT_TRUE(look(row.open).open && look(row.open).pressable);
    EXPECT_TRUE(button(row.open).child(0).active_self());
    // There is no level 53, and button() would throw from at() if asked for it.
    if (row.open < 52) {
      EXPECT_FALSE(look(row.open + 1).pressable);
    }
    EXPECT_EQ(video_on(), row.video);
  }
}

TEST_F(LevelList, AnOpenSlotPlaysItsContentBehindTheLoadingBar) {
  Prefs::set_int("PlaylistProgress", 3);
  Level_Selection& list = open_list();
  // Reversed, so that the slot and content of level 3 differ: slot 2 holds content 51 - 2 = 49.
  use(play_order(52, true));
  step();
  ASSERT_TRUE(ui::press_by_path(engine_, std::string(kListPath) + "3"));
  EXPECT_TRUE(log_.contains("[BTN CLICK] UI Button=3 → Slot=2 (slot mode)"));
  EXPECT_TRUE(log_.contains("[LOAD] Slot:2 Content:49 (Highest unlocked:3)"));
  EXPECT_EQ(GlobalScripts::CurrLevelIndex, 49);
  EXPECT_EQ(Prefs::get_int("PlaylistCurrentPlaying"), 2);
  EXPECT_TRUE(list.loading->active_self());
  EXPECT_FALSE(list.back->active_self());
  EXPECT_FALSE(list.button_back->active_self());

  // A second tap while the loading screen is up starts no second load and keeps the level.
  run_seconds(1);
  // Either call would start something else if it were accepted; levels(1) would choose slot 0 with
  // content 51.
  list.levels(1);
  list.CleanRoad_Mode();
  EXPECT_EQ(GlobalScripts::CurrLevelIndex, 49);
  EXPECT_EQ(Prefs::get_int("PlaylistCurrentPlaying"), 2);

  // At 9.5 s after the press the list is still the active scene and at 10.1 s the level is, so the
  // change has to fall between the two.
  run_seconds(8.5);
  EXPECT_EQ(scenes().active_name(), "LevelSelection");
  run_seconds(0.6);
  EXPECT_EQ(scenes().active_name(), "GamePlay");
  // A second loading run would log this line again.
  EXPECT_EQ(log_.count("Pro :0"), 1);
  EXPECT_FALSE(log_.contains_substring("UI Button=1"));
  EXPECT_EQ(audio::AudioSystem::current().count_plays("button_click"), 1);
}

TEST_F(LevelList, ClicksMapButtonsToSlotsAndIgnoreLockedOnes) {
  // A number within the button row means slot n - 1, so 5 is slot 4, above the frontier of 2.
  // Numbers outside the row, 0 and 60, are looked up as content: 0 is found in slot 51, which is
  // locked, and 60 is not found and falls back to slot 0, which is open and loads content 51.
  const struct {
    int n;
    const char* line;
    int loads;  // the slot that starts loading, -1 none
  } rows[] = {
      {5, "[BTN CLICK] UI Button=5 → Slot=4 (slot mode)", -1},      // above the frontier
      {0, "[BTN CLICK] UI Content=0 → Slot=51 (search mode)", -1},  // content 0 sits in the last slot
      {60, "[BTN CLICK] UI Content=60 → Slot=0 (search mode)", 0},  // not in the order: slot 0
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Prefs::set_int("PlaylistProgress", 2);
    Level_Selection& list = open_list();
    use(play_order(52, true));
    log_.clear();
    list.levels(row.n);
    EXPECT_TRUE(log_.contains(row.line));
    EXPECT_EQ(list.loading->active_self(), row.loads >= 0);
    if (row.loads >= 0) {
      EXPECT_EQ(Prefs::get_int("PlaylistCurrentPlaying"), row.loads);
      EXPECT_EQ(GlobalScripts::CurrLevelIndex, 51 - row.loads);
    }
    // A refused click logs its own line and nothing more; an accepted one adds the line about
    // loading.
    EXPECT_EQ(log_.lines().size(), row.loads >= 0 ? 2u : 1u);
  }
}

TEST_F(LevelList, LegacyClickPlaysTheButtonsNumberAsContentIndex) {
  Level_Selection& list = open_list();
  list.usePlaylist = false;
  // The number is used without a shift: 7 gives content index 7, where playlist mode would make it
  // slot 6.
  list.levels(7);
  EXPECT_TRUE(log_.contains("[LEGACY] Loading Level:7"));
  EXPECT_EQ(GlobalScripts::CurrLevelIndex, 7);
  EXPECT_TRUE(list.loading->active_self());
}

TEST_F(LevelList, ResetOpensOnlyTheFirstSlotAndLeavesTheLegacyCount) {
  Prefs::set_int("PlaylistProgress", 5);
  Prefs::set_int("PlaylistCurrentPlaying", 3);
  Prefs::set_int("Tank1", 7);
  Level_Selection& list = open_list();
  step();
  log_.clear();
  list.ResetPlaylistProgress();
  step();
  EXPECT_EQ(log_.texts().front(), "[RESET] Playlist progress reset to 0 (only 1st level unlocked)");
  EXPECT_EQ(Prefs::get_int("PlaylistProgress", -1), 0);
  EXPECT_FALSE(Prefs::has_key("PlaylistCurrentPlaying"));
  // With the key removed, the playing slot reads as the first one.
  EXPECT_EQ(PlaylistRuntime::GetCurrentPlayingPos(52), 0);
  EXPECT_EQ(Prefs::get_int("Tank1"), 7);
  EXPECT_EQ(video_on(), 2);
  // Drawn open earlier in this visit, they keep their look, but choosing them does nothing.
  EXPECT_TRUE(look(4).open);
  // Level 4 is slot 3, above the new frontier of 0. The choice is therefore refused by the stored
  // progress, whatever the button looks like.
  list.levels(4);
  EXPECT_FALSE(list.loading->active_self());
}

TEST_F(LevelList, RewardedVideoUnlocksTheNextSlotOnlyWhenTheRewardComes) {
  // From frontier 3 just the granted reward leads to 4. In the row with no video to show the
  // request is still made, so a test on the request alone would not tell these two apart.
  const struct {
    const char* name;
    bool ad_manager, online, rewards;
    int frontier_after;
  } rows[] = {
      {"no ad manager", false, true, true, 3},
      {"offline", true, false, true, 3},
      {"no video to show", true, true, false, 3},
      {"reward granted", true, true, true, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Prefs::delete_all();
    Prefs::set_int("PlaylistProgress", 3);
    Level_Selection& list = open_list();
    FakeScreenAds* ads = row.ad_manager ? &FakeScreenAds::install() : nullptr;
    if (ads) ads->grant_rewards = row.rewards;
    app::application().settings().reachability =
        row.online ? app::Reachability::ViaLocalAreaNetwork : app::Reachability::NotReachable;
    list.ShowRewardedVideoToUnlock();
    EXPECT_EQ(ads ? ads->count("ShowRewardedVideo") : 0, row.ad_manager && row.online ? 1 : 0);
    // The count is read before this, because it destroys the object ads points to. It also keeps
    // this row's fake out of the next row.
    if (ads) engine_.destroy_immediate(ads->game_object());
    // Checked before any frame is stepped, so the new frontier has to be stored during the call
    // itself.
    EXPECT_EQ(Prefs::get_int("PlaylistProgress"), row.frontier_after);
    step();
    // Frontier 3 means levels 1 to 4 are open and the video button is on 5; frontier 4 moves it to
    // 6.
    EXPECT_EQ(video_on(), row.frontier_after + 2);
    EXPECT_TRUE(look(row.frontier_after + 1).pressable);
  }
}

TEST_F(LevelList, VideoUnlockTargetsAButtonOrTheSlotAfterTheFrontier) {
  // -1 and 0 name no button and open the slot after the frontier, 3 + 1 = 4. Button 10 opens
  // everything up to slot 9, button 2 is already open and must not lower the frontier, and 99 is
  // held to the last slot, 51. At frontier 51 nothing is left to open.
  const struct {
    int ui_index, frontier, stored_after, open_after;
  } rows[] = {{-1, 3, 4, 5}, {0, 3, 4, 5}, {10, 3, 9, 10}, {2, 3, 3, 4}, {99, 3, 51, 52}, {-1, 51, 51, 52}};
  Level_Selection& list = open_list();
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "uiIndex " << row.ui_index << ", frontier " << row.frontier);
    Prefs::set_int("PlaylistProgress", row.frontier);
    list.UnlockLevelVideo(row.ui_index);
    EXPECT_EQ(Prefs::get_int("PlaylistProgress"), row.stored_after);
    EXPECT_EQ(list.levelOpen, row.open_after);
  }
  // Legacy mode counts one more open level and leaves the saving to the next save.
  list.usePlaylist = false;
  Prefs::set_int("Tank1", 5);
  list.UnlockLevelVideo(-1);
  EXPECT_EQ(Prefs::get_int("Tank1"), 6);
  EXPECT_EQ(list.levelOpen, 6);
}

// Frontier 4 makes button 5 the last open one. Its centre is 40 + 4 * 340 + 150 = 1550, so the
// content has to sit at 420 - 1550 = -1130 to bring that centre to 420. Opening the list does this
// without a call to Snapping().
TEST_F(LevelList, SnappingBringsTheLastOpenButtonToAFixedPlaceInTheView) {
  Prefs::set_int("PlaylistProgress", 4);
  Level_Selection& list = open_list();
  // Content padding 40, cells of 300 with 40 between: button 5's centre is 1550 from the content's
  // left edge, the content's pivot.
  EXPECT_FLOAT_EQ(list.content->anchored_position().x, 420.0f - 1550.0f);
  EXPECT_FLOAT_EQ(list.content->anchored_position().y, 0.0f);
  // Snapping again has to give the same position, so the offset must not be added to where the
  // content already is.
  list.Snapping();
  step(3);
  list.Snapping();
  EXPECT_FLOAT_EQ(list.content->anchored_position().x, 420.0f - 1550.0f);
}

TEST_F(LevelList, APlayOrderLongerThanTheButtonRowIgnoresTheExtraSlotsWithOneLine) {
  // Valid for 60 slots but past the 52 buttons, so the open levels have to stop at button 52 and
  // the video button, which would belong on a later one, is hidden.
  Prefs::set_int("PlaylistProgress", 55);
  Level_Selection& list = open_list();
  use(play_order(60));
  log_.clear();
  list.Level_Status();
  // Called a second time to show that the line about ignored slots is not repeated with each
  // redraw.
  list.Level_Status();
  step();
  EXPECT_EQ(
      log_.count("[LEVEL_STATUS] The playlist has 60 slots but only 52 level buttons: slots 52 to 59 are "
                 "ignored"),
      1);
  EXPECT_EQ(log_.count(core::LogLevel::Error), 0);
  EXPECT_TRUE(look(52).open && look(52).pressable);
  EXPECT_EQ(video_on(), 0);
}

}  // namespace
}  // namespace sitework::game

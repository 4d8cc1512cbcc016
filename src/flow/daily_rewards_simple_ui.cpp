/*
 * Drives a reward window whose tiles are assigned beforehand, and pays each claimed day into the
 * stored coin count. Every frame ticks the calendar's clock and, while `readyToClaim` is off,
 * rewrites the countdown. Claims go to the calendar, and the prize is handled in `OnClaimPrize`,
 * where `isRewarded` decides between the plain and the doubled amount. `UpdateUI` and
 * `GetTimeRemainingText` can each call the other, and `refreshing_` keeps that from going round in
 * a loop.
 */
#include "flow/daily_rewards_simple_ui.hpp"

#include "flow/daily_reward_ui_animation.hpp"
#include "flow/stored_counts.hpp"
#include "game/screen_ads.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::game {

using Window = DailyRewardsSimpleUI;
using State = DailyRewardUI::DailyRewardState;

void Window::bind(core::ClassBuilder<Window>& c) {
  c.field("canvas", &Window::canvas)
      .field("menuBrickvale", &Window::menuBrickvale)
      .field("dailyRewardsUI", &Window::dailyRewardsUI)
      .field("panelReward", &Window::panelReward)
      .field("textReward", &Window::textReward)
      .field("buttonCloseReward", &Window::buttonCloseReward)
      .field("buttonClaim", &Window::buttonClaim)
      .field("buttonclaim2x", &Window::buttonclaim2x)
      .field("claimbuttonParent", &Window::claimbuttonParent)
      .field("textTimeDue", &Window::textTimeDue)
      .field("isDebug", &Window::isDebug)
      .field("panelDebug", &Window::panelDebug)
      .field("buttonAdvanceDay", &Window::buttonAdvanceDay)
      .field("buttonAdvanceHour", &Window::buttonAdvanceHour)
      .field("buttonReset", &Window::buttonReset)
      .field("buttonReloadScene", &Window::buttonReloadScene)
      .field("readyToClaim", &Window::readyToClaim)
      .field("dailyRewards", &Window::dailyRewards)
      .field("isRewarded", &Window::isRewarded)
      .field("audioSource", &Window::audioSource)
      .field("rewardSFX", &Window::rewardSFX)
      .field("cashRegisterSFX", &Window::cashRegisterSFX)
      .field("dailyRewardUIAnimation", &Window::dailyRewardUIAnimation);
  c.method("ActiveRewardUI", &Window::ActiveRewardUI)
      .method("DdailyRewardadvance", &Window::DdailyRewardadvance)
      .method("AdvanceDayRewardedEvent", &Window::AdvanceDayRewardedEvent)
      .method("ShowRewardedAdForDoubleReward", &Window::ShowRewardedAdForDoubleReward)
      .method("OnRewardedAdComplete", &Window::OnRewardedAdComplete)
      .method("OnClaimPrize", &Window::OnClaimPrize)
      .method("InitializeDailyRewardsUI", &Window::InitializeDailyRewardsUI)
      .method("UpdateUI", &Window::UpdateUI);
}

void Window::on_create() {
  audio::AudioSource* source = get_component<audio::AudioSource>();
  // A source already on the object is reused. Looping and play-on-enable are switched off either
  // way, so that it sounds only when a clip is played through it.
  if (!source) source = &game_object().add_component<audio::AudioSource>();
  source->set_loop(false);
  source->set_play_on_enable(false);
  audioSource = source;
  set_up_window();
}

void Window::on_start() {
  check_parts({{static_cast<bool>(menuBrickvale), "menuBrickvale"},
               {static_cast<bool>(buttonclaim2x), "buttonclaim2x"},
               {static_cast<bool>(claimbuttonParent), "claimbuttonParent"}});
  // Gives the tiles their day and reward, so it precedes the `UpdateUI` at the end, which sets
  // their state and redraws them.
  InitializeDailyRewardsUI();
  bind_debug_buttons(true);
  on_press(buttonClaim, [this] { claim_pressed(); });
  on_press(buttonclaim2x, [this] { claim_twice_pressed(); });
  on_press(buttonCloseReward, [this] { close_reward_pressed(); });
  UpdateUI();
}

// The clock ticks whether the window is shown or not.
void Window::on_update() {
  if (DailyRewards* timer = dailyRewards.get()) timer->TickTime();
  // Getting the text can itself end the wait: the call then refreshes the whole window. Its
  // returned message is written afterwards, over the text `UpdateUI` has just set.
  if (!readyToClaim) set_text(textTimeDue, GetTimeRemainingText());
}

void Window::ActiveRewardUI() {
  if (MenuBrickvale* menu = menuBrickvale.get()) menu->PlayBTNSound();
  show(canvas, true);
}

void Window::DdailyRewardadvance() {
  ScreenAds* ads = screen_ads();
  if (!ads) return;
  // The callback may run long after this call, so it holds a reference and tests it before
  // touching the window.
  const core::Ref<Window> self(this);
  ads->ShowRewardedVideo([self] {
    if (self) self->AdvanceDayRewardedEvent();
  });
}

void Window::AdvanceDayRewardedEvent() {
  show(canvas, true);
  // One day covers the whole 24-hour wait, however much of it is left: with 10 hours to go the
  // difference becomes minus 14 hours. The offset has to move before `UpdateUI`, which checks the
  // calendar against it.
  add_offset(core::TimeSpan::from_days(1));
  UpdateUI();
}

void Window::ShowRewardedAdForDoubleReward() {
  core::log_info("[DailyRewards] Showing rewarded ad for 2x claim...");
  OnRewardedAdComplete();
}

void Window::OnRewardedAdComplete() {
  // Set before the claim, because `OnClaimPrize` reads the flag to choose the amount.
  isRewarded = true;
  core::log_info("[DailyRewards] Rewarded ad completed — giving 2x reward!");
  if (DailyRewards* timer = dailyRewards.get()) timer->ClaimPrize2x();
  // A doubled reward that came when nothing could be claimed used to leave the flag set, and the
  // next ordinary claim paid double.
  isRewarded = false;
  readyToClaim = false;
  UpdateUI();
}

// The place where a claim turns into coins. A day without a row pays nothing and leaves the text
// alone, though the panel still opens.
void Window::OnClaimPrize(int day) {
  show(panelReward, true);
  DailyRewards* timer = dailyRewards.get();
  const Reward* row = timer ? timer->GetReward(day) : nullptr;
  if (row) {
    // The same amount is stored and shown: a row worth 50 gives 100 when the claim is a doubled
    // one, otherwise 50.
    const int paid = isRewarded ? row->reward * 2 : row->reward;
    add_to_stored_count(MenuBrickvale::CoinsKey, paid);
    set_text(textReward, you_got(paid, *row));
  }
  // Cleared with or without a row, so one doubling covers one prize at most.
  isRewarded = false;
}

void Window::OnInitialize(bool error, std::string) {
  if (error) return;
  const DailyRewards* timer = dailyRewards.get();
  const bool visible = timer && timer->availableReward > 0;
  UpdateUI();
  core::log_info(core::format("isReward Acvailable{0}", visible));
  show(canvas, visible);
  // `UpdateUI` blanks this text for a claimable day. Here the claim message takes its place once
  // the wait is over.
  set_text(textTimeDue, GetTimeRemainingText());
}

// Pairs rows and tiles by position: element i gets day i + 1 and row i. The first missing tile
// ends the loop, so with 7 rows and 5 tiles days 1 to 5 are set and the warning names day 6. Tiles
// beyond the last row are not initialized here.
void Window::InitializeDailyRewardsUI() {
  const DailyRewards* timer = dailyRewards.get();
  if (!timer) return;
  core::log_info(
      core::format("[DailyRewardsUI] rewards = {0}, ui = {1}", timer->rewards.size(), dailyRewardsUI.size()));
  if (dailyRewardsUI.empty()) {
    core::log_warning(
        "DailyRewardsUI list is empty! Please assign your reward UI objects manually in the Inspector.");
    return;
  }
  for (std::size_t i = 0; i < timer->rewards.size(); ++i) {
    DailyRewardUI* tile = i < dailyRewardsUI.size() ? dailyRewardsUI[i].get() : nullptr;
    if (!tile) {
      core::log_warning(core::format(
          "Not enough UI elements assigned for reward day {0}. Please add more DailyRewardUI references.",
          i + 1));
      return;
    }
    tile->day = static_cast<int>(i) + 1;
    tile->reward = timer->rewards[i];
    tile->Initialize();
  }
}

// A calendar whose clock has not started yet has nothing to show: its start refreshes the window.
void Window::UpdateUI() {
  DailyRewards* timer = dailyRewards.get();
  if (!timer || !timer->isInitialized) return;
  // Tells `GetTimeRemainingText`, called below, that a refresh is already running. Without it, a
  // finished wait with nothing to claim would make the two methods call each other without end.
  refreshing_ = true;
  timer->CheckRewards();
  for (std::size_t i = 0; i < dailyRewardsUI.size(); ++i) {
    DailyRewardUI* tile = dailyRewardsUI[i].get();
    if (!tile) continue;
    const int index = static_cast<int>(i);
    // List positions start at 0 and days at 1. With `availableReward` 3 and `lastReward` 2, index
    // 2 is available, 0 and 1 are claimed and the rest are unavailable. An `availableReward` of 0
    // gives -1, which matches no index.
    tile->state = index == timer->availableReward - 1 ? State::UNCLAIMED_AVAILABLE
                  : index < timer->lastReward         ? State::CLAIMED
                                                      : State::UNCLAIMED_UNAVAILABLE;
    tile->Refresh();
  }
  // The day decides, not its tile: a calendar with fewer tiles than days still offers the claim of
  // a day it has no tile for, instead of asking for a refresh every frame once the wait is over.
  const bool claimable = timer->availableReward > 0;
  show(buttonClaim, claimable);
  show(claimbuttonParent, claimable);
  set_text(textTimeDue, claimable ? "" : GetTimeRemainingText());
  // Assigned after the text is made, since `GetTimeRemainingText` may have raised the flag. The
  // calendar's answer has the last word.
  readyToClaim = claimable;
  refreshing_ = false;
}

// More than a getter: when the wait is over it sets `readyToClaim` and, unless a refresh is
// already running, refreshes the window before it returns. Without a calendar the text is empty
// and the flag stays as it was.
std::string Window::GetTimeRemainingText() {
  const DailyRewards* timer = dailyRewards.get();
  if (!timer) return "";
  const core::TimeSpan remaining = timer->GetTimeDifference();
  if (remaining.total_seconds() > 0.0)
    return "Come back in " + DailyRewards::GetFormattedTime(remaining) + " for your next reward";
  readyToClaim = true;
  if (!refreshing_) {
    UpdateUI();
    // A wait that is over with nothing to claim (a calendar without rows) is not asked about again
    // in every frame.
    readyToClaim = true;
  }
  return "You can claim your reward!";
}

void Window::play_once(const core::Ref<audio::AudioClip>& clip) {
  audio::AudioSource* source = audioSource.get();
  if (source && clip) source->play_one_shot(clip);
}

void Window::claim_pressed() {
  play_once(rewardSFX);
  if (DailyRewards* timer = dailyRewards.get()) timer->ClaimPrize();
  // Cleared first so that the countdown runs on even if `UpdateUI` returns early. A completed
  // `UpdateUI` overwrites it.
  readyToClaim = false;
  UpdateUI();
}

// The claim hangs on the video's callback. Without an ad manager the press only plays its sound
// and the day stays unclaimed.
void Window::claim_twice_pressed() {
  play_once(rewardSFX);
  ScreenAds* ads = screen_ads();
  if (!ads) return;
  const core::Ref<Window> self(this);
  ads->ShowRewardedVideo([self] {
    if (self) self->ShowRewardedAdForDoubleReward();
  });
}

void Window::close_reward_pressed() {
  show(panelReward, false);
  show(canvas, dailyRewards && dailyRewards->keepOpen);
  add_offset(core::TimeSpan::from_days(1));
  UpdateUI();
  show(claimbuttonParent, false);
  play_once(cashRegisterSFX);
  show(canvas, false);
}

}  // namespace sitework::game

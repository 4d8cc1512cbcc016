#pragma once

#include <string>

#include "flow/daily_reward_window.hpp"
#include "flow/menu_brickvale.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

class DailyRewardUIAnimation;

// The daily-reward window of the main menu, on the object of its `DailyRewards`: one tile per day,
// the claim that pays the day's amount into the menu coins, a rewarded video that claims it twice
// over and one that skips the rest of the wait. It opens by itself at start when a day can be
// claimed, and from the menu's button.
class DailyRewardsSimpleUI : public DailyRewardWindow {
 public:
  core::Ref<MenuBrickvale> menuBrickvale;
  core::Ref<ui::Button> buttonclaim2x;
  core::Ref<core::GameObject> claimbuttonParent;
  bool isRewarded = false;  // the claim under way is a doubled one
  core::Ref<audio::AudioSource> audioSource;
  core::Ref<audio::AudioClip> rewardSFX;
  core::Ref<audio::AudioClip> cashRegisterSFX;
  core::Ref<DailyRewardUIAnimation> dailyRewardUIAnimation;

  static void bind(core::ClassBuilder<DailyRewardsSimpleUI>& c);

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void ActiveRewardUI();
  void DdailyRewardadvance();
  void AdvanceDayRewardedEvent();
  void ShowRewardedAdForDoubleReward();
  void OnRewardedAdComplete();
  void OnClaimPrize(int day) override;
  void OnInitialize(bool error, std::string errorMessage) override;

  void InitializeDailyRewardsUI();
  void UpdateUI();
  std::string GetTimeRemainingText();

 protected:
  void refresh() override { UpdateUI(); }

 private:
  void play_once(const core::Ref<audio::AudioClip>& clip);
  void claim_pressed();
  void claim_twice_pressed();
  void close_reward_pressed();

  bool refreshing_ = false;
};

}  // namespace sitework::game

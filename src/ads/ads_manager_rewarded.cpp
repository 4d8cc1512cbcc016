// Rewarded videos on both SDKs, and the one pending reward callback they share.
#include <string>
#include <utility>

#include "ads/ads_manager.hpp"
#include "ads/ads_manager_sdks.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace sitework::game {

using AM = Ads_Manager;
using ads_sdks::mediation;
using ads_sdks::reachable;
using ads_sdks::subscribe_once;

// The callback is taken out before it runs: an SDK that reports one reward twice, or a later
// interstitial that dismisses, finds nothing left to pay.
void AM::pay_reward() {
  if (!NotifyReward) {
    core::log_info("Ads_Manager: a reward came with no reward callback waiting; nothing is paid");
    return;
  }
  RewardUserDelegate reward = std::move(NotifyReward);
  NotifyReward = nullptr;
  reward();
}

void AM::drop_reward() { NotifyReward = nullptr; }

void AM::subscribe_rewarded_events() {
  core::log_info("Initial Reward AppLovin");
  sdk::MediationRewardedEvents& events = mediation().rewarded_events;
  ads_sdks::subscribe(*this, events,
                      {.loaded = &AM::OnRewardedAdLoadedEvent,
                       .load_failed = &AM::OnRewardedAdFailedEvent,
                       .display_failed = &AM::OnRewardedAdFailedToDisplayEvent,
                       .hidden = &AM::OnRewardedAdDismissedEvent,
                       .clicked = &AM::OnRewardedAdClickedEvent,
                       .revenue_paid = &AM::OnAdRevenuePaidEvent});
  subscribe_once(events.reward_received, this, &AM::OnRewardedAdReceivedRewardEvent);
}

void AM::InitializeRewardedAds() {
  subscribe_rewarded_events();
  LoadRewardedVideo();
}

// No switch governs the mediation rewarded unit.
void AM::LoadRewardedVideo() {
  if (!reachable()) return;
  core::log_info("Load Reward AppLovin");
  mediation().load_rewarded_ad(MAX_ID.LovinRewarded);
}

void AM::ShowRewardedVideo(RewardUserDelegate _delegate) {
  show_rewarded_video(std::move(_delegate), ShowEntry::Request);
}

void AM::show_rewarded_video(RewardUserDelegate reward, ShowEntry entry) {
  if (!reachable()) {
    EnableNoAdLoaded();
    return;
  }
  core::log_info("Reward AppLovin Show Call");
  sdk::MediationSdk& sdk = mediation();
  if (sdk.is_rewarded_ad_ready(MAX_ID.LovinRewarded)) {
    OppenApp_Not_Shown = true;
    core::log_info("Reward AppLovin Will Display");
    NotifyReward = std::move(reward);
    sdk.show_rewarded_ad(MAX_ID.LovinRewarded);
    return;
  }
  core::log_info("Reward AppLovin Not Loaded");
  // The notice shows even when the second network then plays a video.
  EnableNoAdLoaded();
  LoadRewardedVideo();
  if (entry == ShowEntry::Request && remote().RewardedMaxMissAdmob)
    show_admob_rewarded_video(std::move(reward), ShowEntry::Fallback);
}

void AM::OnRewardedAdLoadedEvent(const std::string&, const sdk::AdInfo&) {
  core::log_info("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void AM::OnRewardedAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  retry_mediation_load(rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", errorInfo,
                       "LoadRewardedVideo");
}

void AM::OnRewardedAdFailedToDisplayEvent(const std::string&, const sdk::ErrorInfo& errorInfo,
                                          const sdk::AdInfo&) {
  core::log_info("Rewarded ad failed to display with error code: " +
                 std::string(sdk::error_code_name(errorInfo.code)));
  // A video that never played pays nothing, later either.
  drop_reward();
  LoadRewardedVideo();
}

void AM::OnRewardedAdClickedEvent(const std::string&, const sdk::AdInfo&) {
  core::log_info("Rewarded ad clicked");
  OppenApp_Not_Shown = true;
}

// The time scale is left as it is here; the reward sets it.
void AM::OnRewardedAdDismissedEvent(const std::string&, const sdk::AdInfo&) {
  core::log_info("Rewarded ad dismissed");
  OppenApp_Not_Shown = true;
  LoadRewardedVideo();
  ShowAoopenInterClose();
}

void AM::OnRewardedAdReceivedRewardEvent(const std::string&, const sdk::MediationReward&,
                                         const sdk::AdInfo&) {
  core::log_info("Rewarded ad received reward");
  // The reward is paid into a running game, also under a dialog that had stopped time.
  core::Time::setTimeScale(1.0f);
  pay_reward();
}

void AM::ShowAdmobRewardedVideo(RewardUserDelegate _delegate) {
  show_admob_rewarded_video(std::move(_delegate), ShowEntry::Request);
}

// No remote switch gates this show. The callback is stored before it is known whether a video can
// play, so a handed-over request leaves it here even when this network has none.
void AM::show_admob_rewarded_video(RewardUserDelegate reward, ShowEntry entry) {
  if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
  if (!reachable()) {
    EnableNoAdLoaded();
    return;
  }
  core::log_info("GG >> Admob:rad:ShowCall");
  NotifyReward = reward;
  if (IsRewardedAdAvailable()) {
    core::log_info("GG >> Admob: Rewarded Ad WillDisplay.");
    OppenApp_Not_Shown = true;
    rewardedAd->show([hop = main_hop()](const sdk::NetworkReward&) {
      hop([](AM& manager) {
        core::log_info("GG >> give reward to user after watching Rewarded Ad");
        manager.pay_reward();
      });
    });
    return;
  }
  core::log_info("GG >> Admob: Rewarded Ad No Inventory.");
  EnableNoAdLoaded();
  LoadAdmobRewardedVideo();
  if (entry == ShowEntry::Request && remote().RewardedAdmobMissMax)
    show_rewarded_video(std::move(reward), ShowEntry::Fallback);
}

}  // namespace sitework::game

// Interstitials: the mediation unit with its reloads, the second network's show, the rewarded
// interstitial, the menu interstitials and the interval test.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "ads/ads_manager.hpp"
#include "ads/ads_manager_sdks.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using AM = Ads_Manager;
using ads_sdks::mediation;
using ads_sdks::reachable;

namespace {
// More than this since the interval last passed lets the next interstitial through.
const core::TimeSpan kInterInterval = core::TimeSpan::from_seconds(15);
// The longest wait before a failed mediation load is asked for again is 2 to this power seconds.
constexpr int kMaxRetryPower = 6;
}  // namespace

// One menu interstitial: shown only while its show switch is on (none: always); on the second
// network while its network switch is on.
struct AM::MenuInterstitial {
  bool RemoteSwitches::*show;
  bool RemoteSwitches::*admob;
};

void AM::subscribe_interstitial_events() {
  core::log_info("Initial Inters AppLovin");
  ads_sdks::subscribe(*this, mediation().interstitial_events,
                      {.loaded = &AM::OnInterstitialLoadedEvent,
                       .load_failed = &AM::OnInterstitialFailedEvent,
                       .display_failed = &AM::InterstitialFailedToDisplayEvent,
                       .hidden = &AM::OnInterstitialDismissedEvent,
                       .clicked = &AM::OnInterstitialAdClickedEvent,
                       .revenue_paid = &AM::OnAdRevenuePaidEvent});
}

void AM::InitializeInterstitialAds() {
  subscribe_interstitial_events();
  LoadMaxInterstitial();
}

void AM::LoadMaxInterstitial() {
  if (!remote().AdInter || !reachable()) return;
  core::log_info("Load Inters AppLovin");
  mediation().load_interstitial(MAX_ID.LovinInterstitial);
}

void AM::ShowMaxInterstitial() { show_max_interstitial(ShowEntry::Request); }

void AM::show_max_interstitial(ShowEntry entry) {
  if (!reachable() || !remote().AdInter) return;
  core::log_info("Inters AppLovin Show Call");
  sdk::MediationSdk& sdk = mediation();
  if (sdk.is_interstitial_ready(MAX_ID.LovinInterstitial)) {
    OppenApp_Not_Shown = true;
    core::log_info("Inters AppLovin Will Display");
    sdk.show_interstitial(MAX_ID.LovinInterstitial);
    return;
  }
  core::log_info("Inters AppLovin Not Loaded");
  LoadMaxInterstitial();
  if (entry == ShowEntry::Request && remote().InterMaxMissAdmob) show_admob_interstitial(ShowEntry::Fallback);
}

void AM::retry_mediation_load(int& attempts, const char* line, const sdk::ErrorInfo& error,
                              const char* method) {
  if (attempts < INT_MAX) ++attempts;
  const float delay = std::ldexp(1.0f, std::min(kMaxRetryPower, attempts));
  core::log_info(std::string(line) + std::string(sdk::error_code_name(error.code)));
  invoke(method, delay);
}

void AM::OnInterstitialLoadedEvent(const std::string&, const sdk::AdInfo&) {
  core::log_info("Interstitial loaded");
  interstitialRetryAttempt = 0;
}

void AM::OnInterstitialFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  retry_mediation_load(interstitialRetryAttempt, "Interstitial failed to load with error code: ", errorInfo,
                       "LoadMaxInterstitial");
}

void AM::InterstitialFailedToDisplayEvent(const std::string&, const sdk::ErrorInfo& errorInfo,
                                          const sdk::AdInfo&) {
  core::log_info("Interstitial failed to display with error code: " +
                 std::string(sdk::error_code_name(errorInfo.code)));
  // A rewarded interstitial that never reached the screen pays nothing, now or with the next
  // interstitial of some other request.
  if (interReward) {
    interReward = false;
    drop_reward();
  }
  LoadMaxInterstitial();
}

void AM::OnInterstitialDismissedEvent(const std::string&, const sdk::AdInfo&) {
  if (interReward) {
    core::log_info("Give Reward On Inter Dismissed");
    interReward = false;
    pay_reward();
  }
  core::log_info("Interstitial dismissed");
  // Also while a result dialog has stopped time: the game goes on under the dialog.
  core::Time::setTimeScale(1.0f);
  LoadMaxInterstitial();
  OppenApp_Not_Shown = true;
  ShowAoopenInterClose();
}

void AM::OnInterstitialAdClickedEvent(const std::string&, const sdk::AdInfo&) {
  core::log_info("Interstitial Ad is Clicked");
  OppenApp_Not_Shown = true;
}

// No AdInter test and no fallback; the skip of the next app-open comes with the dismissal.
void AM::ShowInterstitial(RewardUserDelegate _delegate) {
  if (!reachable()) return;
  core::log_info("Rewarded Inters AppLovin Show Call");
  sdk::MediationSdk& sdk = mediation();
  if (sdk.is_interstitial_ready(MAX_ID.LovinInterstitial)) {
    core::log_info("Rewarded Inters AppLovin Will Display");
    NotifyReward = std::move(_delegate);
    interReward = true;
    sdk.show_interstitial(MAX_ID.LovinInterstitial);
    return;
  }
  core::log_info("Rewarded Inters AppLovin Not Loaded");
  LoadMaxInterstitial();
}

void AM::ShowAdmobInterstitial() { show_admob_interstitial(ShowEntry::Request); }

// The network switch is tested on a handed-over show too.
void AM::show_admob_interstitial(ShowEntry entry) {
  if (!isAdmobInitialized || adsStatus != AdType::Ads || !remote().AdmobIntertital) return;
  if (!reachable()) {
    core::log_info("GG >> Admob:iad:ShowCall:Offline");
    return;
  }
  core::log_info("GG >> Admob:iad:ShowCall");
  if (IsInterstitialAdAvailable()) {
    OppenApp_Not_Shown = true;
    core::log_info("GG >> Admob:iad:WillDisplay");
    interstitialAd->show();
    return;
  }
  core::log_info("GG >> Admob:Interstitial Ad No Inventory.");
  LoadAdmobInterstitial();
  if (entry == ShowEntry::Request && remote().InterAdmobMissMax) show_max_interstitial(ShowEntry::Fallback);
}

void AM::show_menu_interstitial(const MenuInterstitial& row) {
  if (!reachable()) return;
  const RemoteSwitches& switches = remote();
  if (row.show && !(switches.*row.show)) return;
  if (switches.*row.admob) {
    ShowAdmobInterstitial();
  } else {
    ShowMaxInterstitial();
  }
}

using R = RemoteSwitches;
void AM::FirstMenuAd() { show_menu_interstitial({&R::IsShowFirstIntertital, &R::AdmobIntertitalFirst}); }
void AM::SecondMenuAd() { show_menu_interstitial({&R::IsShowSecondIntertital, &R::AdmobIntertitalSecond}); }
void AM::ThirdMenuAd() { show_menu_interstitial({&R::IsShowThirdIntertital, &R::AdmobIntertitalThird}); }
void AM::FourthMenuAd() { show_menu_interstitial({&R::IsShowFourthIntertital, &R::AdmobIntertitalFourth}); }
void AM::FirstSplashAd() {
  show_menu_interstitial({&R::IsShowFirstSplashIntertital, &R::AdmobIntertitalFirstSplash});
}
void AM::SecondSplashAd() {
  show_menu_interstitial({&R::IsShowSecSplashIntertital, &R::AdmobIntertitalSecSplash});
}
void AM::ShowTimerInterstitial() {
  show_menu_interstitial({&R::IsShowTimerIntertital, &R::AdmobTimerIntertital});
}
void AM::ShowGenericInterstitial() { show_menu_interstitial({nullptr, &R::AdmobGenericIntertital}); }

// Nothing in the game writes the stored switch; with it at 1 every test passes.
bool AM::isDealayCompleteForInterAds() {
  if (storage::Prefs::get_int(InterIntervalKey, 0) == 1) return true;
  core::log_info("In Interval");
  if (app::application().utc_now() - TimeForInterAds <= kInterInterval) return false;
  setTime1ForInterAds();
  return true;
}

void AM::setTime1ForInterAds() { TimeForInterAds = app::application().utc_now(); }

}  // namespace sitework::game

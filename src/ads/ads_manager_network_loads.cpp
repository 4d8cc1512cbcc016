// The second network's interstitial and rewarded video: their load gates, requests, answers and the
// handlers on each loaded ad. The two differ only in the values of their rows.
#include <string>
#include <type_traits>

#include "ads/ads_manager.hpp"
#include "ads/ads_manager_sdks.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {

using AM = Ads_Manager;
using ads_sdks::reachable;

// One row per kind of ad, read by the templates below. The slot that holds the ad is passed beside
// the row instead of inside it, because its type differs between the two kinds.
struct AM::NetworkFullScreen {
  // A plain pointer, so the status is a static member shared by every manager, while the ad itself
  // sits in a slot of one manager.
  AdLoadingStatus* status;
  std::string AdmobId::*id;
  const char* load_request;
  const char* destroyed;
  const char* failed_with_error;
  const char* failed;
  const char* loaded;
  const char* opened;
  const char* closed;
  const char* impression;
  const char* clicked;
  const char* failed_to_show;
  const char* paid;
  void (AM::*reload)();
  bool close_logged_before_reload;
  bool impression_ends_load;      // an impression counts as the ad being used up
  bool failed_show_drops_reward;  // the video that did not play leaves no callback to pay later
};

const AM::NetworkFullScreen& AM::network_interstitial() {
  // Static, because the load answer and the ad's handlers keep a reference to the row after this
  // call has returned.
  static constexpr NetworkFullScreen kRow{
      &AM::iAdStatus,
      &AdmobId::ADMOB_INTERTITIAL_AD_ID,
      "GG >> Admob: inter ad :LoadRequest",
      "GG >> Admob:Interstitial Ad Destroyed.",
      "GG >> Admob:Interstitial Ad failed to load with error: ",
      "GG >> Admob:Interstitial Ad failed to load.",
      "GG >> Admob:Interstitial Ad loaded.",
      "GG >> Admob:Interstitial Ad open.",
      "GG >> Admob: Interstitial Ad closed.",
      "GG >> Admob:Interstitial Ad recorded an impression.",
      "GG >> Admob:Interstitial Ad recorded a click.",
      "GG >> Admob:Interstitial Ad failed to show with error: ",
      "Interstitial ad received a paid event.",
      &AM::LoadAdmobInterstitial,
      false,
      false,
      false,
  };
  return kRow;
}

const AM::NetworkFullScreen& AM::network_rewarded() {
  static constexpr NetworkFullScreen kRow{
      &AM::rAdStatus,
      &AdmobId::ADMOB_REWARDED_AD_ID,
      "GG >> Admob:rad:LoadRequest",
      "GG >> Admob: Rewarded Ad Destroyed.",
      "GG >> Admob: Rewarded Ad failed to load with error: ",
      "GG >> Admob: Rewarded Ad failed to load.",
      "GG >> Admob: Rewarded Ad loaded.",
      "GG >> Admob: Rewarded Ad opening.",
      "GG >> Admob: Rewarded Ad closed.",
      "GG >> Admob: Rewarded Ad recorded an impression.",
      "GG >> Admob: Rewarded Ad recorded a click.",
      "GG >> Admob: Rewarded Ad failed to show with error: ",
      "Rewarded ad received a paid event.",
      &AM::LoadAdmobRewardedVideo,
      true,
      true,
      true,
  };
  return kRow;
}

// An ad that is held but can no longer be shown counts as absent, so it does not hold back the
// next load.
template <class Ad>
bool AM::network_available(std::shared_ptr<Ad> AM::*slot) const {
  const std::shared_ptr<Ad>& held = this->*slot;
  return held && held->can_show();
}

// No remote switch is read here: once the network is ready, every show attempt and every close
// reloads, whatever started the first load.
template <class Ad>
void AM::network_load_gate(const NetworkFullScreen& row, std::shared_ptr<Ad> AM::*slot) {
  // Of the statuses only Loading refuses a request: after NoInventory or NotLoaded the next call
  // asks again. An ad that can still be shown is kept, not replaced.
  if (!isAdmobInitialized || network_available(slot) || *row.status == AdLoadingStatus::Loading ||
      adsStatus != AdType::Ads || !reachable())
    return;
  core::log_info(row.load_request);
  *row.status = AdLoadingStatus::Loading;
  // The status is already Loading here, so a second call made before the answer comes is turned
  // away by the gate.
  network_load_request(row, slot, ADMOB_ID.*row.id);
}

template <class Ad>
void AM::network_destroy(const NetworkFullScreen& row, std::shared_ptr<Ad> AM::*slot) {
  std::shared_ptr<Ad>& held = this->*slot;
  if (!held) return;
  core::log_info(row.destroyed);
  held->destroy();
  // The empty slot makes a repeated call do nothing. The status is left as it was; callers that
  // need another value set it themselves.
  held.reset();
}

template <class Ad>
void AM::network_load_request(const NetworkFullScreen& row, std::shared_ptr<Ad> AM::*slot,
                              const std::string& ID) {
  // The old ad goes before the new request leaves, so between request and answer the slot is empty
  // and nothing counts as available.
  if (this->*slot) network_destroy(row, slot);
  // The callback captures no manager pointer: the hop hands over the manager if it still exists
  // and otherwise runs the second function. The slot is a pointer to member, so it means nothing
  // until a manager is supplied.
  auto done = [hop = main_hop(), &row, slot](std::shared_ptr<Ad> ad, std::optional<sdk::LoadAdError> error) {
    // An ad that arrives for a manager that is gone is nobody's to show.
    hop([&row, slot, ad, error](AM& manager) { manager.network_loaded(row, slot, ad, error); },
        [ad] {
          if (ad) ad->destroy();
        });
  };
  // The branch for the other kind is discarded at compile time. It has to be, since done accepts
  // only a pointer to this kind of ad.
  if constexpr (std::is_same_v<Ad, sdk::RewardedAd>) {
    ads_sdks::network().load_rewarded(ID, CreateAdRequest(), std::move(done));
  } else {
    ads_sdks::network().load_interstitial(ID, CreateAdRequest(), std::move(done));
  }
}

template <class Ad>
void AM::network_loaded(const NetworkFullScreen& row, std::shared_ptr<Ad> AM::*slot, std::shared_ptr<Ad> ad,
                        const std::optional<sdk::LoadAdError>& error) {
  // The error is tested first, so an ad delivered together with one is not stored. Both failures
  // end the Loading state, which lets a later call through the gate; no retry is scheduled here.
  if (error) {
    *row.status = AdLoadingStatus::NoInventory;
    core::log_info(row.failed_with_error + error->message);
    return;
  }
  if (!ad) {
    *row.status = AdLoadingStatus::NoInventory;
    core::log_info(row.failed);
    return;
  }
  // Going on would destroy the very ad that is about to be stored and add every handler to it a
  // second time.
  if (this->*slot == ad) return;  // the same answer once more
  *row.status = AdLoadingStatus::Loaded;
  core::log_info(row.loaded);
  // An ad still held here was never asked to go; it is destroyed as a new request would have.
  if (this->*slot) network_destroy(row, slot);
  this->*slot = ad;

  // The handlers keep no hold on the ad itself, which owns them.
  const MainThreadHop hop = main_hop();
  ad->opened.add([hop, &row] {
    hop([&row](AM&) {
      *row.status = AdLoadingStatus::NotLoaded;
      core::log_info(row.opened);
    });
  });
  ad->closed.add([hop, &row] {
    // The reload goes through the load gate, so it asks for a new ad only once the one just closed
    // reports that it cannot be shown again. That request then destroys the closed ad.
    hop([&row](AM& manager) {
      *row.status = AdLoadingStatus::NotLoaded;
      OppenApp_Not_Shown = true;
      // The rewarded video logs its close before the reload's request line, the interstitial after
      // it.
      if (row.close_logged_before_reload) core::log_info(row.closed);
      (manager.*row.reload)();
      if (!row.close_logged_before_reload) core::log_info(row.closed);
      manager.ShowAppOpenInterAdmobClose();
    });
  });
  ad->impression_recorded.add([hop, &row] {
    hop([&row](AM&) {
      if (row.impression_ends_load) *row.status = AdLoadingStatus::NotLoaded;
      core::log_info(row.impression);
    });
  });
  ad->clicked.add([hop, &row] {
    hop([&row](AM&) {
      core::log_info(row.clicked);
      OppenApp_Not_Shown = true;
    });
  });
  ad->failed_to_show.add([hop, &row](const sdk::AdError& failure) {
    // The message is copied because the hop may run after the reference to the failure has ended.
    hop([&row, message = failure.message](AM& manager) {
      core::log_info(row.failed_to_show + message);
      if (row.failed_show_drops_reward) manager.drop_reward();
    });
  });
  ad->paid.add([hop, &row](const sdk::AdValue& value) {
    hop([&row, value](AM&) { network_paid_line(row.paid, value); });
  });
}

void AM::LoadAdmobInterstitial() { network_load_gate(network_interstitial(), &AM::interstitialAd); }
// A caller's own identifier goes straight to the request: none of the gate's tests apply and the
// status is not set to Loading.
void AM::LoadInterAd(const std::string& ID) {
  network_load_request(network_interstitial(), &AM::interstitialAd, ID);
}
void AM::DestroyInterstitialAd() { network_destroy(network_interstitial(), &AM::interstitialAd); }
bool AM::IsInterstitialAdAvailable() const { return network_available(&AM::interstitialAd); }

void AM::LoadAdmobRewardedVideo() { network_load_gate(network_rewarded(), &AM::rewardedAd); }
void AM::LoadRewardedAd(const std::string& ID) {
  network_load_request(network_rewarded(), &AM::rewardedAd, ID);
}
void AM::DestroyRewardedlAd() { network_destroy(network_rewarded(), &AM::rewardedAd); }
bool AM::IsRewardedAdAvailable() const { return network_available(&AM::rewardedAd); }

}  // namespace sitework::game

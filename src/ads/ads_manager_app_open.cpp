// App-open ads: the mediation unit, the second network's three units, the rule for the return of
// focus, and the app-open that follows a closed interstitial or rewarded video.
#include <string>

#include "ads/ads_manager.hpp"
#include "ads/ads_manager_sdks.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {

using AM = Ads_Manager;
using ads_sdks::mediation;
using ads_sdks::reachable;

namespace {
// More than this since the focus rule last passed lets the next focus return show an app-open ad.
const core::TimeSpan kFocusInterval = core::TimeSpan::from_seconds(10);
}  // namespace

// ---- the mediation unit ----

// There is no handler for a failed load: such a load is tried again only by the next show.
void AM::subscribe_app_open_events() {
  core::log_info("Initial AppOpen AppLovin");
  ads_sdks::subscribe(*this, mediation().app_open_events,
                      {.loaded = &AM::OnAppOpenLoadedEvent,
                       .hidden = &AM::OnAppOpenDismissedEvent,
                       .clicked = &AM::OnAppOpenClickedEvent,
                       .revenue_paid = &AM::OnAdRevenuePaidEvent});
}

void AM::InitializeAppOppen() {
  subscribe_app_open_events();
  LoadAppOpen();
}

void AM::LoadAppOpen() {
  if (!remote().AdAppopen || !reachable()) return;
  core::log_info("Load AppOpen AppLovin");
  mediation().load_app_open_ad(MAX_ID.LovinAppOpen);
}

void AM::ShowAppOpen() {
  if (!reachable() || !remote().AdAppopen) return;
  core::log_info("AppOpen AppLovin Show Call");
  sdk::MediationSdk& sdk = mediation();
  if (sdk.is_app_open_ad_ready(MAX_ID.LovinAppOpen)) {
    core::log_info("Ready To Show AppOpen AppLovin");
    sdk.show_app_open_ad(MAX_ID.LovinAppOpen);
  } else {
    LoadAppOpen();
  }
}

void AM::OnAppOpenLoadedEvent(const std::string&, const sdk::AdInfo&) {
  if (!firstOpen) return;
  firstOpen = false;
  core::log_info("FirstOpen AppOpen Ad");
  if (remote().FirstAppOpen) ShowAppOpen();
}

void AM::OnAppOpenDismissedEvent(const std::string&, const sdk::AdInfo&) { LoadAppOpen(); }

// Unlike the other full-screen ads, a click here does not skip the next focus return.
void AM::OnAppOpenClickedEvent(const std::string&, const sdk::AdInfo&) {
  core::log_info("AppOpen AD is Clicked");
}

// ---- the second network's units ----

struct AM::AppOpenUnit {
  const char* name;   // in its log lines: "AppOpen Ad", "AppOpen Ad2", ...
  const char* lower;  // the same in the ad's own event lines: "App open ad", ...
  std::shared_ptr<sdk::AppOpenAd> AM::*ad;
  core::TimeSpan AM::*timeout;
  core::DateTime AM::*expire;
  bool* first_open;
  std::string AdmobId::*id;
  bool RemoteSwitches::*used;
  bool RemoteSwitches::*show_first;
  void (AM::*show)();
  const char* gate_line;     // written before any test of the load gate
  const char* request_line;  // written first by the load request
};

const AM::AppOpenUnit& AM::app_open_unit(int index) {
  using R = RemoteSwitches;
  static constexpr AppOpenUnit kUnits[] = {
      {"AppOpen Ad", "App open ad", &AM::appOpenAd, &AM::APPOPEN_TIMEOUT, &AM::appOpenExpireTime,
       &AM::firstOpen, &AdmobId::ADMOB_AppOpen_AD_ID, &R::AdAppopen, &R::FirstAppOpen,
       &AM::ShowAdmobAppOpenAd, nullptr, nullptr},
      {"AppOpen Ad2", "App open ad2", &AM::appOpenAd2, &AM::APPOPEN_TIMEOUT2, &AM::appOpenExpireTime2,
       &AM::firstOpen2, &AdmobId::ADMOB_AppOpen_AD_ID_2, &R::AdAppopen2, &R::FirstAppOpen2,
       &AM::ShowAdmobAppOpenAd2, nullptr, nullptr},
      {"AppOpen Ad3", "App open ad3", &AM::appOpenAd3, &AM::APPOPEN_TIMEOUT3, &AM::appOpenExpireTime3,
       &AM::firstOpen3, &AdmobId::ADMOB_AppOpen_AD_ID_3, &R::AdAppopen3, &R::FirstAppOpen3,
       &AM::ShowAdmobAppOpenAd3, " LoadAdmobAppOpenAd3 called  ", " GG >> LoadAdmobOpenAd3 "},
  };
  return kUnits[index];
}

// Held, showable by the network's word, and younger than its time-out by the device's clock.
bool AM::app_open_available(const AppOpenUnit& unit) const {
  const std::shared_ptr<sdk::AppOpenAd>& held = this->*unit.ad;
  return held && held->can_show() && app::application().local_now() < this->*unit.expire;
}

// There is no loading state: a request while another is in flight is made too.
void AM::app_open_load_gate(const AppOpenUnit& unit) {
  if (unit.gate_line) core::log_info(unit.gate_line);
  if (!isAdmobInitialized || app_open_available(unit) || adsStatus != AdType::Ads || !reachable() ||
      !(remote().*unit.used))
    return;
  core::log_info(core::format("GG >> Admob: {0} : LoadRequest", unit.name));
  app_open_load_request(unit, ADMOB_ID.*unit.id);
}

void AM::destroy_app_open(const AppOpenUnit& unit) {
  std::shared_ptr<sdk::AppOpenAd>& held = this->*unit.ad;
  if (!held) return;
  held->destroy();
  held.reset();
}

void AM::app_open_load_request(const AppOpenUnit& unit, const std::string& ID) {
  if (unit.request_line) core::log_info(unit.request_line);
  destroy_app_open(unit);
  ads_sdks::network().load_app_open(
      ID, CreateAdRequest(),
      [hop = main_hop(), &unit](std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::LoadAdError> error) {
        hop([&unit, ad, error](AM& manager) { manager.app_open_loaded(unit, ad, error); },
            [ad] {
              if (ad) ad->destroy();
            });
      });
}

void AM::app_open_loaded(const AppOpenUnit& unit, std::shared_ptr<sdk::AppOpenAd> ad,
                         const std::optional<sdk::LoadAdError>& error) {
  if (error) {
    core::log_info(core::format("GG >> Admob: {0} : failed to load with error: ", unit.name) +
                   error->message);
    return;
  }
  if (!ad) {
    core::log_info(core::format("GG >> Admob: {0} : failed to load : ", unit.name));
    return;
  }
  if (this->*unit.ad == ad) return;  // the same answer once more
  core::log_info(core::format("GG >> Admob: {0} : loaded. Please background the app and return.", unit.name));
  // Two requests can be in flight at once; the later answer's ad is the one kept, and the one it
  // replaces, which nothing else owns, is destroyed rather than left alive unseen.
  destroy_app_open(unit);
  this->*unit.ad = ad;
  this->*unit.expire = app::application().local_now() + this->*unit.timeout;

  // The handlers keep no hold on the ad itself, which owns them.
  const MainThreadHop hop = main_hop();
  ad->opened.add([hop, &unit] {
    hop([&unit](AM&) { core::log_info(core::format("GG >> Admob: {0} : opened : ", unit.name)); });
  });
  ad->closed.add([hop, &unit] {
    hop([&unit](AM& manager) {
      core::log_info(core::format("GG >> Admob: {0} : closed : ", unit.name));
      manager.app_open_load_gate(unit);
    });
  });
  ad->impression_recorded.add([hop, &unit] {
    hop([&unit](AM&) {
      core::log_info(core::format("GG >> Admob: {0} recorded an impression : ", unit.lower));
    });
  });
  ad->clicked.add([hop, &unit] {
    hop([&unit](AM&) { core::log_info(core::format("GG >> Admob: {0} recorded a click : ", unit.lower)); });
  });
  ad->failed_to_show.add([hop, &unit](const sdk::AdError& failure) {
    hop([&unit, message = failure.message](AM&) {
      core::log_info(core::format("GG >> Admob: {0} failed to show with error: ", unit.lower) + message);
    });
  });
  ad->paid.add([hop, &unit](const sdk::AdValue& value) {
    hop([&unit, value](AM&) {
      network_paid_line(core::format("{0} received a paid event.", unit.lower), value);
    });
  });

  if (*unit.first_open) {
    *unit.first_open = false;
    core::log_info(core::format("FirstOpen {0}", unit.name));
    if (remote().*unit.show_first) (this->*unit.show)();
  }
}

// Neither the show nor the ad's close or click skips the next focus return.
void AM::show_admob_app_open(const AppOpenUnit& unit) {
  if (!isAdmobInitialized || adsStatus != AdType::Ads || !reachable() || !(remote().*unit.used)) return;
  core::log_info(core::format("GG >> Admob: {0}:ShowCall", unit.name));
  if (app_open_available(unit)) {
    core::log_info(core::format("GG >> Admob: {0}:WillDisplay", unit.name));
    (this->*unit.ad)->show();
    return;
  }
  core::log_info(core::format("GG >> Admob: {0}: No Ad Loaded", unit.name));
  app_open_load_gate(unit);
}

void AM::LoadAdmobAppOpenAd() { app_open_load_gate(app_open_unit(0)); }
void AM::LoadAdmobAppOpenAd2() { app_open_load_gate(app_open_unit(1)); }
void AM::LoadAdmobAppOpenAd3() { app_open_load_gate(app_open_unit(2)); }
void AM::LoadAdmobOpenAd(const std::string& ID) { app_open_load_request(app_open_unit(0), ID); }
void AM::LoadAdmobOpenAd2(const std::string& ID) { app_open_load_request(app_open_unit(1), ID); }
void AM::LoadAdmobOpenAd3(const std::string& ID) { app_open_load_request(app_open_unit(2), ID); }
void AM::DestroyAppOpenAd() { destroy_app_open(app_open_unit(0)); }
void AM::DestroyAppOpenAd2() { destroy_app_open(app_open_unit(1)); }
void AM::DestroyAppOpenAd3() { destroy_app_open(app_open_unit(2)); }
bool AM::IsAppOpenAdAvailable() const { return app_open_available(app_open_unit(0)); }
bool AM::IsAppOpenAdAvailable2() const { return app_open_available(app_open_unit(1)); }
bool AM::IsAppOpenAdAvailable3() const { return app_open_available(app_open_unit(2)); }
void AM::ShowAdmobAppOpenAd() { show_admob_app_open(app_open_unit(0)); }
void AM::ShowAdmobAppOpenAd2() { show_admob_app_open(app_open_unit(1)); }
void AM::ShowAdmobAppOpenAd3() { show_admob_app_open(app_open_unit(2)); }

// ---- when an app-open ad is shown ----

// Each show is asked for on its own, in one step; whether a second full-screen ad can open over the
// first is the network's matter.
void AM::show_app_open_selection() {
  if (!isAdmobAppOpen) {
    ShowAppOpen();
    return;
  }
  ShowAdmobAppOpenAd();
  if (remote().InGameAppOpen2) ShowAdmobAppOpenAd2();
  if (remote().InGameAppOpen3) ShowAdmobAppOpenAd3();
}

void AM::OnApplicationFocus(bool focus) {
  // A copy on its way out leaves the focus to the live manager.
  if (!focus || !is_live_instance()) return;
  audio::AudioListener::set_pause(false);
  // Nothing before the first ad of the mediation unit or unit 1 has loaded.
  if (firstOpen) return;
  // The return from a full-screen ad of our own is skipped once.
  if (OppenApp_Not_Shown) {
    OppenApp_Not_Shown = false;
    return;
  }
  if (!isDealayCompleteForAppOpenAds()) return;
  if (!remote().InGameAppOpen) return;
  show_app_open_selection();
}

// The UTC clock runs on while the time scale is 0.
bool AM::isDealayCompleteForAppOpenAds() {
  if (app::application().utc_now() - TimeForAppOpenAds <= kFocusInterval) return false;
  setTime1ForAds();
  return true;
}

void AM::setTime1ForAds() { TimeForAppOpenAds = app::application().utc_now(); }

// Neither rule looks at the first-load flag, the skip flag or the interval: the closing ad's own
// handler has just set the skip, so the focus return that follows shows nothing more.
void AM::ShowAoopenInterClose() {
  if (remote().InGameAppOpen && remote().InterMaxCloseAppOpen) show_app_open_selection();
}

void AM::ShowAppOpenInterAdmobClose() {
  if (remote().InGameAppOpen && remote().InterAdmobCloseAppOpen) show_app_open_selection();
}

}  // namespace sitework::game

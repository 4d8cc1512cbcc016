/*
 * Runs the ad manager's life: one live instance, the start of both ad SDKs, the first loads, and
 * the choice of network for banners. on_create claims the instance and keeps a copy of the remote
 * switches; InitializeMaxlovin later starts the SDKs once, and their ready callbacks walk tables
 * of placements to subscribe and load. Network answers may arrive on another thread and are moved
 * to the main one by MainThreadHop. Show and hide calls pick the network through remote(), which
 * still answers after the settings record is gone.
 */
#include "ads/ads_manager.hpp"

#include "ads/ads_manager_sdks.hpp"
#include "ads/remote_configuration_setting.hpp"
#include "ads/user_consent.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/mediation/mediation_sdk.hpp"
#include "platform/sdk/network/ad_network_sdk.hpp"

namespace sitework::game {

namespace {

using AM = Ads_Manager;

// Devices with no more memory than this get no ads of the second network.
constexpr int kAdsMemoryMb = 1024;

using ads_sdks::mediation;

}  // namespace

// A mediation placement set up when that SDK is ready: its event subscriptions, then its first load.
struct AM::MediationPlacement {
  // Plain function pointers, which the lambdas without captures convert to, let the table be
  // constexpr. The manager is passed in at the call, so the flags are read then and not when the
  // table is built.
  bool (*wanted)(const AM&);
  void (AM::*subscribe)();
  void (AM::*first_load)();
};

// A second-network placement loaded once that network's own adapter is ready.
struct AM::AdmobFirstLoad {
  bool (*wanted)(const AM&);
  void (AM::*load)();
};

// A row's index is also its bit in the mask that on_mediation_ready builds, so both walks must see
// the same order, and there can be no more rows than an unsigned has bits.
std::span<const AM::MediationPlacement> AM::mediation_placements() {
  static constexpr MediationPlacement kRows[] = {
      {[](const AM& m) { return !m.isAdmobBanner; }, &AM::subscribe_small_banner_events,
       &AM::LoadMaxSmallBanner},
      {[](const AM& m) { return !m.isAdmobBanner && m.isDoubleBannerBanner; },
       &AM::subscribe_small_banner2_events, &AM::LoadMaxSmallBanner2},
      {[](const AM& m) { return !m.isAdmobAppOpen; }, &AM::subscribe_app_open_events, &AM::LoadAppOpen},
      {[](const AM& m) { return !m.isAdmobMedium; }, &AM::subscribe_medium_banner_events,
       &AM::LoadMaxMediumBanner},
      {[](const AM&) { return true; }, &AM::subscribe_interstitial_events, &AM::LoadMaxInterstitial},
      {[](const AM&) { return true; }, &AM::subscribe_rewarded_events, &AM::LoadRewardedVideo},
  };
  return kRows;
}

// The rows are tested when the adapter reports ready, so AdAppopen2 has the value the remote
// switches hold at that moment. Second placements also need the flag of their first:
// isDoubleBannerBanner alone loads nothing here.
std::span<const AM::AdmobFirstLoad> AM::admob_first_loads() {
  static constexpr AdmobFirstLoad kRows[] = {
      {[](const AM& m) { return m.isAdmobBanner; }, &AM::LoadAdmobSmallBanner},
      {[](const AM& m) { return m.isAdmobBanner && m.isDoubleBannerBanner; }, &AM::LoadAdmobSmallBanner2},
      {[](const AM& m) { return m.isAdmobAppOpen; }, &AM::LoadAdmobAppOpenAd},
      {[](const AM& m) { return m.isAdmobAppOpen && m.remote().AdAppopen2; }, &AM::LoadAdmobAppOpenAd2},
      {[](const AM& m) { return m.isAdmobMedium; }, &AM::LoadAdmobMediumBanner},
      {[](const AM& m) { return m.isAdmobInter; }, &AM::LoadAdmobInterstitial},
      {[](const AM& m) { return m.isAdmobRewarded; }, &AM::LoadAdmobRewardedVideo},
  };
  return kRows;
}

void AM::bind(core::ClassBuilder<AM>& c) {
  c.field("remoteSetting", &AM::remoteSetting)
      .field("loading", &AM::loading)
      .field("gamePlayLoading", &AM::gamePlayLoading)
      .field("MAX_ID", &AM::MAX_ID)
      .field("ADMOB_ID", &AM::ADMOB_ID)
      .field("isShowBanner", &AM::isShowBanner)
      .field("isDoubleBannerBanner", &AM::isDoubleBannerBanner)
      .field("_BannerPosition", &AM::_BannerPosition)
      .field("_BannerPosition2", &AM::_BannerPosition2)
      .field("_MRecPosition", &AM::_MRecPosition)
      .field("isBannerShowing", &AM::isBannerShowing)
      .field("isBanner2Showing", &AM::isBanner2Showing)
      .field("isMRecShowing", &AM::isMRecShowing)
      .field("interstitialRetryAttempt", &AM::interstitialRetryAttempt)
      .field("rewardedRetryAttempt", &AM::rewardedRetryAttempt)
      .field("NoAdLoaded", &AM::NoAdLoaded)
      .field("isAdmobBanner", &AM::isAdmobBanner)
      .field("isAdmobMedium", &AM::isAdmobMedium)
      .field("isAdmobInter", &AM::isAdmobInter)
      .field("isAdmobRewarded", &AM::isAdmobRewarded)
      .field("isAdmobAppOpen", &AM::isAdmobAppOpen)
      .field("AdmobBannerPos", &AM::AdmobBannerPos)
      .field("AdmobBanner2Pos", &AM::AdmobBanner2Pos)
      .field("_AdmobBannerPos", &AM::_AdmobBannerPos)
      .field("_AdmobBanner2Pos", &AM::_AdmobBanner2Pos)
      .field("_AdmobBannerSize", &AM::_AdmobBannerSize)
      .field("_AdmobBanner2Size", &AM::_AdmobBanner2Size)
      .field("_AdmobMediumBannerPos", &AM::_AdmobMediumBannerPos)
      .field("isAdmobInitialized", &AM::isAdmobInitialized)
      .field("isAdmobBannerInitialized", &AM::isAdmobBannerInitialized)
      .field("isAdmobBanner2Initialized", &AM::isAdmobBanner2Initialized);
  c.method("ShowSmallBanner", &AM::ShowSmallBanner)
      .method("ShowMediumBanner", &AM::ShowMediumBanner)
      .method("HideMediumBanner", &AM::HideMediumBanner)
      .method("RemoveAllAds", &AM::RemoveAllAds)
      .method("HideSmallBannerGameplay", &AM::HideSmallBannerGameplay)
      .method("InitializeMaxlovin", &AM::InitializeMaxlovin)
      .method("InitializeSmallBanner", &AM::InitializeSmallBanner)
      .method("InitializeSmallBanner2", &AM::InitializeSmallBanner2)
      .method("InitializeMediumBanner", &AM::InitializeMediumBanner)
      .method("LoadMaxSmallBanner", &AM::LoadMaxSmallBanner)
      .method("LoadMaxSmallBanner2", &AM::LoadMaxSmallBanner2)
      .method("LoadMaxMediumBanner", &AM::LoadMaxMediumBanner)
      .method("ShowMaxSmallBanner", &AM::ShowMaxSmallBanner)
      .method("ShowMaxSmallBanner2", &AM::ShowMaxSmallBanner2)
      .method("ShowMaxMediumBanner", &AM::ShowMaxMediumBanner)
      .method("HideMaxSmallBanner", &AM::HideMaxSmallBanner)
      .method("HideMaxSmallBanner2", &AM::HideMaxSmallBanner2)
      .method("HideMaxMediumBanner", &AM::HideMaxMediumBanner)
      .method("LoadAdmobSmallBanner", &AM::LoadAdmobSmallBanner)
      .method("LoadAdmobSmallBanner2", &AM::LoadAdmobSmallBanner2)
      .method("LoadAdmobMediumBanner", &AM::LoadAdmobMediumBanner)
      .method("ShowAdmobSmallBanner", &AM::ShowAdmobSmallBanner)
      .method("ShowAdmobSmallBanner2", &AM::ShowAdmobSmallBanner2)
      .method("ShowAdmobMediumBanner", &AM::ShowAdmobMediumBanner)
      .method("HideAdmobSmallBanner", &AM::HideAdmobSmallBanner)
      .method("HideAdmobSmallBanner2", &AM::HideAdmobSmallBanner2)
      .method("HideAdmobMediumBanner", &AM::HideAdmobMediumBanner)
      .method("DestroyBannerAd", &AM::DestroyBannerAd)
      .method("DestroyBanner2Ad", &AM::DestroyBanner2Ad)
      .method("DestroyMediumBannerAd", &AM::DestroyMediumBannerAd)
      .method("EnableNoAdLoaded", &AM::EnableNoAdLoaded)
      .method("DisanleNoAd", &AM::DisanleNoAd)
      .method("InitializeInterstitialAds", &AM::InitializeInterstitialAds)
      .method("LoadMaxInterstitial", &AM::LoadMaxInterstitial)
      .method("ShowMaxInterstitial", &AM::ShowMaxInterstitial)
      .method("ShowAdmobInterstitial", &AM::ShowAdmobInterstitial)
      .method("LoadAdmobInterstitial", &AM::LoadAdmobInterstitial)
      .method("DestroyInterstitialAd", &AM::DestroyInterstitialAd)
      .method("FirstMenuAd", &AM::FirstMenuAd)
      .method("SecondMenuAd", &AM::SecondMenuAd)
      .method("ThirdMenuAd", &AM::ThirdMenuAd)
      .method("FourthMenuAd", &AM::FourthMenuAd)
      .method("FirstSplashAd", &AM::FirstSplashAd)
      .method("SecondSplashAd", &AM::SecondSplashAd)
      .method("ShowTimerInterstitial", &AM::ShowTimerInterstitial)
      .method("ShowGenericInterstitial", &AM::ShowGenericInterstitial)
      .method("setTime1ForInterAds", &AM::setTime1ForInterAds)
      .method("InitializeRewardedAds", &AM::InitializeRewardedAds)
      .method("LoadRewardedVideo", &AM::LoadRewardedVideo)
      .method("LoadAdmobRewardedVideo", &AM::LoadAdmobRewardedVideo)
      .method("DestroyRewardedlAd", &AM::DestroyRewardedlAd)
      .method("InitializeAppOppen", &AM::InitializeAppOppen)
      .method("LoadAppOpen", &AM::LoadAppOpen)
      .method("ShowAppOpen", &AM::ShowAppOpen)
      .method("LoadAdmobAppOpenAd", &AM::LoadAdmobAppOpenAd)
      .method("LoadAdmobAppOpenAd2", &AM::LoadAdmobAppOpenAd2)
      .method("LoadAdmobAppOpenAd3", &AM::LoadAdmobAppOpenAd3)
      .method("DestroyAppOpenAd", &AM::DestroyAppOpenAd)
      .method("DestroyAppOpenAd2", &AM::DestroyAppOpenAd2)
      .method("DestroyAppOpenAd3", &AM::DestroyAppOpenAd3)
      .method("ShowAdmobAppOpenAd", &AM::ShowAdmobAppOpenAd)
      .method("ShowAdmobAppOpenAd2", &AM::ShowAdmobAppOpenAd2)
      .method("ShowAdmobAppOpenAd3", &AM::ShowAdmobAppOpenAd3)
      .method("setTime1ForAds", &AM::setTime1ForAds)
      .method("ShowAoopenInterClose", &AM::ShowAoopenInterClose)
      .method("ShowAppOpenInterAdmobClose", &AM::ShowAppOpenInterAdmobClose);
}

// Whichever thread builds the hop is taken as the main one, so it must be made on the main thread
// and before the callback is handed to an SDK.
AM::MainThreadHop::MainThreadHop(AM& manager)
    : manager_(&manager), engine_(&core::Engine::current()), main_(std::this_thread::get_id()) {}

void AM::MainThreadHop::operator()(std::function<void(AM&)> task, std::function<void()> orphaned) const {
  // Whether the manager still lives is decided when this runs, not when it is queued. If it has
  // gone by then, the task is dropped and orphaned, when given, runs in its place.
  auto run = [manager = manager_, task = std::move(task), orphaned = std::move(orphaned)] {
    if (AM* live = manager.get()) {
      task(*live);
    } else if (orphaned) {
      orphaned();
    }
  };
  // The handle is only copied off the main thread, never looked at: the manager may be going there.
  if (std::this_thread::get_id() == main_) {
    // On the main thread the task has finished by the time the call returns; from another thread
    // it is only queued, so callers must not count on its effects straight away.
    run();
  } else {
    engine_->main_thread().post(std::move(run));
  }
}

void AM::on_create() {
  app::application().set_sleep_timeout(app::kNeverSleep);

  // A copy that comes with the first scene entered again removes itself; what it does below touches
  // only its own fields and the memory gate, which comes out the same.
  if (instance && !is_live_instance()) {
    core::destroy(game_object());
  } else {
    instance = this;
    install_screen_ads(*this, *this);
    scene::dont_destroy_on_load(game_object());
    // Only the RemoteSwitches part of the record is copied. The manager outlives scene changes
    // while the record may not, and remote() falls back on this copy.
    kept_switches_ =
        remoteSetting ? static_cast<const RemoteSwitches&>(*remoteSetting.get()) : RemoteSwitches{};
    // ads_off_ makes InitializeMaxlovin return at once, so neither SDK is started from there.
    if (!remoteSetting) {
      // Nothing decides the placements without the record: the SDKs are never started.
      ads_off_ = true;
      scene::report_field(*this, "remoteSetting", "is not set; ads stay off");
    }
  }

  // The limit itself counts as too little: 1024 MB gives NoAds, 1025 MB gives Ads.
  if (app::application().settings().system_memory_mb > kAdsMemoryMb) {
    core::log_info("GG >> System Memory is greater than 1024, Showing Ads");
    adsStatus = AdType::Ads;
  } else {
    core::log_info("GG >> System Memory is less than or equal to 1024, Not Showing Ads");
    adsStatus = AdType::NoAds;
  }

  // The values chosen in the editor replace the network's own only if they convert; a number
  // outside the enum leaves the field as it was.
  if (auto size = network_size(_AdmobBannerSize)) bannerSize = size;
  if (auto size = network_size(_AdmobBanner2Size)) banner2Size = size;
  if (auto pos = network_position(_AdmobBannerPos)) AdmobBannerPos = *pos;
  if (auto pos = network_position(_AdmobBanner2Pos)) AdmobBanner2Pos = *pos;
}

// A copy on its way out leaves the shared flags of the live manager alone.
void AM::on_start() {
  if (!is_live_instance()) return;
  OppenApp_Not_Shown = false;
  interReward = false;
}

// A surplus copy runs this too when it is removed, so it gives up its own banners first and then
// stops before the shared states.
void AM::on_disable() {
  DestroyBannerAd();
  DestroyBanner2Ad();
  // The load states are shared by every copy; only the live manager's own banners go with it.
  if (instance && !is_live_instance()) return;
  // The banners have just been destroyed, so a state left at Loaded would speak of a banner that
  // no longer exists.
  smallBannerStatus = AdLoadingStatus::NotLoaded;
  smallBanner2Status = AdLoadingStatus::NotLoaded;
  isSmallBannerLoaded = false;
  isSmallBanner2Loaded = false;
}

void AM::on_destroy() {
  core::Engine& engine = core::Engine::current();
  // The service is looked up with find_service and tested, since at shutdown it may already be
  // gone. Subscriptions are keyed by this; one left behind would call into a destroyed manager.
  if (auto* sdk = engine.find_service<sdk::MediationSdk>()) {
    sdk->initialized.remove_all_of(this);
    // The rewarded events have a type of their own, and the cast gives the braced list a single
    // element type. Their extra event, reward_received, is not part of that base and is removed
    // after the loop.
    for (sdk::MediationAdEvents* events :
         {&sdk->banner_events, &sdk->mrec_events, &sdk->interstitial_events,
          static_cast<sdk::MediationAdEvents*>(&sdk->rewarded_events), &sdk->app_open_events}) {
      events->loaded.remove_all_of(this);
      events->load_failed.remove_all_of(this);
      events->displayed.remove_all_of(this);
      events->display_failed.remove_all_of(this);
      events->hidden.remove_all_of(this);
      events->clicked.remove_all_of(this);
      events->revenue_paid.remove_all_of(this);
    }
    sdk->rewarded_events.reward_received.remove_all_of(this);
  }
  // Covers a fetch taken over by take_over_fetch whose answer has not come yet.
  if (auto* remote = engine.find_service<sdk::RemoteConfigService>())
    remote->fetch_completed.remove_all_of(this);
}

// The live record comes first, so its changes show at once; the kept copy answers only when there
// is no record.
const RemoteSwitches& AM::remote() const {
  if (const RemoteConfigurationSetting* record = remoteSetting.get()) return *record;
  return kept_switches_;
}

// Sets both sources together, so the switches stay the same if this record later disappears
// without a change.
void AM::use_switches(RemoteConfigurationSetting& record) {
  remoteSetting = &record;
  kept_switches_ = record;
}

// Has to be called while the record can still be read. A record the manager no longer points at is
// ignored, so an old one on its way out cannot overwrite the switches of its successor.
void AM::record_going(const RemoteConfigurationSetting& record) {
  if (remoteSetting.get() == &record) kept_switches_ = record;
}

void AM::take_over_fetch() {
  // A second call before the answer must not subscribe again, or one answer would be handled
  // twice.
  if (awaiting_orphan_fetch_) return;
  awaiting_orphan_fetch_ = true;
  core::Engine::current().service<sdk::RemoteConfigService>().fetch_completed.add(this, &AM::on_orphan_fetch);
}

void AM::on_orphan_fetch(const sdk::ConfigResponse& response) {
  // The flag and the subscription are cleared before the answer is handled, so this serves one
  // answer only and a new take-over can subscribe afresh.
  awaiting_orphan_fetch_ = false;
  core::Engine::current().service<sdk::RemoteConfigService>().fetch_completed.remove(this,
                                                                                     &AM::on_orphan_fetch);
  RemoteConfigurationSetting::handle_fetch(response, kept_switches_, this);
}

void AM::InitializeMaxlovin() {
  // The SDKs start, and their events are subscribed, once per run; a later fetch has only
  // refreshed the switches.
  if (ads_off_ || sdks_started_) return;
  // Set before either SDK is touched, so a call that comes back here during the start returns at
  // once.
  sdks_started_ = true;
  sdk::MediationSdk& sdk = mediation();
  // Consent, the ready callback and the key all go in before initialize(), so the SDK starts with
  // them and a quick answer finds its listener.
  sdk.set_has_user_consent(user_consent_given());
  core::log_info("Initial Max AppLovin");
  sdk.initialized.add(this, &AM::on_mediation_ready);
  sdk.set_sdk_key(MAX_ID.MaxSdkKey);
  sdk.initialize();
  InitializeAdmob();
}

void AM::user_consent_changed() {
  // Before the start there is nothing to pass on, because InitializeMaxlovin reads the consent
  // itself.
  if (const AM* manager = instance.get(); manager && manager->sdks_started_)
    mediation().set_has_user_consent(user_consent_given());
}

void AM::InitializeAdmob() {
  auto& network = core::Engine::current().service<sdk::AdNetworkSdk>();
  // Its answers must reach the manager on the main thread, where the shared flags are read; the
  // manager also moves there whatever still comes on the network's own thread.
  network.set_raise_events_on_main_thread(true);
  network.initialize([hop = main_hop()](const sdk::InitializationStatus& status) {
    // The status is captured by value: the reference belongs to the network's callback and may be
    // dead when a queued task runs.
    hop([status](AM& manager) { manager.on_admob_ready(status); });
  });
}

void AM::on_mediation_ready(const sdk::SdkConfiguration&) {
  core::log_info("InitSuccess");
  // The placements subscribe to their events whatever the network; only their first loads wait
  // until it can be reached.
  const bool reachable = app::application().internet_reachable();
  // Reachability was read once above, so the wanted placements either all load now or all wait.
  const auto rows = mediation_placements();
  unsigned placements = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].wanted(*this)) continue;
    // Remembers the row for a later load. With isAdmobBanner set and the medium and app-open flags
    // clear, rows 2 to 5 are wanted and the mask is 4 + 8 + 16 + 32 = 60.
    placements |= 1u << i;
    (this->*rows[i].subscribe)();
    if (reachable) (this->*rows[i].first_load)();
  }
  if (!reachable) start_routine(first_mediation_loads_when_reachable(placements));
}

// The mask is taken by value, so it lives in the coroutine across the wait.
core::Routine AM::first_mediation_loads_when_reachable(unsigned placements) {
  co_await core::wait_until([] { return app::application().internet_reachable(); });
  run_first_mediation_loads(placements);
}

// wanted is not asked again: the mask holds exactly the rows that subscribed, so a flag changed
// during the wait cannot start a load whose events nobody hears.
void AM::run_first_mediation_loads(unsigned placements) {
  const auto rows = mediation_placements();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (placements & (1u << i)) (this->*rows[i].first_load)();
}

void AM::on_admob_ready(const sdk::InitializationStatus& status) {
  core::log_info("GG >> Admob:Initialized");
  // Adapters are judged one by one, so one that is not ready is logged and does not hold back the
  // rest.
  for (const auto& [class_name, adapter] : status.adapter_status_map()) {
    if (adapter.state == sdk::AdapterStatus::State::NotReady) {
      core::log_info("GG >> Adapter: " + adapter.description + " not ready.Name=" + class_name);
    } else {
      core::log_info("GG >> Adapter: " + class_name + " is initialized.");
      MediationAdapterConsent(class_name);
    }
  }
}

void AM::MediationAdapterConsent(const std::string& AdapterClassname) {
  // Adapters whose class name lacks this text end here and start no load.
  if (AdapterClassname.find("MobileAds") == std::string::npos) return;
  core::log_info("GG >> Admob consent is send");
  // The flags go up before the first loads, so whatever a load calls already sees the network as
  // ready.
  isAdmobInitialized = true;
  isAdmobBannerInitialized = true;
  isAdmobBanner2Initialized = true;
  core::log_info("......Load calls");
  for (const AdmobFirstLoad& row : admob_first_loads())
    if (row.wanted(*this)) (this->*row.load)();
}

void AM::ShowSmallBanner() {
  if (!app::application().internet_reachable()) return;
  // The remote switch decides here, not the bound flag isAdmobBanner that the load tables test.
  if (remote().AdmobBanner) {
    ShowAdmobSmallBanner();
    ShowAdmobSmallBanner2();
  } else {
    ShowMaxSmallBanner();
    ShowMaxSmallBanner2();
  }
}

void AM::ShowMediumBanner() {
  if (!app::application().internet_reachable()) return;
  if (remote().AdmobMediumBanner) {
    ShowAdmobMediumBanner();
  } else {
    ShowMaxMediumBanner();
  }
}

// Offline the rectangle stays on screen.
void AM::HideMediumBanner() {
  if (!app::application().internet_reachable()) return;
  if (remote().AdmobMediumBanner) {
    HideAdmobMediumBanner();
  } else {
    HideMaxMediumBanner();
  }
}

// Asks both networks whatever the switches say and without testing the connection, unlike
// HideMediumBanner. It only hides and leaves the instance and the SDKs running.
void AM::RemoveAllAds() {
  HideMaxSmallBanner();
  HideMaxSmallBanner2();
  HideAdmobSmallBanner();
  HideAdmobSmallBanner2();
  HideMaxMediumBanner();
  HideAdmobMediumBanner();
}

// Takes away the second small banner on either network; the first one is not touched.
void AM::HideSmallBannerGameplay() {
  HideMaxSmallBanner2();
  HideAdmobSmallBanner2();
}

void AM::EnableNoAdLoaded() {
  core::GameObject* notice = NoAdLoaded.get();
  if (!notice) {
    scene::report_field(*this, "NoAdLoaded", "is not set; no notice is shown");
    return;
  }
  // A second notice within the second starts the full second again.
  if (notice->active_self()) {
    // The pending hide must go first, or it would cut the new notice short: shown at 0 s and again
    // at 0.6 s, the notice would vanish at 1.0 s and not at 1.6 s.
    cancel_invoke("DisanleNoAd");
    notice->set_active(false);
  }
  notice->set_active(true);
  invoke("DisanleNoAd", 1.0f);
}

void AM::DisanleNoAd() {
  if (core::GameObject* notice = NoAdLoaded.get()) notice->set_active(false);
  // Drops a hide still waiting when this is called by hand before the second is up.
  cancel_invoke("DisanleNoAd");
}

// Changes only the stored position; an unknown value keeps the earlier one.
void AM::SetBannerPos(BannerPos pos) {
  if (auto p = network_position(pos)) AdmobBannerPos = *p;
}

void AM::SetBanner2Pos(BannerPos pos) {
  if (auto p = network_position(pos)) AdmobBanner2Pos = *p;
}

}  // namespace sitework::game

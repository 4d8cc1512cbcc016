#include "ads/remote_configuration_setting.hpp"

#include "ads/ads_manager.hpp"
#include "ads/remote_keys.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/sdk/remote_config/service_layer.hpp"

namespace sitework::game {

namespace {

using RCS = RemoteConfigurationSetting;

// The line each origin gets; an origin the service does not name gets none.
const char* origin_line(sdk::ConfigOrigin origin) {
  switch (origin) {
    case sdk::ConfigOrigin::Remote: return "Using remote configuration values.";
    case sdk::ConfigOrigin::Cached: return "Using cached configuration values.";
    case sdk::ConfigOrigin::Default: return "Using default configuration values.";
  }
  return nullptr;
}

}  // namespace

void RCS::bind(core::ClassBuilder<RCS>& c) {
  c.field("adsManager", &RCS::adsManager)
      .field("AdmobBanner", &RCS::AdmobBanner)
      .field("AdmobMediumBanner", &RCS::AdmobMediumBanner)
      .field("AdmobIntertital", &RCS::AdmobIntertital)
      .field("AdmobRewarded", &RCS::AdmobRewarded)
      .field("AdmobAppOpen", &RCS::AdmobAppOpen)
      .field("AdBanner", &RCS::AdBanner)
      .field("AdBannerAdaptive", &RCS::AdBannerAdaptive)
      .field("AdBanner2", &RCS::AdBanner2)
      .field("AdMrec", &RCS::AdMrec)
      .field("AdInter", &RCS::AdInter)
      .field("AdAppopen", &RCS::AdAppopen)
      .field("FirstAppOpen", &RCS::FirstAppOpen)
      .field("InGameAppOpen", &RCS::InGameAppOpen)
      .field("AdAppopen2", &RCS::AdAppopen2)
      .field("FirstAppOpen2", &RCS::FirstAppOpen2)
      .field("InGameAppOpen2", &RCS::InGameAppOpen2)
      .field("InGameAppOpen3", &RCS::InGameAppOpen3)
      .field("AdAppopen3", &RCS::AdAppopen3)
      .field("FirstAppOpen3", &RCS::FirstAppOpen3)
      .field("IsShowFirstSplashIntertital", &RCS::IsShowFirstSplashIntertital)
      .field("AdmobIntertitalFirstSplash", &RCS::AdmobIntertitalFirstSplash)
      .field("IsShowSecSplashIntertital", &RCS::IsShowSecSplashIntertital)
      .field("AdmobIntertitalSecSplash", &RCS::AdmobIntertitalSecSplash)
      .field("AdmobGenericIntertital", &RCS::AdmobGenericIntertital)
      .field("IsShowTimerIntertital", &RCS::IsShowTimerIntertital)
      .field("AdmobTimerIntertital", &RCS::AdmobTimerIntertital)
      .field("InterMaxCloseAppOpen", &RCS::InterMaxCloseAppOpen)
      .field("InterAdmobCloseAppOpen", &RCS::InterAdmobCloseAppOpen)
      .field("IsShowFirstIntertital", &RCS::IsShowFirstIntertital)
      .field("AdmobIntertitalFirst", &RCS::AdmobIntertitalFirst)
      .field("IsShowSecondIntertital", &RCS::IsShowSecondIntertital)
      .field("AdmobIntertitalSecond", &RCS::AdmobIntertitalSecond)
      .field("IsShowThirdIntertital", &RCS::IsShowThirdIntertital)
      .field("AdmobIntertitalThird", &RCS::AdmobIntertitalThird)
      .field("IsShowFourthIntertital", &RCS::IsShowFourthIntertital)
      .field("AdmobIntertitalFourth", &RCS::AdmobIntertitalFourth)
      .field("AdmobTimerInterstitial", &RCS::AdmobTimerInterstitial)
      .field("Force_update", &RCS::Force_update)
      .field("ShowPrice", &RCS::ShowPrice)
      .field("InterMaxMissAdmob", &RCS::InterMaxMissAdmob)
      .field("InterAdmobMissMax", &RCS::InterAdmobMissMax)
      .field("RewardedMaxMissAdmob", &RCS::RewardedMaxMissAdmob)
      .field("RewardedAdmobMissMax", &RCS::RewardedAdmobMissMax)
      .field("FirstMaxAdBeforeGP", &RCS::FirstMaxAdBeforeGP)
      .field("InGameADTime", &RCS::InGameADTime)
      .field("WeatherChangetime", &RCS::WeatherChangetime)
      .field("privacyPolicy", &RCS::privacyPolicy)
      .field("moreGames", &RCS::moreGames);
}

void RCS::on_start() {
  // Without the manager the configuration is still fetched (the links are wanted), but no SDK is
  // started from here.
  manager_missing_ = !adsManager;
  if (manager_missing_) scene::report_field(*this, "adsManager", "is not set; the ad SDKs are not started");
  start_routine(start_routine_body());
}

core::Routine RCS::start_routine_body() {
  instance = this;
  core::Engine& engine = core::Engine::current();
  const auto services = engine.service<sdk::ServiceLayer>().initialize();
  co_await core::wait_for(services);
  if (services->succeeded()) {
    core::log_info("Services initialized successfully.");
  } else {
    core::log_error("Services failed to initialize: " + services->error().value_or("unknown error"));
  }
  auto& remote = engine.service<sdk::RemoteConfigService>();
  remote.fetch_completed.add(this, &RCS::OnRemoteConfigFetched);
  fetch_pending_ = true;
  remote.fetch_configs(nlohmann::json::object(), nlohmann::json::object());  // UserAttributes, AppAttributes
}

// A record that is gone must not be called by the service again. The manager keeps the last values
// it had from it, and answers for it when its fetch is still under way: a slow server must not
// leave the whole run without ads.
void RCS::on_destroy() {
  if (auto* remote = core::Engine::current().find_service<sdk::RemoteConfigService>())
    remote->fetch_completed.remove(this, &RCS::OnRemoteConfigFetched);
  Ads_Manager* manager = Ads_Manager::instance.get();
  if (!manager) return;
  manager->record_going(*this);
  if (fetch_pending_ && !manager_missing_) manager->take_over_fetch();
}

Ads_Manager* RCS::live_manager() const {
  if (manager_missing_) return nullptr;
  // The editor reference may be a copy of the manager that came with this scene and is on its way
  // out; the manager that started with the game is the one that counts.
  return Ads_Manager::instance.get();
}

void RCS::OnRemoteConfigFetched(const sdk::ConfigResponse& response) {
  fetch_pending_ = false;
  Ads_Manager* manager = live_manager();
  if (manager) manager->use_switches(*this);
  handle_fetch(response, *this, manager);
}

void RCS::handle_fetch(const sdk::ConfigResponse& response, RemoteSwitches& values, Ads_Manager* manager) {
  if (const char* line = origin_line(response.origin)) core::log_info(line);

  const sdk::RuntimeConfig& config = core::Engine::current().service<sdk::RemoteConfigService>().app_config();
  read_remote_keys(config, values);

  if (manager) {
    manager->isAdmobBanner = values.AdmobBanner;
    manager->isAdmobMedium = values.AdmobMediumBanner;
    manager->isAdmobInter = values.AdmobIntertital;
    manager->isAdmobRewarded = values.AdmobRewarded;
    manager->isAdmobAppOpen = values.AdmobAppOpen;
    manager->InitializeMaxlovin();
  }

  core::log_info("Fetched value for 'someKey': " + config.get_string("someKey", "defaultValue"));
}

}  // namespace sitework::game

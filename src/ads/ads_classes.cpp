/*
 * Makes the ad layer's types known to the class registry under the names given as strings. It has
 * to run before content that names these classes is read, and a new component of this layer needs
 * a line here.
 */
#include "ads/ads_classes.hpp"

#include "ads/ad_ids.hpp"
#include "ads/ad_request_components.hpp"
#include "ads/admob_ga_helper.hpp"
#include "ads/ads_manager.hpp"
#include "ads/analytics_handler.hpp"
#include "ads/g_analytics.hpp"
#include "ads/game_id.hpp"
#include "ads/gdprs.hpp"
#include "ads/preempt_anrs.hpp"
#include "ads/remote_configuration_setting.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

void register_ads_classes() {
  auto& registry = core::ClassRegistry::instance();
  // The two identifier types are plain structs and not components, so they go in through
  // add_record.
  registry.add_record<MaxId>("MaxId");
  registry.add_record<AdmobId>("AdmobId");
  registry.add<RemoteConfigurationSetting>("RemoteConfigurationSetting");
  registry.add<Ads_Manager>("Ads_Manager");
  registry.add<GDPRS>("GDPRS");
  registry.add<BannerAdz>("BannerAdz");
  registry.add<ShowMediumRectangle>("ShowMediumRectangle");
  registry.add<Show_InterstitialAd>("Show_InterstitialAd");
  registry.add<Show_Admob_InterstitialAd>("Show_Admob_InterstitialAd");
  registry.add<RewardedVideoAdz>("RewardedVideoAdz");
  registry.add<PreemptANRs>("PreemptANRs");
  registry.add<AnalyticsHandler>("AnalyticsHandler");
  registry.add<GAnalytics>("GAnalytics");
  registry.add<AdmobGA_Helper>("AdmobGA_Helper");
  registry.add<GameId>("GameId");
}

}  // namespace sitework::game

// What paid impressions report: the mediation SDK's to analytics and attribution, the second
// network's to the debug log.
#include <string>

#include "ads/ads_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/analytics/analytics_service.hpp"
#include "platform/sdk/analytics/attribution_service.hpp"

namespace sitework::game {

using AM = Ads_Manager;

// Every revenue event is reported as it comes, also one of 0: nothing is filtered or summed. The
// unit identifier is the impression's own.
void AM::OnAdRevenuePaidEvent(const std::string&, const sdk::AdInfo& impressionData) {
  core::Engine& engine = core::Engine::current();
  engine.service<sdk::AnalyticsService>().log_event("ad_impression",
                                                    {{"ad_platform", "AppLovin"},
                                                     {"ad_source", impressionData.network_name},
                                                     {"ad_unit_name", impressionData.ad_unit_identifier},
                                                     {"ad_format", impressionData.ad_format},
                                                     {"value", impressionData.revenue},
                                                     {"currency", "USD"}});
  engine.service<sdk::AttributionService>().log_ad_revenue(
      {impressionData.network_name,
       sdk::MediationNetwork::MediationSdk,
       impressionData.revenue,
       "USD",
       {{"ad_unit", impressionData.ad_unit_identifier}, {"ad_type", impressionData.ad_format}}});
}

// The line ends after the value, without a closing parenthesis, as it always has.
void AM::network_paid_line(const std::string& text, const sdk::AdValue& value) {
  core::log_info(core::format("{0} (currency: {1}, value: {2}", text, value.currency_code, value.value));
}

}  // namespace sitework::game

/*
 * Turns each ad-revenue record into an entry of the call log and a JSON line in the file, both in
 * the same call, with no switch or delay between.
 */
#include "platform/sdk/analytics/attribution_service.hpp"

#include <array>

#include <nlohmann/json.hpp>

namespace sitework::sdk {

namespace {
constexpr std::array<std::pair<MediationNetwork, std::string_view>, 3> kNames = {{
    {MediationNetwork::Custom, "custom"},
    {MediationNetwork::MediationSdk, "mediation_sdk"},
    {MediationNetwork::AdNetworkSdk, "ad_network_sdk"},
}};
}  // namespace

std::string_view mediation_network_name(MediationNetwork network) {
  for (const auto& [value, name] : kNames)
    if (value == network) return name;
  // A value outside the table is reported as custom, which is also the default of a record.
  return "custom";
}

void AttributionService::log_ad_revenue(const AdRevenueRecord& record) {
  // std::to_string gives six decimals, so 0.0012 is logged as "0.001200"; the file line below gets
  // the double itself.
  calls_.add("log_ad_revenue", {record.network_name, std::string(mediation_network_name(record.mediation)),
                                std::to_string(record.revenue), record.currency});
  // Key and value pairs stay in an array, so their order and any repeated keys survive.
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const auto& [key, value] : record.parameters)
    params.push_back(nlohmann::ordered_json::array({key, value}));
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["kind"] = "ad_revenue";
  line["network"] = record.network_name;
  line["mediation"] = std::string(mediation_network_name(record.mediation));
  line["revenue"] = record.revenue;
  line["currency"] = record.currency;
  line["params"] = std::move(params);
  file_.append(line);
}

}  // namespace sitework::sdk

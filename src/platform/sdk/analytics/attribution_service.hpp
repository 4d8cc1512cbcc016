#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sdk/analytics/json_lines_file.hpp"
#include "platform/sdk/call_log.hpp"

namespace sitework::sdk {

// Which mediation served the ad a revenue record is about.
enum class MediationNetwork { Custom, MediationSdk, AdNetworkSdk };

std::string_view mediation_network_name(
    MediationNetwork network);  // "custom", "mediation_sdk", "ad_network_sdk"

struct AdRevenueRecord {
  std::string network_name;
  MediationNetwork mediation = MediationNetwork::Custom;
  double revenue = 0.0;
  std::string currency = "USD";
  std::vector<std::pair<std::string, std::string>> parameters;  // in the order given
};

// The ad-revenue attribution package. Records go to "attribution.jsonl" in the data directory as
//   {"frame": F, "time_us": T, "kind": "ad_revenue", "network": "...", "mediation": "mediation_sdk",
//    "revenue": 0.0012, "currency": "USD", "params": [["ad_unit", "..."], ["ad_type", "..."]]}
class AttributionService : public core::Service {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";

  explicit AttributionService(core::Engine& engine)
      : calls_(engine.clock()), file_(engine, kFileName, "Attribution") {}

  void log_ad_revenue(const AdRevenueRecord& record);
  const CallLog& calls() const { return calls_; }
  const JsonLinesFile& file() const { return file_; }

 private:
  CallLog calls_;
  JsonLinesFile file_;
};

}  // namespace sitework::sdk

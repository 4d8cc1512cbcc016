/*
 * Drives the analytics and attribution services through an engine and checks what they leave
 * behind: one JSON value per line in files under the data directory. Each line carries the
 * engine's frame and time, so the steps between calls decide the expected text. A second test sets
 * a dependency status, asks for a check and needs one engine step before the answer can be read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/sdk/analytics/analytics_service.hpp"
#include "platform/sdk/analytics/attribution_service.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"
#include "platform/storage/scratch_dir.hpp"

namespace sitework::sdk {
namespace {

// Throws on a line that is not JSON, a blank one included. A file that cannot be opened gives an
// empty vector, which the size assertions then report. ordered_json keeps the keys in file order,
// so comparing dump() checks field order too.
std::vector<nlohmann::ordered_json> read_lines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

TEST(AnalyticsFiles, OneLinePerEventOrRecordWithParametersInOrder) {
  storage::ScratchDir data;
  core::Engine engine;
  engine.service<SdkSettings>().set_data_dir(data.path());
  auto& analytics = engine.service<AnalyticsService>();
  engine.step(kFrameUs);

  analytics.log_event("ad_impression", {{"ad_platform", "AppLovin"},
                                        {"ad_source", "Stand-in Network"},
                                        {"ad_unit_name", "unit-1"},
                                        {"ad_format", "INTER"},
                                        {"value", 0.00125},
                                        {"currency", "USD"}});
  engine.step(kFrameUs);
  analytics.log_event("level_failed_7");
  engine.service<AttributionService>().log_ad_revenue({"Stand-in Network",
                                                       MediationNetwork::MediationSdk,
                                                       0.00125,
                                                       "USD",
                                                       {{"ad_unit", "unit-1"}, {"ad_type", "INTER"}}});
  // Turned off before the last event, so the three log_event calls must leave two lines.
  analytics.set_analytics_collection_enabled(false);
  analytics.log_event("not_collected");

  const auto lines = read_lines(data.path() / AnalyticsService::kFileName);
  ASSERT_EQ(lines.size(), 2u);
  // One step has run, hence frame 1 at 20000 us; what is logged after the second step reads frame
  // 2 at 40000. Parameters are an array of pairs, which keeps their order.
  EXPECT_EQ(lines[0].dump(),
            R"({"frame":1,"time_us":20000,"kind":"event","name":"ad_impression","params":[)"
            R"(["ad_platform","AppLovin"],["ad_source","Stand-in Network"],["ad_unit_name","unit-1"],)"
            R"(["ad_format","INTER"],["value",0.00125],["currency","USD"]]})");
  EXPECT_EQ(lines[1].dump(),
            R"({"frame":2,"time_us":40000,"kind":"event","name":"level_failed_7","params":[]})");
  const auto records = read_lines(data.path() / AttributionService::kFileName);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].dump(),
            R"({"frame":2,"time_us":40000,"kind":"ad_revenue","network":"Stand-in Network",)"
            R"("mediation":"mediation_sdk","revenue":0.00125,"currency":"USD",)"
            R"("params":[["ad_unit","unit-1"],["ad_type","INTER"]]})");
}

TEST(AnalyticsDependencies, CheckCompletesInTheNextFrameWithTheSetStatus) {
  core::Engine engine;
  auto& analytics = engine.service<AnalyticsService>();
  analytics.set_dependency_status(DependencyStatus::UnavailableMissing);
  auto check = analytics.check_and_fix_dependencies();
  EXPECT_FALSE(check->is_done());
  engine.step(kFrameUs);
  ASSERT_TRUE(check->is_done());
  EXPECT_EQ(dependency_status_name(check->status()), "UnavailableMissing");
}

}  // namespace
}  // namespace sitework::sdk

// App-open ads and the paid-impression reports, through the live ad manager.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/full_screen_fixture.hpp"
#include "platform/sdk/analytics/analytics_service.hpp"
#include "platform/sdk/analytics/attribution_service.hpp"

namespace sitework::game {
namespace {

using Lines = std::vector<std::string>;

// Focus is handed to the rule by the tests themselves here, at the moments they choose.
class AppOpenAds : public FullScreenAdsTest {
 protected:
  AppOpenAds() { sdk_settings().set_full_screen_ads_take_focus(false); }
  void focus_return() {
    engine_.send_application_focus(false);
    engine_.send_application_focus(true);
  }
  int mediation_shows() { return mediation().calls().count("show_app_open_ad"); }
};

// The first ad of a unit that loads is shown at once when its switch says so; later loads show
// nothing by themselves.
struct FirstOpenCase {
  const char* name;
  const char* switches;
  const char* network_unit;  // none: the mediation unit
};

class AppOpenFirstLoad : public AppOpenAds, public ::testing::WithParamInterface<FirstOpenCase> {
 protected:
  int shows() { return GetParam().network_unit ? network_shows(GetParam().network_unit) : mediation_shows(); }
};

TEST_P(AppOpenFirstLoad, ShowsTheFirstAdOnly) {
  start(GetParam().switches);
  EXPECT_FALSE(Ads_Manager::firstOpen);
  EXPECT_EQ(log_.count("FirstOpen AppOpen Ad"), 1);
  EXPECT_EQ(shows(), 1);
  step(10);  // shown, closed, loaded again
  EXPECT_EQ(shows(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AppOpenFirstLoad,
    ::testing::Values(
        FirstOpenCase{"mediation_unit", R"({"AdAppopen": true, "FirstAppOpen": true})", nullptr},
        FirstOpenCase{"network_unit_1", R"({"AdmobAppOpen": true, "AdAppopen": true, "FirstAppOpen": true})",
                      "sitework-network-app-open-1"}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// With unit 1 switched off nothing ever clears the first-load flag: no focus return shows an ad,
// though the rules after a close still reach units 2 and 3.
TEST_F(AppOpenAds, WithoutUnitOneOnlyTheAfterCloseRulesShowAnything) {
  start(R"({"AdmobAppOpen": true, "AdAppopen2": true, "AdAppopen3": true, "InGameAppOpen": true,
            "InGameAppOpen2": true, "InGameAppOpen3": true, "InterAdmobCloseAppOpen": true,
            "AdmobIntertital": true})");
  EXPECT_EQ(network().calls().count("load_app_open"), 1) << "unit 2 only";
  EXPECT_TRUE(Ads_Manager::firstOpen);
  focus_return();
  step(3);
  EXPECT_EQ(network().calls().count("show"), 0);

  manager()->ShowAdmobInterstitial();
  step(4);
  EXPECT_EQ(network_shows(kNetAppOpen[0]), 0);
  EXPECT_EQ(network_shows(kNetAppOpen[1]), 1);
  EXPECT_TRUE(log_.contains("GG >> Admob: AppOpen Ad3 : LoadRequest"));
}

// A full-screen ad that closes asks at once for an app-open ad where its network's switch says so;
// the focus return that follows is skipped once.
struct AfterCloseCase {
  const char* name;
  const char* close_switch;
  std::function<void(Ads_Manager&)> show;
  bool app_open;
};

class AppOpenAfterClose : public AppOpenAds, public ::testing::WithParamInterface<AfterCloseCase> {};

TEST_P(AppOpenAfterClose, AsksAtOnceAndSkipsTheNextFocusReturn) {
  const AfterCloseCase& row = GetParam();
  start(std::string(R"({"AdInter": true, "AdmobIntertital": true, "AdmobRewarded": true, "AdAppopen": true,
                        "InGameAppOpen": true, ")") +
        row.close_switch + R"(": true})");
  ASSERT_FALSE(Ads_Manager::firstOpen);
  row.show(*manager());
  step(4);
  EXPECT_EQ(mediation_shows(), row.app_open ? 1 : 0);
  EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
  step(4);  // the app-open ad, if any, has played and its unit loaded again
  focus_return();
  EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
  EXPECT_EQ(log_.count("AppOpen AppLovin Show Call"), row.app_open ? 1 : 0);
}

const auto kShowMaxInter = [](Ads_Manager& m) { m.ShowMaxInterstitial(); };
const auto kShowNetInter = [](Ads_Manager& m) { m.ShowAdmobInterstitial(); };
INSTANTIATE_TEST_SUITE_P(
    Rows, AppOpenAfterClose,
    ::testing::Values(
        AfterCloseCase{"mediation_interstitial", "InterMaxCloseAppOpen", kShowMaxInter, true},
        AfterCloseCase{"mediation_rewarded", "InterMaxCloseAppOpen",
                       [](Ads_Manager& m) { m.ShowRewardedVideo({}); }, true},
        AfterCloseCase{"network_interstitial", "InterAdmobCloseAppOpen", kShowNetInter, true},
        AfterCloseCase{"network_rewarded", "InterAdmobCloseAppOpen",
                       [](Ads_Manager& m) { m.ShowAdmobRewardedVideo({}); }, true},
        AfterCloseCase{"mediation_interstitial_other_switch", "InterAdmobCloseAppOpen", kShowMaxInter, false},
        AfterCloseCase{"network_interstitial_other_switch", "InterMaxCloseAppOpen", kShowNetInter, false}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// A focus return shows an app-open ad only more than 10 s of clock time after the last one that did.
TEST_F(AppOpenAds, FocusReturnsWithinTenSecondsShowNothing) {
  start(R"({"AdAppopen": true, "InGameAppOpen": true})");
  const struct {
    double after_seconds;
    bool asks;
  } timeline[] = {{0, true}, {5, false}, {5.5, true}, {9, false}, {2, true}};
  int asked = 0;
  for (const auto& moment : timeline) {
    run_seconds(moment.after_seconds);
    focus_return();
    asked += moment.asks;
    EXPECT_EQ(log_.count("AppOpen AppLovin Show Call"), asked) << moment.after_seconds;
  }
}

// A held ad is usable for 4 hours by the device's clock; an older one counts as absent and the
// new load destroys it.
struct AgeCase {
  const char* name;
  core::TimeSpan age;
  Lines lines;
};

class AppOpenExpiry : public AppOpenAds, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenExpiry, OnlyYoungerThanFourHours) {
  const AgeCase& row = GetParam();
  start(R"({"AdmobAppOpen": true, "AdAppopen": true})");
  const std::shared_ptr<sdk::AppOpenAd> held = manager()->appOpenAd;
  ASSERT_TRUE(held);
  device().start_utc += row.age;
  mark();
  manager()->ShowAdmobAppOpenAd();
  EXPECT_EQ(since_mark(), row.lines);
  EXPECT_EQ(held->is_destroyed(), row.lines.size() == 3);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AppOpenExpiry,
    ::testing::Values(AgeCase{"fresh",
                              core::TimeSpan::from_minutes(239),
                              {"GG >> Admob: AppOpen Ad:ShowCall", "GG >> Admob: AppOpen Ad:WillDisplay"}},
                      AgeCase{"expired",
                              core::TimeSpan::from_minutes(241),
                              {"GG >> Admob: AppOpen Ad:ShowCall", "GG >> Admob: AppOpen Ad: No Ad Loaded",
                               "GG >> Admob: AppOpen Ad : LoadRequest"}}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// Unit 3 is not loaded at start: the first app-open step that reaches it loads it, and that first
// load shows it at once.
TEST_F(AppOpenAds, UnitThreeLoadsFirstWhenASelectionReachesIt) {
  start(R"({"AdmobAppOpen": true, "AdAppopen3": true, "FirstAppOpen3": true, "InGameAppOpen": true,
            "InGameAppOpen3": true, "InterAdmobCloseAppOpen": true})");
  EXPECT_FALSE(log_.contains(" LoadAdmobAppOpenAd3 called  "));
  manager()->ShowAppOpenInterAdmobClose();
  step(3);
  EXPECT_EQ(since_mark(), (Lines{"GG >> Admob: AppOpen Ad3:ShowCall",
                                 "GG >> Admob: AppOpen Ad3: No Ad Loaded", " LoadAdmobAppOpenAd3 called  ",
                                 "GG >> Admob: AppOpen Ad3 : LoadRequest", " GG >> LoadAdmobOpenAd3 ",
                                 "GG >> Admob: AppOpen Ad3 : loaded. Please background the app and return.",
                                 "FirstOpen AppOpen Ad3", "GG >> Admob: AppOpen Ad3:ShowCall",
                                 "GG >> Admob: AppOpen Ad3:WillDisplay"}));
}

// Two loads of one unit in flight at once: the later answer is kept, the earlier ad destroyed.
TEST_F(AppOpenAds, OverlappingLoadsKeepOneLiveAd) {
  start(R"({"AdmobAppOpen": true, "AdAppopen": true})");
  ASSERT_EQ(network().live_ad_count(), 1);
  manager()->LoadAdmobOpenAd(kNetAppOpen[0]);
  manager()->LoadAdmobOpenAd(kNetAppOpen[0]);
  step(3);
  EXPECT_EQ(log_.count("GG >> Admob: AppOpen Ad : loaded. Please background the app and return."), 3);
  EXPECT_EQ(network().live_ad_count(), 1);
  EXPECT_TRUE(manager()->IsAppOpenAdAvailable());
}

// ---- paid impressions ----

std::vector<nlohmann::json> read_lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Every paid impression of the mediation SDK, whatever its format and even of 0, is one event with
// its six parameters in order and one attribution record.
struct RevenueCase {
  const char* name;
  const char* switches;
  const char* unit;
  const char* format;
  double revenue;
  std::function<void(Ads_Manager&)> show;
};

class MediationRevenue : public AppOpenAds, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(MediationRevenue, OneEventAndOneRecordPerImpression) {
  const RevenueCase& row = GetParam();
  mediation().control().script_revenue(row.unit, {row.revenue});
  mediation().set_network_name("Sample Network");
  start(row.switches);
  row.show(*manager());
  step(4);

  const auto events = read_lines(data_.path() / sdk::AnalyticsService::kFileName);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "ad_impression");
  EXPECT_EQ(events[0]["params"],
            nlohmann::json::parse(nlohmann::json::array({
                                                            {"ad_platform", "AppLovin"},
                                                            {"ad_source", "Sample Network"},
                                                            {"ad_unit_name", row.unit},
                                                            {"ad_format", row.format},
                                                            {"value", row.revenue},
                                                            {"currency", "USD"},
                                                        })
                                      .dump()));
  const auto records = read_lines(data_.path() / sdk::AttributionService::kFileName);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["network"], "Sample Network");
  EXPECT_EQ(records[0]["mediation"], "mediation_sdk");
  EXPECT_EQ(records[0]["revenue"], row.revenue);
  EXPECT_EQ(records[0]["currency"], "USD");
  EXPECT_EQ(records[0]["params"], nlohmann::json::parse(R"([["ad_unit", ")" + std::string(row.unit) +
                                                        R"("], ["ad_type", ")" + row.format + R"("]])"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MediationRevenue,
    ::testing::Values(RevenueCase{"interstitial", R"({"AdInter": true})", "sitework-max-interstitial",
                                  "INTER", 0.0042, [](Ads_Manager& m) { m.ShowMaxInterstitial(); }},
                      RevenueCase{"rewarded", "{}", "sitework-max-rewarded", "REWARDED", 0.0125,
                                  [](Ads_Manager& m) { m.ShowRewardedVideo({}); }},
                      RevenueCase{"app_open", R"({"AdAppopen": true})", "sitework-max-app-open", "APPOPEN",
                                  0.0, [](Ads_Manager& m) { m.ShowAppOpen(); }}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// The second network's paid events are one log line each, ending after the value.
struct PaidLineCase {
  const char* name;
  const char* switches;
  const char* unit;
  std::function<void(Ads_Manager&)> show;
  const char* line;
};

class NetworkPaidLine : public AppOpenAds, public ::testing::WithParamInterface<PaidLineCase> {};

TEST_P(NetworkPaidLine, EndsAfterTheValue) {
  const PaidLineCase& row = GetParam();
  network().control().script_revenue(row.unit, {0.0025});
  start(row.switches);
  row.show(*manager());
  step(4);
  EXPECT_EQ(log_.count(row.line), 1);
  EXPECT_TRUE(read_lines(data_.path() / sdk::AnalyticsService::kFileName).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NetworkPaidLine,
    ::testing::Values(PaidLineCase{"interstitial", R"({"AdmobIntertital": true})",
                                   "sitework-network-interstitial",
                                   [](Ads_Manager& m) { m.ShowAdmobInterstitial(); },
                                   "Interstitial ad received a paid event. (currency: USD, value: 2500"},
                      PaidLineCase{"rewarded", R"({"AdmobRewarded": true})", "sitework-network-rewarded",
                                   [](Ads_Manager& m) { m.ShowAdmobRewardedVideo({}); },
                                   "Rewarded ad received a paid event. (currency: USD, value: 2500"},
                      PaidLineCase{"app_open_unit_2", R"({"AdmobAppOpen": true, "AdAppopen2": true})",
                                   "sitework-network-app-open-2",
                                   [](Ads_Manager& m) { m.ShowAdmobAppOpenAd2(); },
                                   "App open ad2 received a paid event. (currency: USD, value: 2500"}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

}  // namespace
}  // namespace sitework::game

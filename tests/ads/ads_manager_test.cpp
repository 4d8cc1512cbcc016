/*
 * Drives the ad manager by loading scene 0, which brings it up, and reads the outcome from log
 * lines, the manager's fields and the calls recorded by the mediation and network SDKs. Device
 * memory, adapters, stored consent and the served settings are put in place before the load, since
 * the manager's start depends on them. Reachability, consent and the time scale are also changed
 * while it runs, to see what it does in response. Waiting is done by stepping frames until a given
 * log line appears or a stretch of game time has passed.
 */
#include "ads/ads_manager.hpp"

#include <gtest/gtest.h>

#include "ads/first_scene_fixture.hpp"
#include "platform/core/time.hpp"

namespace sitework::game {
namespace {

using AdsManager = FirstSceneTest;

TEST_F(AdsManager, OnlyDevicesWithMoreThan1024MegabytesGetTheSecondNetwork) {
  const struct {
    int memory_mb;
    AdType status;
    const char* line;
  } rows[] = {{1024, AdType::NoAds, "GG >> System Memory is less than or equal to 1024, Not Showing Ads"},
              {1025, AdType::Ads, "GG >> System Memory is greater than 1024, Showing Ads"}};
  for (const auto& row : rows) {
    log_.clear();
    // The static status is first set to the opposite of what the row expects, so that a row passes
    // only if the load writes it. For 1024 MB, which expects NoAds, it starts as Ads.
    Ads_Manager::adsStatus = row.status == AdType::Ads ? AdType::NoAds : AdType::Ads;
    device().system_memory_mb = row.memory_mb;
    // The second row loads scene 0 again in the same engine, so the memory check is expected on
    // that load too, not just the first.
    load(0);
    EXPECT_EQ(Ads_Manager::adsStatus, row.status) << row.memory_mb;
    EXPECT_EQ(log_.count(row.line), 1) << row.memory_mb;
  }
}

TEST_F(AdsManager, IsTheOneInstanceKeptAcrossLoadsWithTheScreenNeverSleeping) {
  load(0);
  Ads_Manager* first = manager();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(engine_.service<app::Application>().sleep_timeout(), app::kNeverSleep);
  EXPECT_EQ(screen_ads(), static_cast<ScreenAds*>(first)) << "what the screens reach";
  load(1);
  EXPECT_EQ(manager(), first);
  EXPECT_NE(first->NoAdLoaded.get(), nullptr);  // the notice stays with it
  load(0);
  // The reloaded scene brings a second manager. One frame is stepped so that its removal is over
  // before the first one is checked.
  step();
  EXPECT_EQ(manager(), first) << "the first scene's copy removed itself";
  EXPECT_EQ(screen_ads(), static_cast<ScreenAds*>(first));
}

// The second network counts as ready only through its own adapter.
struct AdapterCase {
  const char* name;
  std::vector<std::pair<std::string, sdk::AdapterStatus>> adapters;
  std::vector<std::string> lines;  // what the ready answer logs, in order
  bool initialized;
};

class AdsManagerAdapters : public FirstSceneTest, public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(AdsManagerAdapters, OnlyTheNetworksOwnAdapterOpensTheSecondNetwork) {
  static constexpr const char* kInterLoad = "GG >> Admob: inter ad :LoadRequest";
  const AdapterCase& row = GetParam();
  // The adapters and the settings must be in place before load(0), which sets off the SDK's start.
  network().set_adapters(row.adapters);
  serve_file(R"({"AdmobIntertital": true})");
  load(0);
  step_until_logged("GG >> Admob:Initialized");
  // The initialized line is only the first of those expected; one more frame leaves room for the
  // ones that follow it.
  step();
  std::vector<std::string> lines;
  // rfind(text, 0) == 0 is a starts-with test, and "GG >> Ad" takes in both the "GG >> Admob" and
  // the "GG >> Adapter" lines. The interstitial load request is left out here and checked by
  // itself below.
  for (const std::string& line : log_.texts())
    if ((line.rfind("GG >> Ad", 0) == 0 && line != kInterLoad) || line == "......Load calls")
      lines.push_back(line);
  EXPECT_EQ(lines, row.lines);
  EXPECT_EQ(manager()->isAdmobInitialized, row.initialized);
  EXPECT_EQ(manager()->isAdmobBannerInitialized, row.initialized);
  EXPECT_EQ(manager()->isAdmobBanner2Initialized, row.initialized);
  EXPECT_EQ(log_.contains(kInterLoad), row.initialized);
}

const sdk::AdapterStatus kReady{sdk::AdapterStatus::State::Ready, "Ready", 0};
// The description "Timeout" reappears at the head of the not-ready log line; the line for a ready
// adapter does not carry its description.
const sdk::AdapterStatus kTimedOut{sdk::AdapterStatus::State::NotReady, "Timeout", 0};

// The rows mirror each other. With sitework.network.MobileAds ready, a partner's timeout does no
// harm; with only the partner ready, the log stops after the adapter lines, with no consent line
// and no load calls.
INSTANTIATE_TEST_SUITE_P(
    Rows, AdsManagerAdapters,
    ::testing::Values(
        AdapterCase{
            "own_adapter",
            {{"sitework.network.Partner", kTimedOut}, {"sitework.network.MobileAds", kReady}},
            {"GG >> Admob:Initialized", "GG >> Adapter: Timeout not ready.Name=sitework.network.Partner",
             "GG >> Adapter: sitework.network.MobileAds is initialized.", "GG >> Admob consent is send",
             "......Load calls"},
            true},
        AdapterCase{"partners_only",
                    {{"sitework.network.Partner", kReady}, {"sitework.network.MobileAds", kTimedOut}},
                    {"GG >> Admob:Initialized", "GG >> Adapter: sitework.network.Partner is initialized.",
                     "GG >> Adapter: Timeout not ready.Name=sitework.network.MobileAds"},
                    false}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The mediation placements are set up when the SDK is ready whatever the network; their first
// loads wait until it can be reached.
TEST_F(AdsManager, FirstMediationLoadsWaitForTheNetwork) {
  serve_file(R"({"AdBanner": true})");
  load(0);
  step_until_logged("Initial Max AppLovin");
  // The network goes after the SDK's start has begun but before it reports success, so InitSuccess
  // is still logged while the first loads are held back for twenty frames.
  device().reachability = app::Reachability::NotReachable;
  step_until_logged("InitSuccess");
  step(20);
  EXPECT_FALSE(log_.contains("Load Reward AppLovin"));
  EXPECT_FALSE(log_.contains("Initialized Banner"));

  device().reachability = app::Reachability::ViaCarrierData;
  // Two frames after the network returns, each load must have run exactly once, so the wait may
  // not pile up requests.
  step(2);
  EXPECT_EQ(log_.count("Load Reward AppLovin"), 1);
  EXPECT_EQ(log_.count("Initialized Banner"), 1);  // AdmobBanner is off
}

// The mediation SDK hears the player's own answer: not given until the consent panel is accepted.
TEST_F(AdsManager, ConsentIsToldAsThePlayerGaveIt) {
  serve_file("{}");
  load(0);
  step_until_logged("Initial Max AppLovin");
  EXPECT_FALSE(mediation().has_user_consent());
  controller()->Okbutton();
  EXPECT_TRUE(mediation().has_user_consent());
  // No frame is stepped after either button, so both the consent and its withdrawal must reach the
  // SDK within the call.
  controller()->On_withdraw();
  EXPECT_FALSE(mediation().has_user_consent());
}

TEST_F(AdsManager, ConsentGivenOnAnEarlierRunIsToldAtStart) {
  // The stored answer is written before the load and no button is pressed, so the consent can only
  // come from the preference.
  storage::Prefs::set_int("ConsentAd", 1);
  serve_file("{}");
  load(0);
  step_until_logged("Initial Max AppLovin");
  EXPECT_TRUE(mediation().has_user_consent());
}

// A reference the content must give and does not: one error line, and ads stay off; never a crash.
struct MissingReference {
  const char* field;
  const char* file;
  // Must match the content file character for character; if the text is not found, the test stops
  // at the ASSERT_NE below.
  const char* given;
};

class AdsManagerMissingReference : public FirstSceneTest,
                                   public ::testing::WithParamInterface<MissingReference> {};

TEST_P(AdsManagerMissingReference, OneErrorAndNoSdkStarts) {
  const MissingReference& row = GetParam();
  std::string text = read_content(row.file);
  const auto at = text.find(row.given);
  ASSERT_NE(at, std::string::npos);
  // For the first row, "adsManager": {"ref": "ads_manager"} becomes "adsManager": null.
  text.replace(at, std::string(row.given).size(), std::string("\"") + row.field + "\": null");
  dir_.write(row.file, text);
  // Consent is given and a banner switched on, so that neither can be the reason why no SDK
  // starts.
  storage::Prefs::set_int("ConsentAd", 1);
  serve_file(R"({"AdBanner": true})");

  load(0);
  step_until_fetched();
  step(2);
  EXPECT_EQ(log_.count(core::LogLevel::Error), 1);
  EXPECT_TRUE(log_.contains_substring(row.field));
  EXPECT_EQ(mediation().calls().count("initialize"), 0);
  EXPECT_EQ(network().calls().count("initialize"), 0);
  // Even with ads off, the first scene must still give way to scene 1, here within 5.1 seconds.
  run_seconds(5.1);
  EXPECT_EQ(scenes().active_index(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, AdsManagerMissingReference,
                         ::testing::Values(MissingReference{"adsManager", "scenes/first.json",
                                                            R"("adsManager": {"ref": "ads_manager"})"},
                                           MissingReference{
                                               "remoteSetting", "scenes/first/ads_manager.json",
                                               R"("remoteSetting": {"ref": "remote_configuration"})"}),
                         [](const auto& case_info) { return std::string(case_info.param.field); });

TEST_F(AdsManager, TheNoAdNoticeStaysOneSecondAfterTheLastCall) {
  load(0);
  step();
  core::GameObject* notice = manager()->NoAdLoaded.get();
  ASSERT_NE(notice, nullptr);
  ASSERT_FALSE(notice->active_self());
  manager()->EnableNoAdLoaded();
  EXPECT_TRUE(notice->active_self());
  run_seconds(0.5);
  // This second call restarts the second. After the next 0.9 s the first call is 1.4 s old and the
  // notice is still up; 0.2 s later the second call is 1.1 s old and it is gone.
  manager()->EnableNoAdLoaded();
  run_seconds(0.9);
  EXPECT_TRUE(notice->active_self());
  run_seconds(0.2);
  EXPECT_FALSE(notice->active_self());
  EXPECT_FALSE(manager()->is_invoking("DisanleNoAd"));
}

TEST_F(AdsManager, TheNoticeWaitsWhileTimeStandsStill) {
  load(0);
  step();
  manager()->EnableNoAdLoaded();
  core::Time::setTimeScale(0.0f);
  // These three seconds pass at time scale 0 and do not count. Once the scale is back at 1 the
  // notice still has its time to run, and 1.1 s is enough to end it.
  run_seconds(3);
  EXPECT_TRUE(manager()->NoAdLoaded->active_self());
  core::Time::setTimeScale(1.0f);
  run_seconds(1.1);
  EXPECT_FALSE(manager()->NoAdLoaded->active_self());
}

}  // namespace
}  // namespace sitework::game

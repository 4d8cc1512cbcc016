#include "ads/remote_configuration_setting.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "ads/first_scene_fixture.hpp"
#include "support/config_server.hpp"

namespace sitework::game {
namespace {

constexpr const char* kSettings =
    R"({"AdBanner": true, "AdmobBanner": false, "privacyPolicy": "https://remote.example/privacy",
        "someKey": "sample"})";

using RemoteConfiguration = FirstSceneTest;

TEST_F(RemoteConfiguration, TheOriginLineIsChosenByTheOriginAlone) {
  load(0);
  const struct {
    int origin;
    const char* line;
  } rows[] = {{0, "Using default configuration values."},
              {1, "Using cached configuration values."},
              {2, "Using remote configuration values."},
              {7, nullptr}};
  for (const auto& row : rows) {
    log_.clear();
    record()->OnRemoteConfigFetched(
        {static_cast<sdk::ConfigOrigin>(row.origin), sdk::ConfigRequestStatus::Success});
    const std::vector<std::string> texts = log_.texts();
    ASSERT_FALSE(texts.empty());
    if (row.line) {
      EXPECT_EQ(texts.front(), row.line) << row.origin;
    } else {
      EXPECT_EQ(texts.front().rfind("Using ", 0), std::string::npos) << texts.front();
    }
    EXPECT_EQ(texts.back(), "Fetched value for 'someKey': defaultValue");
  }
}

TEST_F(RemoteConfiguration, NoSdkStartsBeforeTheFetchHasCompleted) {
  ConfigServer server(std::string(R"({"settings": )") + kSettings + "}", {.held = true});
  sdk_settings().set_remote_config_url(server.url());
  sdk_settings().set_request_latency(std::chrono::seconds(2));  // the answer is due after the wait below
  load(0);
  step(50);
  EXPECT_EQ(fetches_, 0);
  EXPECT_TRUE(mediation().calls().all().empty());
  EXPECT_TRUE(network().calls().all().empty());
  EXPECT_EQ(position_of("Initial Max AppLovin"), -1);
  EXPECT_TRUE(log_.contains("Services initialized successfully."));

  server.release();
  step_until_fetched();
  step_until_logged("GG >> Admob:Initialized");
  step_until_logged("InitSuccess");

  const int origin = position_of("Using remote configuration values.");
  const int start = position_of("Initial Max AppLovin");
  const int some_key = position_of("Fetched value for 'someKey': sample");
  EXPECT_GE(origin, 0);
  EXPECT_LT(origin, start);
  EXPECT_LT(start, some_key);

  std::vector<std::string> calls;
  for (const sdk::SdkCall& call : mediation().calls().all()) calls.push_back(call.method);
  // Once it is ready, the switched-on banner 1 is made, then the rewarded video, which no switch
  // gates, is loaded; the banner goes up as soon as it has loaded.
  EXPECT_EQ(calls, (std::vector<std::string>{"set_has_user_consent", "set_sdk_key", "initialize",
                                             "create_banner", "set_banner_extra_parameter",
                                             "set_banner_width", "load_rewarded_ad", "show_banner"}));
  EXPECT_EQ(mediation().calls().all()[1].args, (std::vector<std::string>{"sitework-mediation-sdk-key-0001"}));
  calls.clear();
  for (const sdk::SdkCall& call : network().calls().all()) calls.push_back(call.method);
  EXPECT_EQ(calls, (std::vector<std::string>{"set_raise_events_on_main_thread", "initialize"}));

  // The fetched values are the manager's.
  EXPECT_TRUE(manager()->remote().AdBanner);
  EXPECT_EQ(record()->privacyPolicy, "https://remote.example/privacy");
  EXPECT_EQ(record()->moreGames, RemoteSwitches::kBuiltInMoreGames);
  for (const std::string& line : log_.texts())
    EXPECT_EQ(line.find("sitework-mediation-sdk-key"), std::string::npos);
}

TEST_F(RemoteConfiguration, EnteringTheFirstSceneAgainStartsTheSdksOnceAndRefreshesTheSwitches) {
  storage::Prefs::set_int("ConsentAd", 1);
  serve_file(R"({"AdBanner": true, "AdmobBanner": false})");
  load(0);
  step_until_fetched();
  step_until_logged("InitSuccess");
  Ads_Manager* first = manager();
  ASSERT_NE(first, nullptr);

  // The record goes with its scene; the manager still reads what it held.
  load(1);
  EXPECT_EQ(record(), nullptr);
  EXPECT_TRUE(first->remote().AdBanner);
  Ads_Manager::smallBannerStatus = AdLoadingStatus::Loaded;

  serve_file(R"({"AdBanner": false, "AdmobBanner": true})");
  load(0);
  step_until_fetched(2);
  step(5);

  EXPECT_EQ(manager(), first);
  EXPECT_EQ(count_in_scenes<Ads_Manager>(), 1);  // the copy that came with the scene is gone
  EXPECT_EQ(RemoteConfigurationSetting::instance.get(), record());
  EXPECT_EQ(mediation().calls().count("initialize"), 1);
  EXPECT_EQ(network().calls().count("initialize"), 1);
  EXPECT_EQ(mediation().initialized.size(), 1u);
  EXPECT_EQ(remote_config().fetch_completed.size(), 2u);  // this test's counter and the live record
  EXPECT_EQ(log_.count("Initial Max AppLovin"), 1);
  EXPECT_EQ(log_.count("Fetched value for 'someKey': defaultValue"), 2);
  EXPECT_TRUE(first->isAdmobBanner);
  EXPECT_FALSE(first->remote().AdBanner);
  // The copy's removal leaves the live manager's banner state alone.
  EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::Loaded);
  Ads_Manager::smallBannerStatus = AdLoadingStatus::NotLoaded;
}

// A server that is down, slow or answers garbage: cached or default values, the SDKs still start,
// and the game goes on to the main menu.
struct BadServer {
  const char* name;
  const char* body;  // null: nothing listens
  bool slow;
  bool cached;  // a copy of an earlier fetch is kept
  const char* origin_line;
};

class RemoteConfigurationBadServer : public FirstSceneTest,
                                     public ::testing::WithParamInterface<BadServer> {};

TEST_P(RemoteConfigurationBadServer, TheGameStillStartsAndPlays) {
  const BadServer& row = GetParam();
  if (row.cached)
    std::ofstream(data_.path() / sdk::RemoteConfigService::kCacheFileName)
        << R"({"settings": {"AdBanner": true}})";
  ConfigServer server(row.body ? row.body : "", {.held = row.slow});
  if (!row.body) server.stop();
  sdk_settings().set_remote_config_url(server.url());
  sdk_settings().set_remote_config_timeout(std::chrono::milliseconds(200));
  storage::Prefs::set_int("ConsentAd", 1);

  load(0);
  step_until_fetched();
  step(2);
  EXPECT_TRUE(log_.contains(row.origin_line));
  EXPECT_EQ(log_.count("Initial Max AppLovin"), 1);
  EXPECT_EQ(manager()->remote().AdBanner, row.cached);
  run_seconds(5.1);
  EXPECT_EQ(scenes().active_index(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RemoteConfigurationBadServer,
    ::testing::Values(
        BadServer{"down", nullptr, false, false, "Using default configuration values."},
        BadServer{"down_with_copy", nullptr, false, true, "Using cached configuration values."},
        BadServer{"slow", R"({"settings": {}})", true, false, "Using default configuration values."},
        BadServer{"garbage", "<html>surprise</html>", false, false, "Using default configuration values."}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A fetch still under way when the first scene is left is answered for the run all the same.
TEST_F(RemoteConfiguration, AnAnswerThatComesAfterTheFirstSceneStillStartsTheSdks) {
  ConfigServer server(std::string(R"({"settings": )") + kSettings + "}", {.held = true});
  sdk_settings().set_remote_config_url(server.url());
  sdk_settings().set_request_latency(std::chrono::seconds(6));  // due once the first scene is left
  storage::Prefs::set_int("ConsentAd", 1);
  load(0);
  run_seconds(5.1);
  ASSERT_EQ(scenes().active_index(), 1);
  EXPECT_EQ(fetches_, 0);

  server.release();
  step_until_fetched();
  step(2);
  EXPECT_TRUE(log_.contains("Using remote configuration values."));
  EXPECT_EQ(log_.count("Initial Max AppLovin"), 1);
  EXPECT_TRUE(manager()->remote().AdBanner);
  EXPECT_EQ(remote_config().fetch_completed.size(), 1u);  // only this test's counter is left
}

}  // namespace
}  // namespace sitework::game

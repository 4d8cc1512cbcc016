/*
 * Checks where configuration values come from and how they are read. The fetch tests share a
 * fixture that points RemoteConfigService at a local test server or a file, steps the engine until
 * the operation is done and records each response; its origin tells whether the remote body, the
 * kept copy or the defaults answered. Order matters within these tests, since a good fetch leaves
 * the copy that later failures fall back on. The last two tests use ConfigDocument and
 * RuntimeConfig directly, without an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/remote_config/config_document.hpp"
#include "platform/sdk/remote_config/remote_config_service.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"
#include "platform/sdk/web/http_get.hpp"
#include "platform/storage/scratch_dir.hpp"
#include "support/config_server.hpp"

#include <httplib.h>

namespace sitework::sdk {
namespace {

using core::LogCapture;
using core::LogLevel;

constexpr const char* kGoodBody =
    R"({"settings": {"AdBanner": true, "InGameADTime": 12.5, "privacyPolicy": "https://example.test/privacy"}})";

class RemoteConfigFetch : public ::testing::Test {
 protected:
  RemoteConfigFetch() {
    settings_.set_data_dir(data_.path());
    service_.fetch_completed.add([this](const ConfigResponse& response) { responses_.push_back(response); });
  }

  // Runs one complete fetch and returns the origin of its answer. It returns a value, so it can
  // use EXPECT but not ASSERT, which needs a void function.
  ConfigOrigin fetch_from(const std::string& url) {
    settings_.set_remote_config_url(url);
    const std::size_t before = responses_.size();
    auto operation = service_.fetch_configs();
    EXPECT_TRUE(step_until(engine_, [&] { return operation->is_done(); }));
    EXPECT_EQ(responses_.size(), before + 1);  // one answer per fetch
    // A failed EXPECT does not stop the function, so the empty case needs its own answer; back()
    // on an empty vector is undefined.
    return responses_.empty() ? ConfigOrigin::Default : responses_.back().origin;
  }
  const RuntimeConfig& config() const { return service_.app_config(); }

  // Declaration order counts: the directory outlives the engine that writes into it, and the two
  // references below need engine_ to be built first.
  storage::ScratchDir data_;
  core::Engine engine_;
  SdkSettings& settings_ = engine_.service<SdkSettings>();
  RemoteConfigService& service_ = engine_.service<RemoteConfigService>();
  std::vector<ConfigResponse> responses_;
};

TEST_F(RemoteConfigFetch, RemoteThenCachedThenDefaultThenGarbage) {
  LogCapture log;
  ConfigServer server(kGoodBody);
  const std::string url = server.url();

  // Remote values, and a copy kept.
  EXPECT_EQ(fetch_from(url), ConfigOrigin::Remote);
  EXPECT_EQ(responses_.back().status, ConfigRequestStatus::Success);
  EXPECT_TRUE(config().get_bool("AdBanner", false));
  EXPECT_FLOAT_EQ(config().get_float("InGameADTime", 0.0f), 12.5f);
  EXPECT_EQ(config().get_string("privacyPolicy", ""), "https://example.test/privacy");
  // The body has no "moreGames", so the caller's default comes back, and the error count below
  // shows that a missing key is not an error.
  EXPECT_EQ(config().get_string("moreGames", "none"), "none");
  EXPECT_TRUE(std::filesystem::exists(service_.cache_file()));
  EXPECT_EQ(log.count(LogLevel::Error), 0);

  // Server down: the kept copy answers, and one line says why.
  server.stop();
  // Cleared before each fetch so that the counts that follow cover that fetch alone.
  log.clear();
  EXPECT_EQ(fetch_from(url), ConfigOrigin::Cached);
  // Status and origin are separate: the request failed, yet usable values came from the copy.
  EXPECT_EQ(responses_.back().status, ConfigRequestStatus::Failed);
  EXPECT_TRUE(config().get_bool("AdBanner", false));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text, "Remote configuration: fetch from " + url +
                                     " failed: no connection could be made; the cached values are used.");

  // No copy either: no values at all, so every read gives its default.
  std::filesystem::remove(service_.cache_file());
  log.clear();
  EXPECT_EQ(fetch_from(url), ConfigOrigin::Default);
  EXPECT_FALSE(config().get_bool("AdBanner", false));
  EXPECT_EQ(config().get_string("privacyPolicy", "built-in"), "built-in");
  EXPECT_TRUE(config().keys().empty());
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains_substring("defaults are used."));

  // A garbage body: with the copy the copy answers, without it the defaults do; one error line each.
  EXPECT_EQ(fetch_from(ConfigServer(kGoodBody).url()), ConfigOrigin::Remote);
  ConfigServer garbage("<html>surprise</html>");
  log.clear();
  // The bad body must not replace the copy written by the good fetch just before; if it did, this
  // would be Default.
  EXPECT_EQ(fetch_from(garbage.url()), ConfigOrigin::Cached);
  EXPECT_TRUE(config().get_bool("AdBanner", false));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("the body is not JSON"), std::string::npos);
  std::filesystem::remove(service_.cache_file());
  log.clear();
  EXPECT_EQ(fetch_from(garbage.url()), ConfigOrigin::Default);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(RemoteConfigFetch, BadAnswersFallBackWithOneLineNamingTheFault) {
  // Seeds the copy that the rows below fall back on. The temporary server lives until the end of
  // the full expression, so it is still up while fetch_from runs.
  EXPECT_EQ(fetch_from(ConfigServer(kGoodBody).url()), ConfigOrigin::Remote);
  struct Row {
    const char* body;
    int status;
    const char* why;
  };
  // The first row sends a good body with status 500, so the status alone must reject it. In the
  // second and third rows one bad setting rejects the whole document. In the last, 1e999 fits
  // JSON's grammar but exceeds a double's range, and the parser reports that as a failure.
  const Row rows[] = {
      {kGoodBody, 500, "the server answered 500"},
      {R"({"settings": {"AdBanner": [true]}})", 200, "setting \"AdBanner\" holds an array"},
      {R"({"settings": {"moreGames": null}})", 200, "setting \"moreGames\" is null"},
      {R"({"settings": [1, 2]})", 200, "\"settings\" is an array, not an object"},
      {R"({"config": {}})", 200, "the document has no \"settings\" object"},
      {R"([{"settings": {}}])", 200, "the body is an array"},
      {R"({"settings": {"x": 1e999}})", 200, "the body is not JSON"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    ConfigServer server(row.body, {.status = row.status});
    LogCapture log;
    EXPECT_EQ(fetch_from(server.url()), ConfigOrigin::Cached);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(row.why), std::string::npos) << log.lines()[0].text;
    EXPECT_TRUE(config().get_bool("AdBanner", false));  // the kept copy still answers
  }
}

TEST_F(RemoteConfigFetch, WithoutAddressOrNetworkNothingIsWaitedFor) {
  LogCapture log;
  // Each test gets a new fixture with its own directory, so there is no copy yet and the answer is
  // Default, not Cached.
  EXPECT_EQ(fetch_from(""), ConfigOrigin::Default);
  EXPECT_TRUE(log.contains("Remote configuration: no address is set; defaults are used."));

  // Offline: not even a loopback server is asked.
  ConfigServer server(kGoodBody);
  settings_.set_offline(true);
  log.clear();
  // The substitute address keeps the URL non-empty; an empty one would produce the "no address is
  // set" line and miss the offline check.
  EXPECT_EQ(fetch_from(server.url().empty() ? "http://127.0.0.1:9/config" : server.url()),
            ConfigOrigin::Default);
  EXPECT_TRUE(log.contains("Remote configuration: the internet is not reachable; defaults are used."));
}

TEST_F(RemoteConfigFetch, TheSampleSwitchesEveryPlacementOn) {
  EXPECT_EQ(fetch_from(std::string("file:") + SITEWORK_CONTENT_DIR + "/remote-config.json"),
            ConfigOrigin::Remote);
  // Read with the default false, so a key missing from the sample fails the test just as one set
  // to false does.
  for (const char* key :
       {"AdBanner", "AdBanner2", "AdMrec", "AdInter", "AdAppopen", "AdAppopen2", "AdAppopen3", "FirstAppOpen",
        "InGameAppOpen", "IsShowFirstIntertital", "IsShowFourthIntertital"})
    EXPECT_TRUE(config().get_bool(key, false)) << key;
  // Here the default is true for the same reason: only a false that is really in the document
  // passes.
  EXPECT_FALSE(config().get_bool("AdBannerAdaptive", true));  // on, it would take banner 2 away
  EXPECT_FALSE(config().get_bool("Force_update", true));
  EXPECT_FALSE(config().get_string("privacyPolicy", "").empty());
}

TEST(RuntimeConfigReads, WrongTypesGiveTheDefaultAndSaySoOnce) {
  auto parsed = ConfigDocument::parse(R"({"settings": {"flag": "yes", "time": 3, "name": 4.5, "on": true}})");
  ASSERT_TRUE(parsed.document) << parsed.error;
  const RuntimeConfig config(*parsed.document, ConfigOrigin::Remote);
  LogCapture log;
  // Reading "flag" with both defaults shows that "yes" is never turned into a bool. The two reads
  // together must log one line.
  EXPECT_TRUE(config.get_bool("flag", true));
  EXPECT_FALSE(config.get_bool("flag", false));
  EXPECT_FLOAT_EQ(config.get_float("time", 0.0f), 3.0f);  // a whole number reads as a float
  EXPECT_EQ(config.get_string("name", "x"), "x");
  // A true is not converted to 1; the default 9 comes back.
  EXPECT_EQ(config.get_long("on", 9), 9);
  // The exact list also proves that reading the whole number in "time" as a float logs nothing.
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{
                "Remote configuration: \"flag\" holds a string, not a bool; the default is used.",
                "Remote configuration: \"name\" holds a float, not a string; the default is used.",
                "Remote configuration: \"on\" holds a bool, not an integer; the default is used.",
            }));
}

TEST(ConfigDocumentFormat, KeepsOrderAndTypesThroughItsOwnOutput) {
  // The "settings" key nested inside "extra" must not be taken for the top-level object. Five
  // pairs with "b" given twice make four entries.
  auto parsed = ConfigDocument::parse(
      R"({"version": 3, "extra": {"deep": [[{"settings": 1}]]},
          "settings": {"b": false, "i": -7, "f": 1.0, "s": "\u00e9", "b": true}})");
  ASSERT_TRUE(parsed.document) << parsed.error;
  const auto& settings = parsed.document->settings();
  ASSERT_EQ(settings.size(), 4u);
  EXPECT_EQ(settings[0].first, "b");
  EXPECT_EQ(settings[0].second, ConfigValue(true));  // repeated: last value, first place
  EXPECT_EQ(settings[1].second, ConfigValue(std::int64_t{-7}));
  // The 1.0 must stay a float although its value is whole.
  EXPECT_EQ(settings[2].second, ConfigValue(1.0));
  EXPECT_EQ(settings[3].second, ConfigValue(std::string("\xc3\xa9")));
  // The round trip needs to_json() to keep number types apart: 1.0 written as 1 would be read back
  // as an integer and the documents would differ.
  auto again = ConfigDocument::parse(parsed.document->to_json());
  ASSERT_TRUE(again.document) << again.error;
  EXPECT_EQ(*again.document, *parsed.document);
}

}  // namespace
}  // namespace sitework::sdk

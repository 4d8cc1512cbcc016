/*
 * Checks how a fetched configuration becomes the fields of `RemoteSwitches`, using documents built
 * in memory, with no server or scene. `config_of` wraps key and value pairs as a remote
 * configuration, `read_remote_keys` copies it into the switches, and the tests compare the fields
 * and the log with what they expect. The table from `remote_keys()` serves both as the thing under
 * test and as the way to reach the fields by row. `kKeysInOrder` is a separate list to hold that
 * table against, and its order also matters to the test that replaces entries by index.
 */
#include "ads/remote_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {
namespace {

// The keys as the configuration server is set up with them, in the order the game reads them.
const std::vector<std::string> kKeysInOrder = {"AdmobBanner",
                                               "AdmobMediumBanner",
                                               "AdmobIntertital",
                                               "AdmobRewarded",
                                               "AdmobAppOpen",
                                               "AdBanner",
                                               "AdBannerAdaptive",
                                               "AdBanner2",
                                               "AdMrec",
                                               "AdInter",
                                               "AdAppopen",
                                               "FirstAppOpen",
                                               "InGameAppOpen",
                                               "AdAppopen2",
                                               "FirstAppOpen2",
                                               "InGameAppOpen2",
                                               "InGameAppOpen3",
                                               "FirstAppOpen3",
                                               "AdAppopen3",
                                               "InterMaxCloseAppOpen",
                                               "InterAdmobCloseAppOpen",
                                               "IsShowFirstIntertital",
                                               "AdmobIntertitalFirst",
                                               "IsShowSecondIntertital",
                                               "AdmobIntertitalSecond",
                                               "IsShowThirdIntertital",
                                               "AdmobIntertitalThird",
                                               "IsShowFourthIntertital",
                                               "AdmobIntertitalFourth",
                                               "AdmobTimerInterstitial",
                                               "Force_update",
                                               "ShowPrice",
                                               "InterMaxMissAdmob",
                                               "InterAdmobMissMax",
                                               "RewardedMaxMissAdmob",
                                               "RewardedAdmobMissMax",
                                               "FirstMaxAdBeforeGP",
                                               "InGameADTime",
                                               "privacyPolicy",
                                               "moreGames"};

constexpr const char* kRemotePrivacy = "https://remote.example/privacy";
constexpr const char* kRemoteMore = "market://dev?id=sitework";

// The document holds just the pairs given, so a test makes a key missing by leaving it out; an
// empty list stands for a fetch that succeeded with nothing in it.
sdk::RuntimeConfig config_of(const std::vector<std::pair<std::string, sdk::ConfigValue>>& settings) {
  sdk::ConfigDocument document;
  for (const auto& [key, value] : settings) document.set(key, value);
  return sdk::RuntimeConfig(std::move(document), sdk::ConfigOrigin::Remote);
}

// Every field the table fills, set to something no configuration default gives.
RemoteSwitches all_set() {
  RemoteSwitches values;
  for (const RemoteKey& row : remote_keys()) {
    // `b` points at a pointer to member, so `values.** b` first takes the member pointer out of
    // the row and then applies it to `values`. `get_if` gives null for a row of another kind, so
    // the link rows pass through both tests untouched.
    if (const auto* b = std::get_if<RemoteKey::BoolField>(&row.field)) values.** b = true;
    if (const auto* f = std::get_if<RemoteKey::FloatField>(&row.field)) values.** f = 7.0f;
  }
  return values;
}

// Each test gets a fresh engine and an empty log. The engine is declared first, so it outlives the
// log capture when the fixture is torn down.
class RemoteKeys : public ::testing::Test {
 protected:
  core::Engine engine_;  // the device's store scheme decides which links are usable
  core::LogCapture log_;
};

TEST_F(RemoteKeys, AreReadFromOneTableInTheirOrder) {
  std::vector<std::string> keys;
  for (const RemoteKey& row : remote_keys()) keys.emplace_back(row.key);
  // Comparing whole vectors makes a missing, extra, repeated or swapped row fail. A new key must
  // be added to both the table and the list, in the same place.
  EXPECT_EQ(keys, kKeysInOrder);
}

TEST_F(RemoteKeys, AConfigurationWithEveryKeyFillsEveryField) {
  std::vector<std::pair<std::string, sdk::ConfigValue>> settings;
  for (const std::string& key : kKeysInOrder) settings.emplace_back(key, true);
  // The last three keys are not switches, so their `true` is replaced by a value of the right
  // kind: 37 is `InGameADTime`, 38 `privacyPolicy`, 39 `moreGames`. A key inserted ahead of them
  // shifts these indices.
  settings[37].second = 12.5;
  settings[38].second = std::string(kRemotePrivacy);
  settings[39].second = std::string(kRemoteMore);

  RemoteSwitches values;
  read_remote_keys(config_of(settings), values);
  for (const RemoteKey& row : remote_keys())
    if (const auto* b = std::get_if<RemoteKey::BoolField>(&row.field)) {
      EXPECT_TRUE(values.**b) << row.key;
    }
  EXPECT_FLOAT_EQ(values.InGameADTime, 12.5f);
  EXPECT_EQ(values.privacyPolicy, kRemotePrivacy);
  EXPECT_EQ(values.moreGames, kRemoteMore);
  // Holds for every log level: a complete, usable configuration is read silently.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(RemoteKeys, AConfigurationWithoutThemTurnsEverythingOffAndKeepsTheBuiltInLinks) {
  // Starting from switched-on fields shows that a missing key is written as off and not skipped:
  // `InGameADTime` goes from 7 to 0, whereas a fresh object could hide a skipped write.
  RemoteSwitches values = all_set();
  values.IsShowTimerIntertital = true;  // never fetched: the editor's value stays
  read_remote_keys(config_of({}), values);
  for (const RemoteKey& row : remote_keys())
    if (const auto* b = std::get_if<RemoteKey::BoolField>(&row.field)) {
      EXPECT_FALSE(values.**b) << row.key;
    }
  EXPECT_EQ(values.InGameADTime, 0.0f);
  EXPECT_EQ(values.privacyPolicy, RemoteSwitches::kBuiltInPrivacyPolicy);
  EXPECT_EQ(values.moreGames, RemoteSwitches::kBuiltInMoreGames);
  EXPECT_TRUE(values.IsShowTimerIntertital);
  // `WeatherChangetime` has no key in the list either, so it keeps the value it was constructed
  // with.
  EXPECT_EQ(values.WeatherChangetime, 60.0f);
}

TEST_F(RemoteKeys, APrivacyPolicyAloneLeavesMoreGamesWithItsBuiltInLink) {
  RemoteSwitches values;
  read_remote_keys(config_of({{"privacyPolicy", std::string(kRemotePrivacy)}, {"AdMrec", true}}), values);
  EXPECT_EQ(values.privacyPolicy, kRemotePrivacy);
  EXPECT_EQ(values.moreGames, RemoteSwitches::kBuiltInMoreGames);
  EXPECT_TRUE(values.AdMrec);
  EXPECT_FALSE(values.AdBanner);
}

TEST_F(RemoteKeys, OnlyHttpsAndStoreLinksAreTaken) {
  // The rows cover an upper-case scheme, a scheme with nothing after it, a space inside the link
  // and schemes outside the two allowed. A taken link must come back exactly as sent, capitals
  // included.
  const struct {
    const char* link;
    bool taken;
  } rows[] = {
      {"https://remote.example/privacy", true},
      {"HTTPS://REMOTE.EXAMPLE/PRIVACY", true},
      {"market://details?id=com.sitework.construction", true},
      {"http://remote.example/privacy", false},
      {"https://", false},
      {"https://remote.example/a page", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& row : rows) {
    // Clearing here makes the warning count below belong to this row alone.
    log_.clear();
    RemoteSwitches values;
    read_remote_keys(config_of({{"privacyPolicy", std::string(row.link)}}), values);
    EXPECT_EQ(values.privacyPolicy, row.taken ? row.link : RemoteSwitches::kBuiltInPrivacyPolicy) << row.link;
    // A link that is there but cannot be used says so once; a missing one is simply not there.
    const bool refused = !row.taken && *row.link != '\0';
    EXPECT_EQ(log_.count(core::LogLevel::Warning), refused ? 1 : 0) << row.link;
  }
}

}  // namespace
}  // namespace sitework::game

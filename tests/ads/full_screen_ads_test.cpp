// Interstitials and rewarded videos through the live ad manager, over both SDK stand-ins.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/full_screen_fixture.hpp"
#include "game/screen_ads.hpp"

namespace sitework::game {
namespace {

using core::Time;
using Lines = std::vector<std::string>;

// With no ad anywhere, a show asked for by other code tries its own SDK, then, where switched, the
// other one once, which never hands back.
struct FallbackCase {
  const char* name;
  const char* switches;
  std::function<void(Ads_Manager&, RewardUserDelegate)> ask;
  Lines lines;
  bool notice;
};

class FullScreenFallbacks : public FullScreenAdsTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FullScreenFallbacks, ReachEachSdkAtMostOnce) {
  const FallbackCase& row = GetParam();
  sdk_settings().set_ad_profile(sdk::AdProfile::NoFill, 1);
  start(row.switches);
  int paid = 0;
  row.ask(*manager(), counting(paid));
  EXPECT_EQ(since_mark(), row.lines);
  EXPECT_EQ(notice_shown(), row.notice);
  run_seconds(1.1);
  EXPECT_FALSE(notice_shown()) << "two notices in a row show as one of 1 s";
  EXPECT_EQ(paid, 0);
}

constexpr const char* kAllFallbacks =
    R"({"AdInter": true, "AdmobIntertital": true, "InterMaxMissAdmob": true, "InterAdmobMissMax": true,
        "RewardedMaxMissAdmob": true, "RewardedAdmobMissMax": true})";
const Lines kMaxInterMiss = {"Inters AppLovin Show Call", "Inters AppLovin Not Loaded",
                             "Load Inters AppLovin"};
const Lines kNetInterMiss = {"GG >> Admob:iad:ShowCall", "GG >> Admob:Interstitial Ad No Inventory.",
                             "GG >> Admob: inter ad :LoadRequest"};
const Lines kMaxRewardedMiss = {"Reward AppLovin Show Call", "Reward AppLovin Not Loaded",
                                "Load Reward AppLovin"};
const Lines kNetRewardedMiss = {"GG >> Admob:rad:ShowCall", "GG >> Admob: Rewarded Ad No Inventory.",
                                "GG >> Admob:rad:LoadRequest"};
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FullScreenFallbacks,
    ::testing::Values(FallbackCase{"interstitial_mediation_then_network", kAllFallbacks,
                                   [](Ads_Manager& m, RewardUserDelegate) { m.ShowMaxInterstitial(); },
                                   kMaxInterMiss + kNetInterMiss, false},
                      FallbackCase{"interstitial_network_then_mediation", kAllFallbacks,
                                   [](Ads_Manager& m, RewardUserDelegate) { m.ShowAdmobInterstitial(); },
                                   kNetInterMiss + kMaxInterMiss, false},
                      FallbackCase{"interstitial_network_switched_off",
                                   R"({"AdInter": true, "InterMaxMissAdmob": true})",
                                   [](Ads_Manager& m, RewardUserDelegate) { m.ShowMaxInterstitial(); },
                                   kMaxInterMiss, false},
                      FallbackCase{"interstitial_fallback_off",
                                   R"({"AdInter": true, "AdmobIntertital": true})",
                                   [](Ads_Manager& m, RewardUserDelegate) { m.ShowMaxInterstitial(); },
                                   kMaxInterMiss, false},
                      FallbackCase{"rewarded_mediation_then_network", kAllFallbacks,
                                   [](Ads_Manager& m, RewardUserDelegate d) { m.ShowRewardedVideo(d); },
                                   kMaxRewardedMiss + kNetRewardedMiss, true},
                      FallbackCase{"rewarded_network_then_mediation", kAllFallbacks,
                                   [](Ads_Manager& m, RewardUserDelegate d) { m.ShowAdmobRewardedVideo(d); },
                                   kNetRewardedMiss + kMaxRewardedMiss, true},
                      FallbackCase{"rewarded_fallback_off", "{}",
                                   [](Ads_Manager& m, RewardUserDelegate d) { m.ShowRewardedVideo(d); },
                                   kMaxRewardedMiss, true}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// A mediation unit that keeps failing to load is asked again after 2, 4, ... 64 s, then every
// 64 s; one ad that loads brings the next wait back to 2 s.
struct BackOffCase {
  const char* name;
  const char* switches;
  const char* unit;
  const char* load_call;
  std::function<void(Ads_Manager&)> show;
};

class MediationBackOff : public FullScreenAdsTest, public ::testing::WithParamInterface<BackOffCase> {};

TEST_P(MediationBackOff, DoublesUpTo64SecondsAndStartsAgainAfterALoad) {
  const BackOffCase& row = GetParam();
  const sdk::LoadOutcome fail = sdk::LoadOutcome::fail(sdk::MediationErrorCode::NoFill);
  mediation().control().script_loads(
      row.unit, {fail, fail, fail, fail, fail, fail, fail, sdk::LoadOutcome::fill(), fail});
  start(row.switches);
  const auto loads = [&] { return mediation().calls().of(row.load_call); };
  ASSERT_TRUE(step_while([&] { return loads().size() < 8; }));
  step(2);
  row.show(*manager());
  ASSERT_TRUE(step_while([&] { return loads().size() < 10; }));

  std::vector<std::int64_t> waits;  // in frames of 20 ms, from one request to the next
  for (std::size_t i = 1; i < 8; ++i) waits.push_back(loads()[i].frame - loads()[i - 1].frame);
  waits.push_back(loads()[9].frame - loads()[8].frame);
  // The answer comes one frame after the request; the wait starts there.
  EXPECT_EQ(waits, (std::vector<std::int64_t>{101, 201, 401, 801, 1601, 3201, 3201, 101}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MediationBackOff,
    ::testing::Values(BackOffCase{"interstitial", R"({"AdInter": true})", "sitework-max-interstitial",
                                  "load_interstitial", [](Ads_Manager& m) { m.ShowMaxInterstitial(); }},
                      BackOffCase{"rewarded", "{}", "sitework-max-rewarded", "load_rewarded_ad",
                                  [](Ads_Manager& m) { m.ShowRewardedVideo({}); }}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

using FullScreenAds = FullScreenAdsTest;

TEST_F(FullScreenAds, UnreachableRewardedShowsTheNoticeOnly) {
  start(R"({"RewardedMaxMissAdmob": true, "AdmobRewarded": true})");
  device().reachability = app::Reachability::NotReachable;
  const int loads = mediation().calls().count("load_rewarded_ad");
  int paid = 0;
  manager()->ShowRewardedVideo(counting(paid));
  EXPECT_TRUE(notice_shown());
  EXPECT_EQ(since_mark(), Lines{});
  EXPECT_FALSE(Ads_Manager::NotifyReward) << "nothing stored";
  EXPECT_EQ(mediation().calls().count("load_rewarded_ad"), loads);
  EXPECT_EQ(network_shows(kNetRewarded), 0);
  step(5);
  EXPECT_EQ(paid, 0);
}

// A reward is paid once, on the main loop; the mediation SDK's reward also starts time again under
// a dialog that had stopped it, the second network's leaves it alone.
struct RewardCase {
  const char* name;
  const char* switches;
  std::function<void(Ads_Manager&, RewardUserDelegate)> ask;
  float scale_when_paid;
};

class RewardPaid : public FullScreenAdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardPaid, OnceForTheVideoThatPlayed) {
  const RewardCase& row = GetParam();
  start(row.switches);
  Time::setTimeScale(0.0f);
  int paid = 0;
  float scale = -1.0f;
  row.ask(*manager(), counting(paid, &scale));
  step(6);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(scale, row.scale_when_paid);
  EXPECT_FALSE(notice_shown());
  EXPECT_FALSE(Ads_Manager::NotifyReward) << "the callback went with its payment";
  EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RewardPaid,
    ::testing::Values(RewardCase{"mediation", "{}",
                                 [](Ads_Manager& m, RewardUserDelegate d) { m.ShowRewardedVideo(d); }, 1.0f},
                      RewardCase{"network", R"({"AdmobRewarded": true})",
                                 [](Ads_Manager& m, RewardUserDelegate d) { m.ShowAdmobRewardedVideo(d); },
                                 0.0f}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// The SDK reports one reward twice, or a reward nothing asked for: one line, nothing paid twice.
TEST_F(FullScreenAds, ARewardReportedAgainPaysNothingMore) {
  start("{}");
  int paid = 0;
  manager()->ShowRewardedVideo(counting(paid));
  step(6);
  ASSERT_EQ(paid, 1);
  mark();
  mediation().rewarded_events.reward_received.raise(kMaxRewarded, {"reward", 1}, {});
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(since_mark(),
            (Lines{"Rewarded ad received reward",
                   "Ads_Manager: a reward came with no reward callback waiting; nothing is paid"}));
}

// A request handed over to a second network without an ad still leaves its callback there; the
// next reward pays it.
TEST_F(FullScreenAds, AHandedOverRequestStoresItsCallback) {
  sdk_settings().set_ad_profile(sdk::AdProfile::NoFill, 1);
  start(R"({"RewardedMaxMissAdmob": true})");
  int paid = 0;
  manager()->ShowRewardedVideo(counting(paid));
  EXPECT_TRUE(Ads_Manager::NotifyReward);
  mediation().rewarded_events.reward_received.raise(kMaxRewarded, {"reward", 1}, {});
  EXPECT_EQ(paid, 1);
}

// The interstitial that pays a reward pays it before the dismissal's own line, and only once.
TEST_F(FullScreenAds, ARewardedInterstitialPaysWhenDismissedThenNeverAgain) {
  start(R"({"AdInter": true})");
  Time::setTimeScale(0.0f);
  manager()->ShowInterstitial([] { core::log_info("paid"); });
  step(4);
  EXPECT_EQ(since_mark(),
            (Lines{"Rewarded Inters AppLovin Show Call", "Rewarded Inters AppLovin Will Display",
                   "Give Reward On Inter Dismissed", "paid", "Interstitial dismissed", "Load Inters AppLovin",
                   "Interstitial loaded"}));
  EXPECT_EQ(Time::timeScale(), 1.0f) << "also under a dialog that stopped time";
  EXPECT_FALSE(Ads_Manager::interReward);

  manager()->ShowMaxInterstitial();
  step(4);
  EXPECT_EQ(log_.count("Interstitial dismissed"), 2);
  EXPECT_EQ(log_.count("paid"), 1);
}

// A video that fails to display pays nothing, neither then nor with a later ad of another request.
struct DisplayFailureCase {
  const char* name;
  const char* switches;
  const char* unit;
  std::function<void(Ads_Manager&, RewardUserDelegate)> ask;
  const char* failure_line;
  std::function<void(Ads_Manager&, sdk::MediationSdk&)> later;
};

class DisplayFailure : public FullScreenAdsTest, public ::testing::WithParamInterface<DisplayFailureCase> {};

TEST_P(DisplayFailure, LeavesNoRewardForLater) {
  const DisplayFailureCase& row = GetParam();
  start(row.switches);
  mediation().control().script_shows(row.unit, {sdk::ShowAction::FailToDisplay});
  int paid = 0;
  row.ask(*manager(), counting(paid));
  step(3);
  EXPECT_TRUE(log_.contains(row.failure_line));
  EXPECT_FALSE(Ads_Manager::NotifyReward);
  EXPECT_FALSE(Ads_Manager::interReward);
  row.later(*manager(), mediation());
  step(6);
  EXPECT_EQ(paid, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DisplayFailure,
    ::testing::Values(
        DisplayFailureCase{"rewarded_interstitial", R"({"AdInter": true})", "sitework-max-interstitial",
                           [](Ads_Manager& m, RewardUserDelegate d) { m.ShowInterstitial(d); },
                           "Interstitial failed to display with error code: AdDisplayFailed",
                           // The reload has filled: a plain interstitial now plays and is dismissed.
                           [](Ads_Manager& m, sdk::MediationSdk&) { m.ShowMaxInterstitial(); }},
        DisplayFailureCase{
            "rewarded_video", "{}", "sitework-max-rewarded",
            [](Ads_Manager& m, RewardUserDelegate d) { m.ShowRewardedVideo(d); },
            "Rewarded ad failed to display with error code: AdDisplayFailed",
            [](Ads_Manager&, sdk::MediationSdk& sdk) {
              sdk.rewarded_events.reward_received.raise("sitework-max-rewarded", {"reward", 1}, {});
            }}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// A second-network load in flight, or a held ad that can still be shown, refuses another load.
struct RefusalCase {
  const char* name;
  const char* unit;
  const char* load_call;
  bool in_flight;
  void (Ads_Manager::*load)();
};

class NetworkLoadRefusal : public FullScreenAdsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NetworkLoadRefusal, OneLoadAtATime) {
  const RefusalCase& row = GetParam();
  if (row.in_flight) network().control().script_loads(row.unit, {sdk::LoadOutcome::pending()});
  start(R"({"AdmobIntertital": true, "AdmobRewarded": true})");
  ASSERT_EQ(network().calls().count(row.load_call), 1);
  (manager()->*row.load)();
  (manager()->*row.load)();
  step(3);
  EXPECT_EQ(network().calls().count(row.load_call), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NetworkLoadRefusal,
    ::testing::Values(RefusalCase{"interstitial_loading", "sitework-network-interstitial",
                                  "load_interstitial", true, &Ads_Manager::LoadAdmobInterstitial},
                      RefusalCase{"interstitial_held", "sitework-network-interstitial", "load_interstitial",
                                  false, &Ads_Manager::LoadAdmobInterstitial},
                      RefusalCase{"rewarded_loading", "sitework-network-rewarded", "load_rewarded", true,
                                  &Ads_Manager::LoadAdmobRewardedVideo},
                      RefusalCase{"rewarded_held", "sitework-network-rewarded", "load_rewarded", false,
                                  &Ads_Manager::LoadAdmobRewardedVideo}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// Each menu interstitial asks only while its show switch is on (the generic one always), on the
// SDK its network switch names.
TEST_F(FullScreenAds, MenuInterstitialsFollowTheirSwitches) {
  start(R"({"AdInter": true, "AdmobIntertital": true, "IsShowSecondIntertital": true,
            "AdmobIntertitalSecond": true, "IsShowThirdIntertital": true})");
  const struct {
    const char* name;
    void (Ads_Manager::*ask)();
    const char* line;  // the first line of the show asked for, or none
  } rows[] = {
      {"generic", &Ads_Manager::ShowGenericInterstitial, "Inters AppLovin Show Call"},
      {"second on the network", &Ads_Manager::SecondMenuAd, "GG >> Admob:iad:ShowCall"},
      {"third", &Ads_Manager::ThirdMenuAd, "Inters AppLovin Show Call"},
      {"first, switched off", &Ads_Manager::FirstMenuAd, nullptr},
      {"fourth, switched off", &Ads_Manager::FourthMenuAd, nullptr},
      {"first splash, switched off", &Ads_Manager::FirstSplashAd, nullptr},
      {"second splash, switched off", &Ads_Manager::SecondSplashAd, nullptr},
      {"timer, switched off", &Ads_Manager::ShowTimerInterstitial, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    mark();
    (manager()->*row.ask)();
    const Lines lines = since_mark();
    if (row.line) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), row.line);
    } else {
      EXPECT_EQ(lines, Lines{});
    }
    step(4);  // whatever was shown has closed and loaded again
  }
}

// The interval test passes at once while the stored switch is 1; otherwise only more than 15 s of
// clock time after it last passed.
TEST_F(FullScreenAds, TheInterstitialIntervalIsFifteenSecondsOfClockTime) {
  start("{}");
  const struct {
    double after_seconds;
    bool passes;
  } timeline[] = {{0, true}, {10, false}, {5.5, true}, {15, false}};
  for (const auto& moment : timeline) {
    run_seconds(moment.after_seconds);
    EXPECT_EQ(manager()->isDealayCompleteForInterAds(), moment.passes) << moment.after_seconds;
  }
  EXPECT_EQ(log_.count("In Interval"), 4);
  storage::Prefs::set_int(Ads_Manager::InterIntervalKey, 1);
  EXPECT_TRUE(manager()->isDealayCompleteForInterAds());
  EXPECT_EQ(log_.count("In Interval"), 4);
}

// The first scene entered again starts no second set of SDK handlers: one reward, one payment.
TEST_F(FullScreenAds, TheFirstSceneEnteredAgainSubscribesNothingTwice) {
  start("{}");
  load(1);
  load(0);
  step_until_fetched(2);
  step(3);
  EXPECT_EQ(mediation().rewarded_events.reward_received.size(), 1u);
  EXPECT_EQ(mediation().interstitial_events.hidden.size(), 1u);
  int paid = 0;
  manager()->ShowRewardedVideo(counting(paid));
  step(6);
  EXPECT_EQ(paid, 1);
}

// A screen that is gone by the time its video pays is not called.
class RewardOwner : public core::Component {
 public:
  void Pay() { ++*paid; }
  int* paid = nullptr;
};

TEST_F(FullScreenAds, ARewardForAScreenThatIsGoneIsDropped) {
  start("{}");
  int paid = 0;
  auto& object = core::GameObject::create("Screen");
  RewardOwner& owner = object.add_component<RewardOwner>();
  owner.paid = &paid;
  manager()->ShowRewardedVideo(reward_to(owner, &RewardOwner::Pay));
  core::destroy(object);
  step(6);
  EXPECT_TRUE(log_.contains("Rewarded ad received reward"));
  EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace sitework::game

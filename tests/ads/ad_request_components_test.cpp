// The components that screens carry to ask for ads, over the live ad manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/ad_request_components.hpp"
#include "ads/full_screen_fixture.hpp"

namespace sitework::game {

namespace {

constexpr const char* kMaxBanner = "sitework-max-banner-1";
constexpr const char* kMaxMRec = "sitework-max-mrec";
// The two show calls are log lines. The tests count them to tell which SDK was asked, so a
// reworded message in the manager breaks them.
constexpr const char* kMaxShowCall = "Inters AppLovin Show Call";
constexpr const char* kNetShowCall = "GG >> Admob:iad:ShowCall";

class AdRequestComponents : public FullScreenAdsTest {
 protected:
  // A screen of the main menu that comes up with one component of its own.
  template <class T>
  T& screen_with(std::function<void(T&)> setup = {}) {
    // Scene 1 is loaded only when another scene is active, so a screen made while it is already up
    // does not load it again.
    if (scenes().active_index() != 1) load(1);
    // The setup goes through add_component and is not run on its result: the flag tests count show
    // calls as soon as this returns, with no frame stepped, so the flags must be set while the
    // component comes up. An empty std::function would throw if called, hence the check.
    return core::GameObject::create("Screen").add_component<T>([&](T& component) {
      if (setup) setup(component);
    });
  }
  void go_offline() { device().reachability = app::Reachability::NotReachable; }
  void go_online() { device().reachability = app::Reachability::ViaLocalAreaNetwork; }
};

TEST_F(AdRequestComponents, BannersComeWithTheScreenOnceOnline) {
  start(R"({"AdBanner": true})");
  // Takes down any banner the start has put up, so that the banner seen at the end can only come
  // from the component.
  manager()->HideMaxSmallBanner();
  go_offline();
  BannerAdz& banners = screen_with<BannerAdz>();
  ASSERT_EQ(banners.mediation.get(), manager());
  EXPECT_FALSE(mediation().is_banner_visible(kMaxBanner));
  // The same component is switched off and on again: being enabled is what makes it ask, and this
  // time the network is there.
  banners.game_object().set_active(false);
  go_online();
  banners.game_object().set_active(true);
  EXPECT_TRUE(mediation().is_banner_visible(kMaxBanner));
}

TEST_F(AdRequestComponents, ACopyMadeBeforeAnyManagerNeverAsks) {
  // Scene 1 is loaded directly, without start(), so the component comes up with an empty mediation
  // reference. Switching the object off and on afterwards must still lead to no show_banner call.
  load(1);
  BannerAdz& banners = core::GameObject::create("Screen").add_component<BannerAdz>();
  EXPECT_FALSE(banners.mediation);
  banners.game_object().set_active(false);
  banners.game_object().set_active(true);
  EXPECT_EQ(mediation().calls().count("show_banner"), 0);
}

// Offline the rectangle's screen still asks for the hide when it goes, and the manager leaves the
// rectangle up.
TEST_F(AdRequestComponents, TheMediumRectangleGoesWithItsScreenExceptOffline) {
  start(R"({"AdMrec": true})");
  core::GameObject& screen = screen_with<ShowMediumRectangle>().game_object();
  EXPECT_TRUE(mediation().is_mrec_visible(kMaxMRec));
  go_offline();
  screen.set_active(false);
  EXPECT_TRUE(mediation().is_mrec_visible(kMaxMRec));
  // The rectangle is still up from the offline pass. The screen has to come up and go once more,
  // because the hide is asked for when it is disabled.
  go_online();
  screen.set_active(true);
  screen.set_active(false);
  EXPECT_FALSE(mediation().is_mrec_visible(kMaxMRec));
}

// The first flag that is set picks the menu interstitial, whose own switch then decides; with no
// flag the generic interstitial ignores every show switch.
struct MenuCase {
  const char* name;
  bool isFirst, isSecond, isThird;
  const char* show_switch;
  bool asked;
};

class MenuInterstitialFlags : public AdRequestComponents, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuInterstitialFlags, PickTheFirstFlagSet) {
  const MenuCase& row = GetParam();
  // The row "first" gives {"AdInter": true, "IsShowFirstIntertital": true}. An empty switch name
  // adds nothing after AdInter.
  start(std::string(R"({"AdInter": true)") +
        (*row.show_switch ? std::string(", \"") + row.show_switch + "\": true" : "") + "}");
  screen_with<Show_InterstitialAd>([&](Show_InterstitialAd& c) {
    c.isFirst = row.isFirst;
    c.isSecond = row.isSecond;
    c.isThird = row.isThird;
  });
  EXPECT_EQ(log_.count(kMaxShowCall), row.asked ? 1 : 0);
}

// Where two flags are set, the switch shows which one won. In "first_before_second" only the
// second switch is on, so nothing is asked, because the first flag was picked and its switch is
// off. The two rows with the second and third flags set differ only in the switch.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuInterstitialFlags,
    ::testing::Values(MenuCase{"first", true, false, false, "IsShowFirstIntertital", true},
                      MenuCase{"first_before_second", true, true, false, "IsShowSecondIntertital", false},
                      MenuCase{"second_before_third", false, true, true, "IsShowSecondIntertital", true},
                      MenuCase{"second_and_third_not_third", false, true, true, "IsShowThirdIntertital",
                               false},
                      MenuCase{"third", false, false, true, "IsShowThirdIntertital", true},
                      MenuCase{"none_generic", false, false, false, "", true}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// This one tests the network itself before it asks.
struct NetworkCase {
  const char* name;
  bool isAdmob;
  bool online;
  const char* asked;  // the show call asked for, or none
};

class AdmobInterstitialChoice : public AdRequestComponents,
                                public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(AdmobInterstitialChoice, AsksTheChosenSdkOnlyOnline) {
  const NetworkCase& row = GetParam();
  // Both SDKs are switched on, so the choice rests on isAdmob alone.
  start(R"({"AdInter": true, "AdmobIntertital": true})");
  if (!row.online) go_offline();
  screen_with<Show_Admob_InterstitialAd>([&](Show_Admob_InterstitialAd& c) { c.isAdmob = row.isAdmob; });
  // This compares addresses, not text, so a row must name kMaxShowCall or kNetShowCall itself and
  // not repeat the string. The offline row's null equals neither, so both counts must be 0.
  EXPECT_EQ(log_.count(kMaxShowCall), row.asked == kMaxShowCall ? 1 : 0);
  EXPECT_EQ(log_.count(kNetShowCall), row.asked == kNetShowCall ? 1 : 0);
  // For the offline row this also rules out a request that got as far as logging an offline show
  // call.
  EXPECT_FALSE(log_.contains("GG >> Admob:iad:ShowCall:Offline"));
}

INSTANTIATE_TEST_SUITE_P(Rows, AdmobInterstitialChoice,
                         ::testing::Values(NetworkCase{"network", true, true, kNetShowCall},
                                           NetworkCase{"mediation", false, true, kMaxShowCall},
                                           NetworkCase{"offline", true, false, nullptr}),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST_F(AdRequestComponents, TheRewardedSampleOnlySaysWhereTheRewardGoes) {
  start("{}");
  RewardedVideoAdz& sample = screen_with<RewardedVideoAdz>();
  sample.ShowRewarded();
  // Six frames let the rewarded ad play out and hand over its reward, which is one log line.
  step(6);
  EXPECT_EQ(log_.count("Give Your Reward Here"), 1);
  go_offline();
  sample.ShowRewarded();
  EXPECT_FALSE(notice_shown()) << "offline it asks for nothing";
}

}  // namespace
}  // namespace sitework::game

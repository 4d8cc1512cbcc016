// Small banners 1 and 2 and the medium rectangle on both SDKs, through the live ad manager.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/full_screen_fixture.hpp"

namespace sitework::game {
namespace {

// These ids must equal the unit ids the live manager hands to the SDKs. Scripted outcomes and
// banner lookups go by id, so a different spelling would leave a scripted failure unused and a
// lookup empty.
constexpr const char* kMaxBanner = "sitework-max-banner-1";
constexpr const char* kMaxBanner2 = "sitework-max-banner-2";
constexpr const char* kMaxMRec = "sitework-max-mrec";
constexpr const char* kNetBanner = "sitework-network-banner-1";
constexpr const char* kNetBanner2 = "sitework-network-banner-2";

using Lines = std::vector<std::string>;

enum class Sdk { Mediation, Network };

class BannerPlacements : public FullScreenAdsTest {
 protected:
  // Starts the manager as the first scene does, with its editor's isShowBanner set first.
  void start_with(const std::string& switches, bool show_banner) {
    // The configuration has to be in place before the scene loads, because the load creates the
    // manager that acts on it.
    serve_file(switches);
    load(0);
    // Set between the load and the first step: earlier there is no manager to set it on, and later
    // the banners may already have been requested.
    manager()->isShowBanner = show_banner;
    step_until_logged("InitSuccess");
    step_until_logged("GG >> Admob:Initialized");
    // Gives the loads requested at start-up time to answer, so a test sees their outcome at once
    // and the mark leaves their lines out.
    step(3);
    mark();
  }

  // Mediation banners are looked up in the SDK by unit id, network ones through the view the
  // manager holds. A manager with no view counts as not visible.
  bool banner_visible(Sdk sdk) {
    if (sdk == Sdk::Mediation) return mediation().is_banner_visible(kMaxBanner);
    return manager()->banner && manager()->banner->is_visible();
  }
  // Asks whether banner 2 was ever created, not whether it is up. The network side searches the
  // recorded creation calls, so a view destroyed since would still count.
  bool banner2_made(Sdk sdk) {
    if (sdk == Sdk::Mediation) return mediation().banner(kMaxBanner2) != nullptr;
    for (const sdk::SdkCall& call : network().calls().of("create_banner_view"))
      if (call.args.at(0) == kNetBanner2) return true;
    return false;
  }
  bool mrec_visible(Sdk sdk) {
    if (sdk == Sdk::Mediation) return mediation().is_mrec_visible(kMaxMRec);
    return manager()->mediumbanner && manager()->mediumbanner->is_visible();
  }
  // Builds one JSON member without comma or braces, which the caller adds: on(Sdk::Network,
  // "AdmobBanner") gives "AdmobBanner": true. Mediation writes an explicit false rather than
  // leaving the switch out.
  static std::string on(Sdk sdk, const std::string& switch_name) {
    return "\"" + switch_name + "\": " + (sdk == Sdk::Network ? "true" : "false");
  }
};

// With isShowBanner a banner is up as soon as it has loaded; without it, only once a screen asks.
struct ShowAtLoadCase {
  // Becomes the suffix of the test's name, so it has to be unique among the rows and hold just
  // letters, digits and underscores.
  const char* name;
  Sdk sdk;
  bool show_banner;
};

class BannersAtLoad : public BannerPlacements, public ::testing::WithParamInterface<ShowAtLoadCase> {};

TEST_P(BannersAtLoad, AreUpAtOnceOnlyWithIsShowBanner) {
  const ShowAtLoadCase& row = GetParam();
  start_with("{\"AdBanner\": true, " + on(row.sdk, "AdmobBanner") + "}", row.show_banner);
  // Checked before anything asks for the banner, so the two on_request rows must still find it
  // down here.
  EXPECT_EQ(banner_visible(row.sdk), row.show_banner);
  manager()->ShowSmallBanner();
  step();
  EXPECT_TRUE(banner_visible(row.sdk));
}

INSTANTIATE_TEST_SUITE_P(Rows, BannersAtLoad,
                         ::testing::Values(ShowAtLoadCase{"mediation_shown_at_load", Sdk::Mediation, true},
                                           ShowAtLoadCase{"mediation_on_request", Sdk::Mediation, false},
                                           ShowAtLoadCase{"network_shown_at_load", Sdk::Network, true},
                                           ShowAtLoadCase{"network_on_request", Sdk::Network, false}),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

// An adaptive banner 1 takes the place of both: banner 2 is made on neither SDK, whatever AdBanner2
// and isDoubleBannerBanner say.
struct AdaptiveCase {
  const char* name;
  Sdk sdk;
  bool adaptive;
};

class AdaptiveBanner : public BannerPlacements, public ::testing::WithParamInterface<AdaptiveCase> {};

TEST_P(AdaptiveBanner, LeavesNoBanner2) {
  const AdaptiveCase& row = GetParam();
  // AdBanner2 is on in all four rows, so the adaptive switch alone decides whether banner 2 is
  // made. The fixed rows prove that it can be made at all.
  start_with(std::string("{\"AdBanner\": true, \"AdBanner2\": true, \"AdBannerAdaptive\": ") +
                 (row.adaptive ? "true" : "false") + ", " + on(row.sdk, "AdmobBanner") + "}",
             true);
  manager()->ShowSmallBanner();
  step(2);
  EXPECT_TRUE(banner_visible(row.sdk));
  EXPECT_EQ(banner2_made(row.sdk), !row.adaptive);
  if (row.sdk == Sdk::Mediation) {
    const sdk::MediationAdView* banner = mediation().banner(kMaxBanner);
    ASSERT_NE(banner, nullptr);
    using Extras = std::vector<std::pair<std::string, std::string>>;
    // The parameter is set in both cases, as the text "true" or "false". Comparing the whole list
    // also rejects an extra or repeated entry.
    EXPECT_EQ(banner->extra_parameters, (Extras{{"adaptive_banner", row.adaptive ? "true" : "false"}}));
    // The two optional settings exclude each other: an adaptive banner has a background colour and
    // no width, a fixed one has a width and no colour.
    EXPECT_EQ(banner->background_color.has_value(), row.adaptive);
    EXPECT_EQ(banner->width.has_value(), !row.adaptive);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, AdaptiveBanner,
                         ::testing::Values(AdaptiveCase{"mediation_adaptive", Sdk::Mediation, true},
                                           AdaptiveCase{"mediation_fixed", Sdk::Mediation, false},
                                           AdaptiveCase{"network_adaptive", Sdk::Network, true},
                                           AdaptiveCase{"network_fixed", Sdk::Network, false}),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

// A second-network banner whose load failed stays: a show puts it up empty and asks for nothing,
// until the manager is disabled and the placement starts again.
TEST_F(BannerPlacements, AFailedNetworkBannerIsShownEmptyAndNotAskedForAgainUntilDisabled) {
  // Scripted before the start because start-up itself requests the load. One outcome is listed, so
  // the load after the manager is enabled again is not bound to fail.
  network().control().script_loads(kNetBanner, {sdk::LoadOutcome::fail(sdk::NetworkErrorCode::NoFill)});
  start_with(R"({"AdBanner": true, "AdmobBanner": true})", true);
  ASSERT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::NoInventory);
  const auto loads = [&] { return network().calls().count("banner_load_ad"); };
  ASSERT_EQ(loads(), 1);

  // The second pass must log the same three lines as the first, which shows that showing an empty
  // banner does not change what the next show does.
  for (int show = 0; show < 2; ++show) {
    mark();
    manager()->ShowSmallBanner();
    step(2);
    EXPECT_EQ(since_mark(),
              (Lines{"GG >> Admob:smallBanner:ShowCall", "GG >> Admob:smallBanner:Hide Previous",
                     "GG >> Admob:smallBanner:WillDisplay"}));
    // Shown and visible differ here: the view has been told to show, but without a loaded ad
    // nothing is visible.
    EXPECT_TRUE(manager()->banner->is_shown());
    EXPECT_FALSE(manager()->banner->is_visible());
  }
  EXPECT_EQ(loads(), 1);

  // Disabling drops the view and puts the shared status back to NotLoaded. That status is what
  // lets the next show request a load instead of putting up the empty view.
  manager()->set_enabled(false);
  EXPECT_EQ(manager()->banner, nullptr);
  EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::NotLoaded);
  manager()->set_enabled(true);
  // Marked after enabling, so the lines below belong to the show alone, the load request included.
  mark();
  manager()->ShowSmallBanner();
  step(2);
  EXPECT_EQ(since_mark(), (Lines{"GG >> Admob:smallBanner:ShowCall", "GG >> Admob:smallBanner: No Ad Loaded",
                                 "GG >> Admob:smallBanner:LoadRequest", "GG >> Admob:smallBanner:Loaded.",
                                 "GG >> Admob:smallBanner:Displayed",
                                 "GG >> Admob:smallBanner:Displayed recorded an impression",
                                 "Banner ad received a paid event. (currency: USD, value: 1000"}));
  // One load at start-up plus one from this show; enabling the manager requested none by itself.
  EXPECT_EQ(loads(), 2);
  EXPECT_TRUE(banner_visible(Sdk::Network));
}

// The SDK raises one set of banner events for both units, and both pairs of handlers hear each one.
TEST_F(BannerPlacements, OneMediationBannersFailureClearsBothFlags) {
  // Banner 2 alone is made to fail, so one loaded event and one failed event are raised.
  mediation().control().script_loads(kMaxBanner2, {sdk::LoadOutcome::fail(sdk::MediationErrorCode::NoFill)});
  start_with(R"({"AdBanner": true, "AdBanner2": true})", false);
  // One event heard by two handlers gives two lines, here and for the failure below.
  EXPECT_EQ(log_.count("Banner ad loaded"), 2);
  EXPECT_EQ(log_.count("Banner ad failed to load with error code: NoFill"), 2);
  EXPECT_FALSE(manager()->isBannerShowing);
  EXPECT_FALSE(manager()->isBanner2Showing);
  manager()->ShowSmallBanner();
  // Banner 1 did load, yet with its flag cleared the show does not reach this line.
  EXPECT_FALSE(log_.contains("Show Banner"));
}

// The medium rectangle loads hidden and is up only between a screen's show and its hide; offline a
// hide leaves it up, while RemoveAllAds takes it away in any state.
class MediumRectangle : public BannerPlacements, public ::testing::WithParamInterface<Sdk> {};

TEST_P(MediumRectangle, IsHiddenUntilShownAndOfflineStaysUp) {
  const Sdk sdk = GetParam();
  // isShowBanner is true here, yet the rectangle must stay hidden: that flag does not reach it.
  start_with("{\"AdMrec\": true, " + on(sdk, "AdmobMediumBanner") + "}", true);
  step(5);
  EXPECT_FALSE(mrec_visible(sdk));
  manager()->ShowMediumBanner();
  // No frame is stepped after the show, so it has to take effect within the call.
  EXPECT_TRUE(mrec_visible(sdk));
  if (sdk == Sdk::Network) {
    EXPECT_EQ(manager()->mediumbanner->position(), sdk::AdPosition::Top);
  } else {
    EXPECT_EQ(mediation().mrec(kMaxMRec)->position, sdk::AdViewPosition::BottomLeft);
  }

  // The device goes offline before the hide, which is the condition that makes the hide leave the
  // rectangle up. It is still offline when RemoveAllAds has to take it down.
  device().reachability = app::Reachability::NotReachable;
  manager()->HideMediumBanner();
  EXPECT_TRUE(mrec_visible(sdk));
  manager()->RemoveAllAds();
  EXPECT_FALSE(mrec_visible(sdk));
}

INSTANTIATE_TEST_SUITE_P(Sdks, MediumRectangle, ::testing::Values(Sdk::Mediation, Sdk::Network),
                         [](const auto& row_info) {
                           // The parameter is a bare enum with no name field, so the test's name
                           // is chosen here.
                           return std::string(row_info.param == Sdk::Mediation ? "mediation" : "network");
                         });

}  // namespace
}  // namespace sitework::game

// The second network may answer on its own thread, whatever the manager asked of it; the manager
// still does all of its work on the main thread. Run under ThreadSanitizer by CI.
#include <gtest/gtest.h>

#include <thread>

#include "ads/full_screen_fixture.hpp"

namespace sitework::game {
namespace {

class AdsManagerNetworkThreads : public FullScreenAdsTest {
 protected:
  // From here on the network raises everything on its worker, as if it ignored the manager's wish.
  void answer_on_the_networks_thread() { network().set_raise_events_on_main_thread(false); }

  const std::thread::id main_ = std::this_thread::get_id();
};

TEST_F(AdsManagerNetworkThreads, ARewardedVideoPaysOnTheMainThreadAndReloads) {
  start(R"({"AdmobRewarded": true})");
  answer_on_the_networks_thread();
  int paid = 0;
  std::thread::id paid_on;
  manager()->ShowAdmobRewardedVideo([&] {
    ++paid;
    paid_on = std::this_thread::get_id();
  });
  step(8);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paid_on, main_);
  EXPECT_EQ(log_.count("GG >> Admob: Rewarded Ad closed."), 1);
  EXPECT_EQ(log_.count("GG >> Admob: Rewarded Ad loaded."), 2);
  EXPECT_TRUE(manager()->IsRewardedAdAvailable());
}

TEST_F(AdsManagerNetworkThreads, ABannersEventsOnTheNetworksThreadReachTheSharedStateOnTheMainThread) {
  start(R"({"AdBanner": true, "AdmobBanner": true, "AdMrec": true, "AdmobMediumBanner": true})");
  answer_on_the_networks_thread();
  // A disabled manager starts its small banners again; the next show asks for a new one.
  manager()->set_enabled(false);
  manager()->set_enabled(true);
  manager()->ShowSmallBanner();
  manager()->ShowMediumBanner();
  step(4);
  EXPECT_TRUE(Ads_Manager::isSmallBannerLoaded);
  EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::Loaded);
  EXPECT_TRUE(manager()->banner->is_visible());
  EXPECT_TRUE(manager()->mediumbanner->is_visible());
  EXPECT_EQ(log_.count("Banner ad received a paid event. (currency: USD, value: 1000"), 2);
}

TEST_F(AdsManagerNetworkThreads, AnAdThatArrivesAfterTheManagerIsGoneIsDestroyed) {
  network().control().script_loads(kNetInter, {sdk::LoadOutcome::pending()});
  start(R"({"AdmobIntertital": true})");
  answer_on_the_networks_thread();
  core::destroy(manager()->game_object());
  step();
  ASSERT_EQ(manager(), nullptr);
  ASSERT_TRUE(network().control().release(kNetInter));
  step(3);
  EXPECT_EQ(network().live_ad_count(), 0);
  EXPECT_FALSE(log_.contains("GG >> Admob:Interstitial Ad loaded."));
}

}  // namespace
}  // namespace sitework::game

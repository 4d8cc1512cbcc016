/*
 * Presses the main menu's buttons by path and checks the outcome: coins, stars, dialogs, opened
 * addresses and labels. The shared fixture supplies the scene and a fixed clock; the fixture here
 * adds a start with today's reward already claimed, so the reward window does not get in the way.
 * Device state such as reachability is changed in the middle of a test, and the next press has to
 * respect it.
 */
#include "flow/menu_brickvale.hpp"

#include <gtest/gtest.h>

#include "ads/remote_configuration_setting.hpp"
#include "flow/main_menu_scene.hpp"
#include "flow/rate_us_script.hpp"
#include "platform/storage/memory_backend.hpp"
#include "platform/ui/image.hpp"
#include "support/fake_screen_ads.hpp"

namespace sitework::game {
namespace {

using storage::Prefs;

class Menu : public testing::MainMenuScene {
 protected:
  // The menu with a day already claimed today, so that the reward window stays shut.
  void open_menu_without_reward() {
    Prefs::set_int("LastReward", 1);
    Prefs::set_string("LastRewardTime", "2026-03-01T08:00:00.0000000+01:00");
    open_menu();
    ASSERT_FALSE(shown(kWindow));
  }
  RateUsScript& rate_us() { return *find("Canvas/Rate_Us_Panel")->get_component<RateUsScript>(); }
  // Which of the five stars are lit, as "11100".
  std::string stars() {
    std::string lit;
    for (const auto& star : rate_us().rateusimages) lit += star->active_self() ? '1' : '0';
    return lit;
  }
};

TEST_F(Menu, AFreshStartShowsNoCoinsAndEachWatchedVideoAddsAHundredAndIsKept) {
  open_menu_without_reward();
  EXPECT_EQ(text_of("Canvas/Coins/Coins_Text"), "0");
  FakeScreenAds& ads = FakeScreenAds::install();
  ASSERT_TRUE(press("Canvas/Main_Menu/Free_Coins_Button"));
  ASSERT_TRUE(press("Canvas/Main_Menu/Free_Coins_Button"));
  step();
  EXPECT_EQ(text_of("Canvas/Coins/Coins_Text"), "200");
  EXPECT_EQ(ads.count("ShowRewardedVideo"), 2);

  // A video that is not watched to its reward, and no video at all without the network.
  ads.grant_rewards = false;
  ASSERT_TRUE(press("Canvas/Main_Menu/Free_Coins_Button"));
  device().reachability = app::Reachability::NotReachable;
  ads.grant_rewards = true;
  ASSERT_TRUE(press("Canvas/Main_Menu/Free_Coins_Button"));
  EXPECT_EQ(ads.count("ShowRewardedVideo"), 3);
  EXPECT_EQ(coins(), 200);
}

TEST_F(Menu, AVideosCoinsAreSavedWithTheReward) {
  // Reads the coins from the backend's saved data and not through Prefs, which shows that they
  // were really saved and not just held in memory. The test itself never asks for a save. The
  // amount has to be stored as a 32-bit integer, or std::get throws.
  auto backend = std::make_shared<storage::MemoryBackend>();
  engine_.service<storage::StoreService>().open(backend);
  open_menu_without_reward();
  menu().GiveReward();
  EXPECT_EQ(std::get<std::int32_t>(backend->saved().at("coins")), 100);
}

TEST_F(Menu, TheStarsLightUpToThePressedOneAndOfferThanksOrTheStore) {
  open_menu_without_reward();
  ASSERT_TRUE(press("Canvas/Main_Menu/Rate_Us_Button"));
  step();
  // Stars count from 0, so opening the panel preselects 4, which lights all five.
  EXPECT_EQ(Prefs::get_int("stars"), 4);
  EXPECT_EQ(stars(), "11111");
  EXPECT_TRUE(shown("Canvas/Rate_Us_Panel/Rate_Button"));
  const struct {
    int star;
    const char* lit;
    bool thanks;
  } rows[] = {
      {2, "11100", true}, {3, "11110", false}, {0, "10000", true}, {99, "11111", false}, {-1, "00000", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.star);
    rate_us().rateuspanel(row.star);
    EXPECT_EQ(Prefs::get_int("stars"), row.star);
    EXPECT_EQ(stars(), row.lit);
    EXPECT_EQ(shown("Canvas/Rate_Us_Panel/Thank_You"), row.thanks);
    EXPECT_EQ(shown("Canvas/Rate_Us_Panel/Rate_Button"), !row.thanks);
  }
  // Once rated, a star is still stored but the panel stays as it is.
  Prefs::set_int("israted", 1);
  rate_us().rateuspanel(2);
  EXPECT_EQ(Prefs::get_int("stars"), 2);
  EXPECT_EQ(stars(), "00000");
}

TEST_F(Menu, TheExitDialogComesAndGoesAndThePromotionsStay) {
  open_menu_without_reward();
  ASSERT_TRUE(press("Canvas/Main_Menu/Exit_Button"));
  EXPECT_FALSE(shown("Canvas/Main_Menu"));
  EXPECT_TRUE(shown("Canvas/Exit_Dialog"));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown("Canvas/Promotions/Promo_" + std::to_string(i)));
  ASSERT_TRUE(press("Canvas/Exit_Dialog/No_Button"));
  EXPECT_TRUE(shown("Canvas/Main_Menu"));
  EXPECT_FALSE(shown("Canvas/Exit_Dialog"));
  EXPECT_TRUE(shown("Canvas/Promotions/Promo_1"));
  ASSERT_TRUE(press("Canvas/Main_Menu/Exit_Button"));
  EXPECT_TRUE(shown("Canvas/Exit_Dialog"));
  // Quitting only sets a request that can be read back, so the test process carries on.
  ASSERT_TRUE(press("Canvas/Exit_Dialog/Yes_Button"));
  EXPECT_TRUE(application().quit_requested());
}

TEST_F(Menu, APromotionOpensTheMakersPageAndHidesOnlyWithTheNetwork) {
  open_menu_without_reward();
  ASSERT_TRUE(press("Canvas/Main_Menu/Exit_Button"));
  // Offline, a press must neither open an address nor hide the promotion, so it can still be used
  // later. Mobile data is enough to count as a connection.
  device().reachability = app::Reachability::NotReachable;
  ASSERT_TRUE(press("Canvas/Promotions/Promo_1"));
  EXPECT_TRUE(shown("Canvas/Promotions/Promo_1"));
  EXPECT_TRUE(application().opened_urls().empty());
  device().reachability = app::Reachability::ViaCarrierData;
  ASSERT_TRUE(press("Canvas/Promotions/Promo_1"));
  EXPECT_FALSE(shown("Canvas/Promotions/Promo_1"));
  EXPECT_EQ(application().opened_urls(), std::vector<std::string>{"market://dev?id=sitework.games"});
}

// The store page comes from the device's settings; the more-games page from the remote
// configuration, which keeps the built-in address for a link that is not https or the store's.
TEST_F(Menu, TheStoreLinksOpenOnlyWebAndStoreAddresses) {
  open_menu_without_reward();
  ASSERT_TRUE(press("Canvas/Main_Menu/More_Games_Button"));  // no remote configuration: nothing
  // From here on the menu has a remote configuration to read. The plain http link is refused and
  // the built-in address opens instead, the https link opens as given, and the rate button adds
  // the store page, so three addresses are opened in that order.
  core::GameObject& holder = core::GameObject::create("Remote");
  holder.set_active(false);
  RemoteConfigurationSetting& remote = holder.add_component<RemoteConfigurationSetting>();
  RemoteConfigurationSetting::instance = &remote;
  remote.moreGames = "http://plain.example/games";
  ASSERT_TRUE(press("Canvas/Main_Menu/More_Games_Button"));
  remote.moreGames = "https://sitework.example/all-games";
  ASSERT_TRUE(press("Canvas/Main_Menu/More_Games_Button"));
  ASSERT_TRUE(press("Canvas/Main_Menu/Rate_Us_Button"));
  step();
  ASSERT_TRUE(press("Canvas/Rate_Us_Panel/Rate_Button"));
  EXPECT_EQ(
      application().opened_urls(),
      (std::vector<std::string>{"https://sitework.example/more-games", "https://sitework.example/all-games",
                                "market://details?id=com.sitework.construction"}));
  // Without a network the list must stay at three entries, although the link is still a valid one.
  device().reachability = app::Reachability::NotReachable;
  ASSERT_TRUE(press("Canvas/Main_Menu/More_Games_Button"));
  EXPECT_EQ(application().opened_urls().size(), 3u);
}

// The reward counter reads a count nothing else writes; the fill label shows the image's fill.
TEST_F(Menu, TheLoadingScreensLabelsShowTheirOwnValues) {
  open_menu_without_reward();
  // A stored balance of 500 next to an expected "0" proves that the reward counter does not read
  // the coins.
  Prefs::set_int("coins", 500);
  find("Canvas/Loading")->set_active(true);
  find("Canvas/Loading/Loading_Fill")->get_component<ui::Image>()->set_fill_amount(0.5f);
  // The labels are refreshed by the frame, so the panel has to be on and the fill set before it.
  // The fill is shown as the plain fraction 0.5, not as a percentage.
  step();
  EXPECT_EQ(text_of("Canvas/Loading/Reward_Coins"), "0");
  EXPECT_EQ(text_of("Canvas/Loading/Fill_Text"), "0.5");
}

}  // namespace
}  // namespace sitework::game

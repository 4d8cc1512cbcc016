/*
 * Turns the enabling of a scene object, or a button's call, into a request to the ad manager. Some
 * components look the manager up once when created and keep the handle; the others read
 * Ads_Manager::instance at the moment they ask. Either way a missing manager means the request is
 * quietly dropped.
 */
#include "ads/ad_request_components.hpp"

#include "ads/ads_manager_sdks.hpp"
#include "game/screen_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {

using ads_sdks::reachable;

// Takes the first match in the order of loaded scenes, then of their roots, and an empty handle
// when there is none.
core::Ref<Ads_Manager> find_active_ad_manager() {
  for (core::Scene* scene : core::Engine::current().loaded_scenes())
    for (const auto& root : scene->roots())
      if (Ads_Manager* manager = root->get_component_in_children<Ads_Manager>()) return manager;
  return {};
}

void BannerAdz::bind(core::ClassBuilder<BannerAdz>& c) { c.field("mediation", &BannerAdz::mediation); }

void BannerAdz::on_create() { mediation = find_active_ad_manager(); }

void BannerAdz::on_enable() {
  if (Ads_Manager* manager = mediation.get(); manager && reachable()) manager->ShowSmallBanner();
}

void ShowMediumRectangle::bind(core::ClassBuilder<ShowMediumRectangle>&) {}

void ShowMediumRectangle::on_enable() {
  if (Ads_Manager* manager = Ads_Manager::instance.get(); manager && reachable()) manager->ShowMediumBanner();
}

// Needs no reachable() test, as HideMediumBanner tests the network itself.
void ShowMediumRectangle::on_disable() {
  if (Ads_Manager* manager = Ads_Manager::instance.get()) manager->HideMediumBanner();
}

void Show_InterstitialAd::bind(core::ClassBuilder<Show_InterstitialAd>& c) {
  c.field("mediation", &Show_InterstitialAd::mediation)
      .field("isFirst", &Show_InterstitialAd::isFirst)
      .field("isSecond", &Show_InterstitialAd::isSecond)
      .field("isThird", &Show_InterstitialAd::isThird);
}

void Show_InterstitialAd::on_create() { mediation = find_active_ad_manager(); }

void Show_InterstitialAd::on_enable() {
  Ads_Manager* manager = mediation.get();
  if (!manager) return;
  // The order of the tests ranks the flags: with isFirst and isThird both set, only FirstMenuAd is
  // called.
  if (isFirst) {
    manager->FirstMenuAd();
  } else if (isSecond) {
    manager->SecondMenuAd();
  } else if (isThird) {
    manager->ThirdMenuAd();
  } else {
    manager->ShowGenericInterstitial();
  }
}

void Show_Admob_InterstitialAd::bind(core::ClassBuilder<Show_Admob_InterstitialAd>& c) {
  c.field("mediation", &Show_Admob_InterstitialAd::mediation)
      .field("isAdmob", &Show_Admob_InterstitialAd::isAdmob);
}

void Show_Admob_InterstitialAd::on_create() { mediation = find_active_ad_manager(); }

void Show_Admob_InterstitialAd::on_enable() {
  Ads_Manager* manager = mediation.get();
  if (!manager || !reachable()) return;
  if (isAdmob) {
    manager->ShowAdmobInterstitial();
  } else {
    manager->ShowMaxInterstitial();
  }
}

void RewardedVideoAdz::bind(core::ClassBuilder<RewardedVideoAdz>& c) {
  c.method("ShowRewarded", &RewardedVideoAdz::ShowRewarded)
      .method("GiveReward", &RewardedVideoAdz::GiveReward);
}

void RewardedVideoAdz::ShowRewarded() {
  Ads_Manager* manager = Ads_Manager::instance.get();
  if (!manager || !reachable()) return;
  // GiveReward is handed over as the reward callback and is not called here, so asking for a video
  // grants nothing by itself.
  manager->ShowRewardedVideo(reward_to(*this, &RewardedVideoAdz::GiveReward));
}

void RewardedVideoAdz::GiveReward() { core::log_info("Give Your Reward Here"); }

}  // namespace sitework::game

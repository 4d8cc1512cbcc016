#pragma once

#include <string>
#include <vector>

#include "game/screen_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/scene_manager.hpp"

// The ad manager as the screens reach it, for tests: it keeps every request in order, and grants
// a rewarded video's reward at once when told to. Made among the objects that survive scene loads;
// destroying it takes the manager away again.
class FakeScreenAds : public sitework::core::Component, public sitework::game::ScreenAds {
 public:
  static FakeScreenAds& install() {
    auto& object = sitework::core::GameObject::create("FakeScreenAds");
    sitework::scene::dont_destroy_on_load(object);
    auto& ads = object.add_component<FakeScreenAds>();
    sitework::game::install_screen_ads(ads, ads);
    return ads;
  }

  void ShowMaxInterstitial() override { requests.push_back("ShowMaxInterstitial"); }
  void ShowRewardedVideo(sitework::game::RewardUserDelegate reward) override {
    requests.push_back("ShowRewardedVideo");
    if (grant_rewards && reward) reward();
  }
  void HideMediumBanner() override { requests.push_back("HideMediumBanner"); }
  void RemoveAllAds() override { requests.push_back("RemoveAllAds"); }
  bool IsRewardedAdReady() const override { return rewarded_ready; }

  int count(const std::string& request) const {
    int n = 0;
    for (const std::string& r : requests) n += r == request;
    return n;
  }

  std::vector<std::string> requests;
  bool grant_rewards = true;
  bool rewarded_ready = true;
};

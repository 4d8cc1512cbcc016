#pragma once

#include <functional>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace sitework::game {

// Run once when the network grants the reward of a rewarded video; never when no video is shown.
using RewardUserDelegate = std::function<void()>;

// A reward callback that runs `method` of `owner` only while the owner still exists: a video can
// end after the screen that asked for it has gone (a scene change under the ad), and the reward
// must then be dropped, not paid into a dead screen.
template <class T>
RewardUserDelegate reward_to(T& owner, void (T::*method)()) {
  return [ref = core::Ref<T>(&owner), method] {
    if (T* live = ref.get()) (live->*method)();
  };
}

// What the game's screens ask of the ad manager, under the manager's own names: an interstitial
// when a result dialog is called or a paused level is left, a rewarded video with its reward
// callback (level unlock, coins, the daily reward), and the road-clean mode's hiding of the
// banners and the medium rectangle. The ad layer installs its manager here; the screens keep their
// own tests of the network in front of every request, as they always have.
class ScreenAds {
 public:
  virtual ~ScreenAds() = default;
  virtual void ShowMaxInterstitial() = 0;
  virtual void ShowRewardedVideo(RewardUserDelegate _delegate) = 0;
  virtual void HideMediumBanner() = 0;
  virtual void RemoveAllAds() = 0;
  // The manager's own readiness test: a second-network rewarded video is held and can be shown. It
  // says nothing of the mediation SDK, whose video ShowRewardedVideo tries first.
  virtual bool IsRewardedAdReady() const = 0;
};

// The ad manager of the current engine, or null while there is none: the screens' test that the
// manager exists. A manager counts as gone once the component that installed it is destroyed.
ScreenAds* screen_ads();
// Makes `ads`, which lives as long as `owner`, the manager the screens of this engine reach.
void install_screen_ads(core::Component& owner, ScreenAds& ads);

}  // namespace sitework::game

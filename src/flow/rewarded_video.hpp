#pragma once

#include <functional>

#include "platform/core/engine.hpp"

namespace sitework::game {

// A callback without arguments or result, handed over with a rewarded-video request and run once
// when the ad network grants the reward; never run when no video can be shown.
using RewardUserDelegate = std::function<void()>;

// Where the level list reaches the ad manager's rewarded videos until the ad layer exists: the ad
// manager counts as absent and nothing is shown, so the reward never comes. The ad layer (or a test)
// installs what shows the video; the callers keep their own tests of the manager and the network.
class RewardedVideo : public core::Service {
 public:
  using Show = std::function<void(RewardUserDelegate)>;

  explicit RewardedVideo(core::Engine&) {}
  static RewardedVideo& current() { return core::Engine::current().service<RewardedVideo>(); }

  // Stands for `Ads_Manager.instance` existing.
  bool ad_manager_present() const { return static_cast<bool>(show_); }
  // Stands for `Ads_Manager.instance.ShowRewardedVideo(reward)`.
  void ShowRewardedVideo(RewardUserDelegate reward) const {
    if (show_) show_(std::move(reward));
  }
  // An empty show takes the ad manager away again.
  void install(Show show) { show_ = std::move(show); }

 private:
  Show show_;
};

}  // namespace sitework::game

#pragma once

#include <functional>

#include "platform/core/engine.hpp"

namespace sitework::game {

// The persistent ad manager as the game's screens reach it: `Ads_Manager::instance`, unless a test
// has put stand-ins here. Interstitials are not served yet, so without a stand-in the request does
// nothing. Callers keep their own tests in front of every request (the manager exists, the network
// is reachable), as the screens have always done.
class AdRequests : public core::Service {
 public:
  explicit AdRequests(core::Engine&) {}

  std::function<bool()> manager_exists;
  std::function<void()> show_max_interstitial;
};

// Ads_Manager.instance exists.
bool ads_manager_exists();
// Ads_Manager.instance.ShowMaxInterstitial().
void ads_show_max_interstitial();

}  // namespace sitework::game

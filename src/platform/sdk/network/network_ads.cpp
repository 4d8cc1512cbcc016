/*
 * Forwards what the game does with an ad to the network that made it. Each call first locks the
 * weak link; once the network is gone, shows, loads and moves do nothing and raise no event.
 */
#include "platform/sdk/network/network_ads.hpp"

#include "platform/sdk/network/ad_network_sdk.hpp"

namespace sitework::sdk {

void NetworkAd::destroy() {
  if (auto network = link()) {
    network->sdk.destroy_ad(*this);
  } else {
    // Still marked without a network, so is_destroyed and can_show answer correctly.
    destroyed_ = true;
  }
}

void FullScreenAd::begin_show(std::function<void(const NetworkReward&)> on_reward) {
  if (auto network = link()) network->sdk.show_full_screen(*this, std::move(on_reward));
}

void BannerView::load_ad(const AdRequest&) {
  if (auto network = link()) network->sdk.load_banner(*this);
}

void BannerView::show() {
  if (auto network = link()) network->sdk.show_banner(*this);
}

void BannerView::hide() {
  if (auto network = link()) network->sdk.hide_banner(*this);
}

void BannerView::set_position(AdPosition position) {
  if (auto network = link()) network->sdk.move_banner(*this, position);
}

}  // namespace sitework::sdk

#pragma once

#include "ads/ads_manager.hpp"

namespace sitework::roadclean::ad_requests {

// What the mode asks of the ad layer when it starts: hide every banner, then the medium rectangle.
inline bool ad_manager_exists() { return static_cast<bool>(game::Ads_Manager::instance); }
inline void remove_all_ads() { game::Ads_Manager::instance->RemoveAllAds(); }
inline void hide_medium_banner() { game::Ads_Manager::instance->HideMediumBanner(); }

}  // namespace sitework::roadclean::ad_requests

#pragma once

namespace sitework::roadclean::ad_requests {

// What the mode asks of the ad layer when it starts: hide every banner, then the medium rectangle.
// The ad layer is not part of the game yet, so there is never an ad manager to ask and both
// requests are skipped by the guard that calls them; the ad layer replaces these three.
inline bool ad_manager_exists() { return false; }
inline void remove_all_ads() {}
inline void hide_medium_banner() {}

}  // namespace sitework::roadclean::ad_requests

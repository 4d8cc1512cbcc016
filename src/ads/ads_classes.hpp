#pragma once

namespace sitework::game {

// Registers the classes of the ad layer: the ad manager, the remote configuration and the first
// scene's consent panel and splash.
void register_ads_classes();

}  // namespace sitework::game

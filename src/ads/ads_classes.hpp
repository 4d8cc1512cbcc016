#pragma once

namespace sitework::game {

// Registers the classes of the ad layer: the ad manager, its identifier records and the remote
// configuration.
void register_ads_classes();

}  // namespace sitework::game

#pragma once

#include <string>

namespace sitework::game {

// The game's own details page in the platform's app store, from the application identifier and
// the device's store address scheme: "market://details?id=com.example.game".
std::string game_store_page();
// The maker's page in the same store, listing its other games: "market://dev?id=<developer>".
std::string developer_store_page();

}  // namespace sitework::game

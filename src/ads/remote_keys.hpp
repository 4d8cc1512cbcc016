#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ads/remote_switches.hpp"
#include "platform/sdk/remote_config/runtime_config.hpp"

namespace sitework::game {

// One value read from the remote configuration into the field of the same name.
struct RemoteKey {
  using BoolField = bool RemoteSwitches::*;
  using FloatField = float RemoteSwitches::*;
  using LinkField = std::string RemoteSwitches::*;

  std::string_view key;
  std::variant<BoolField, FloatField, LinkField> field;
};

// The 40 keys, in the order they are read: 37 switches, "InGameADTime", then the two links.
std::span<const RemoteKey> remote_keys();

// Reads every key of the table into `into`. A missing switch turns off and a missing float is 0,
// whatever was held before. A link is taken only when it is usable (see below); a missing, empty
// or unusable one keeps the link that is held, so the built-in links stay until a good one comes.
void read_remote_keys(const sdk::RuntimeConfig& config, RemoteSwitches& into);

// An address the game may open from a configured link: https, or the device's store scheme.
bool usable_link(std::string_view url);

}  // namespace sitework::game

#pragma once

#include <optional>
#include <span>

#include "platform/core/field_types.hpp"
#include "platform/sdk/network/network_types.hpp"

namespace sitework::game {

// Whether the second ad network may load and show anything on this device.
enum class AdType { NoAds, Ads };

// Load state of one second-network placement.
enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };

// Size and position chosen in the editor for a second-network small banner.
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// Content may name the values ("Bottom") as well as number them.
std::span<const core::EnumName> enum_names(AdType);
std::span<const core::EnumName> enum_names(AdLoadingStatus);
std::span<const core::EnumName> enum_names(BannerSize);
std::span<const core::EnumName> enum_names(BannerPos);

// The second network's position of the same name; none for a value outside the six, which leaves
// the current position as it is.
std::optional<sdk::AdPosition> network_position(BannerPos pos);
// The second network's ad size; none for a value outside the four, which leaves the size unset.
// Adaptive is the anchored adaptive banner at full width for the screen's current orientation.
std::optional<sdk::AdSize> network_size(BannerSize size);

}  // namespace sitework::game

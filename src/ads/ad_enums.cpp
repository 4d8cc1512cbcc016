/*
 * Ties the ad enums to names and to the second network's own types. The name tables pair the text
 * content may use with the enumerators' numbers, and the enum_names overloads are picked by
 * argument type alone, the value being ignored. The two conversion functions answer nullopt for a
 * number outside their enum, so callers can keep what they had.
 */
#include "ads/ad_enums.hpp"

#include <array>

#include "platform/app/application.hpp"

namespace sitework::game {

namespace {
constexpr core::EnumName kAdTypes[] = {{"NoAds", 0}, {"Ads", 1}};
constexpr core::EnumName kLoadingStatuses[] = {
    {"NotLoaded", 0}, {"Loading", 1}, {"Loaded", 2}, {"NoInventory", 3}};
constexpr core::EnumName kBannerSizes[] = {{"Small", 0}, {"Smart", 1}, {"LeaderBoard", 2}, {"Adaptive", 3}};
constexpr core::EnumName kBannerPositions[] = {{"Top", 0},    {"TopLeft", 1},    {"TopRight", 2},
                                               {"Bottom", 3}, {"BottomLeft", 4}, {"BottomRight", 5}};

// Indexed by BannerPos, so the order must follow that enum: BottomLeft is 4 and picks the fifth
// entry.
constexpr std::array kNetworkPositions = {sdk::AdPosition::Top,        sdk::AdPosition::TopLeft,
                                          sdk::AdPosition::TopRight,   sdk::AdPosition::Bottom,
                                          sdk::AdPosition::BottomLeft, sdk::AdPosition::BottomRight};

sdk::ScreenOrientation screen_orientation() {
  const app::Orientation o = app::application().orientation();
  const bool portrait = o == app::Orientation::Portrait || o == app::Orientation::PortraitUpsideDown;
  return portrait ? sdk::ScreenOrientation::Portrait : sdk::ScreenOrientation::Landscape;
}
}  // namespace

std::span<const core::EnumName> enum_names(AdType) { return kAdTypes; }
std::span<const core::EnumName> enum_names(AdLoadingStatus) { return kLoadingStatuses; }
std::span<const core::EnumName> enum_names(BannerSize) { return kBannerSizes; }
std::span<const core::EnumName> enum_names(BannerPos) { return kBannerPositions; }

std::optional<sdk::AdPosition> network_position(BannerPos pos) {
  // A negative number turns into a huge index here, so the single upper-bound test refuses it too.
  const auto index = static_cast<std::size_t>(pos);
  if (index >= kNetworkPositions.size()) return std::nullopt;
  return kNetworkPositions[index];
}

std::optional<sdk::AdSize> network_size(BannerSize size) {
  switch (size) {
    case BannerSize::Small: return sdk::AdSize::banner();
    case BannerSize::Smart: return sdk::AdSize::smart_banner();
    case BannerSize::LeaderBoard: return sdk::AdSize::leaderboard();
    // The orientation is read at the call, so a size kept from before a rotation still fits the
    // old one.
    case BannerSize::Adaptive: return sdk::AdSize::anchored_adaptive_full_width(screen_orientation());
  }
  return std::nullopt;
}

}  // namespace sitework::game

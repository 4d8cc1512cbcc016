#include "platform/sdk/sdk_settings.hpp"

#include <array>
#include <utility>

namespace sitework::sdk {

namespace {
constexpr std::array<std::pair<std::string_view, AdProfile>, 3> kProfiles = {{
    {"fill", AdProfile::Fill},
    {"nofill", AdProfile::NoFill},
    {"flaky", AdProfile::Flaky},
}};
}  // namespace

std::optional<AdProfile> parse_ad_profile(std::string_view name) {
  for (const auto& [text, profile] : kProfiles)
    if (text == name) return profile;
  return std::nullopt;
}

std::string_view ad_profile_name(AdProfile profile) {
  for (const auto& [text, value] : kProfiles)
    if (value == profile) return text;
  return "fill";
}

}  // namespace sitework::sdk

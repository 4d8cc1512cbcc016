/*
 * Translates ad and consent profiles to and from their option names. Both directions search the
 * same table, so the names accepted and the names given back cannot drift apart.
 */
#include "platform/sdk/sdk_settings.hpp"

#include <array>
#include <utility>

namespace sitework::sdk {

namespace {
// A new profile needs a row here and a larger array size; without a row its name is not parsed.
constexpr std::array<std::pair<std::string_view, AdProfile>, 3> kProfiles = {{
    {"fill", AdProfile::Fill},
    {"nofill", AdProfile::NoFill},
    {"flaky", AdProfile::Flaky},
}};
constexpr std::array<std::pair<std::string_view, ConsentProfile>, 5> kConsentProfiles = {{
    {"notrequired", ConsentProfile::NotRequired},
    {"required", ConsentProfile::Required},
    {"noform", ConsentProfile::NoForm},
    {"error", ConsentProfile::Error},
    {"noanswer", ConsentProfile::NoAnswer},
}};

// The match is exact and case-sensitive: "flaky" is found, "Flaky" gives nullopt.
template <class Table>
auto find_value(const Table& table, std::string_view name) -> std::optional<decltype(table[0].second)> {
  for (const auto& [text, value] : table)
    if (text == name) return value;
  return std::nullopt;
}

template <class Table, class Value>
std::string_view find_name(const Table& table, Value value) {
  for (const auto& [text, entry] : table)
    if (entry == value) return text;
  // A value without a row gets the first row's name, "fill" or "notrequired".
  return table[0].first;
}
}  // namespace

std::optional<AdProfile> parse_ad_profile(std::string_view name) { return find_value(kProfiles, name); }
std::string_view ad_profile_name(AdProfile profile) { return find_name(kProfiles, profile); }

std::optional<ConsentProfile> parse_consent_profile(std::string_view name) {
  return find_value(kConsentProfiles, name);
}
std::string_view consent_profile_name(ConsentProfile profile) { return find_name(kConsentProfiles, profile); }

}  // namespace sitework::sdk

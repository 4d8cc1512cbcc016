/*
 * Pairs each configuration key with a pointer to the RemoteSwitches field it fills, and copies the
 * values across. Reading walks the table in row order and lets the field's type choose how the
 * value is fetched and what a missing one becomes. Links pass a further check before they replace
 * the one held.
 */
#include "ads/remote_keys.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/app/application.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {

namespace {

using R = RemoteSwitches;

// The size is spelled out, so it has to change with the rows: an extra row does not compile, while
// a missing one leaves an entry with an empty key and a null field pointer.
constexpr std::array<RemoteKey, 40> kRemoteKeys = {{
    {"AdmobBanner", &R::AdmobBanner},
    {"AdmobMediumBanner", &R::AdmobMediumBanner},
    {"AdmobIntertital", &R::AdmobIntertital},
    {"AdmobRewarded", &R::AdmobRewarded},
    {"AdmobAppOpen", &R::AdmobAppOpen},
    {"AdBanner", &R::AdBanner},
    {"AdBannerAdaptive", &R::AdBannerAdaptive},
    {"AdBanner2", &R::AdBanner2},
    {"AdMrec", &R::AdMrec},
    {"AdInter", &R::AdInter},
    {"AdAppopen", &R::AdAppopen},
    {"FirstAppOpen", &R::FirstAppOpen},
    {"InGameAppOpen", &R::InGameAppOpen},
    {"AdAppopen2", &R::AdAppopen2},
    {"FirstAppOpen2", &R::FirstAppOpen2},
    {"InGameAppOpen2", &R::InGameAppOpen2},
    {"InGameAppOpen3", &R::InGameAppOpen3},
    {"FirstAppOpen3", &R::FirstAppOpen3},
    {"AdAppopen3", &R::AdAppopen3},
    {"InterMaxCloseAppOpen", &R::InterMaxCloseAppOpen},
    {"InterAdmobCloseAppOpen", &R::InterAdmobCloseAppOpen},
    {"IsShowFirstIntertital", &R::IsShowFirstIntertital},
    {"AdmobIntertitalFirst", &R::AdmobIntertitalFirst},
    {"IsShowSecondIntertital", &R::IsShowSecondIntertital},
    {"AdmobIntertitalSecond", &R::AdmobIntertitalSecond},
    {"IsShowThirdIntertital", &R::IsShowThirdIntertital},
    {"AdmobIntertitalThird", &R::AdmobIntertitalThird},
    {"IsShowFourthIntertital", &R::IsShowFourthIntertital},
    {"AdmobIntertitalFourth", &R::AdmobIntertitalFourth},
    {"AdmobTimerInterstitial", &R::AdmobTimerInterstitial},
    {"Force_update", &R::Force_update},
    {"ShowPrice", &R::ShowPrice},
    {"InterMaxMissAdmob", &R::InterMaxMissAdmob},
    {"InterAdmobMissMax", &R::InterAdmobMissMax},
    {"RewardedMaxMissAdmob", &R::RewardedMaxMissAdmob},
    {"RewardedAdmobMissMax", &R::RewardedAdmobMissMax},
    {"FirstMaxAdBeforeGP", &R::FirstMaxAdBeforeGP},
    {"InGameADTime", &R::InGameADTime},
    {"privacyPolicy", &R::privacyPolicy},
    {"moreGames", &R::moreGames},
}};

bool starts_with_scheme(std::string_view url, std::string_view scheme) {
  if (scheme.empty() || url.size() <= scheme.size() + 3) return false;
  const bool same = std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
    // The casts matter because std::tolower is undefined for negative char values.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return same && url.substr(scheme.size(), 3) == "://";
}

struct ReadInto {
  const sdk::RuntimeConfig& config;
  RemoteSwitches& into;
  std::string_view key;

  void operator()(RemoteKey::BoolField f) const { into.*f = config.get_bool(key, false); }
  void operator()(RemoteKey::FloatField f) const { into.*f = config.get_float(key, 0.0f); }
  // An unusable link leaves the field untouched, and only a non-empty one is logged, so a missing
  // key stays quiet.
  void operator()(RemoteKey::LinkField f) const {
    std::string link = config.get_string(key, "");
    if (usable_link(link)) {
      into.*f = std::move(link);
    } else if (!link.empty()) {
      core::log_warning(core::format(
          "Remote configuration: \"{0}\" is not an https or store address; the built-in link is kept.", key));
    }
  }
};

}  // namespace

std::span<const RemoteKey> remote_keys() { return kRemoteKeys; }

void read_remote_keys(const sdk::RuntimeConfig& config, RemoteSwitches& into) {
  for (const RemoteKey& row : kRemoteKeys) std::visit(ReadInto{config, into, row.key}, row.field);
}

bool usable_link(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
      }))
    return false;
  // The store scheme comes from the application settings; while it is empty, only https passes.
  return starts_with_scheme(url, "https") ||
         starts_with_scheme(url, app::application().settings().store_scheme);
}

}  // namespace sitework::game

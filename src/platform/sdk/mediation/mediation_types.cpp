/*
 * Turns error codes and ad formats into fixed text by searching two small constant tables. The
 * views handed out refer to string literals, so they stay valid for the whole run.
 */
#include "platform/sdk/mediation/mediation_types.hpp"

#include <array>
#include <utility>

namespace sitework::sdk {

namespace {
struct ErrorText {
  MediationErrorCode code;
  std::string_view name;
  std::string_view message;
};
// Unspecified has to stay first, because error_text falls back to entry 0. The size must follow
// the number of rows: too large a size would add blank entries with code 0.
constexpr std::array<ErrorText, 10> kErrors = {{
    {MediationErrorCode::Unspecified, "Unspecified", "The ad failed for an unknown reason."},
    {MediationErrorCode::NoFill, "NoFill", "No ad is available for this unit right now."},
    {MediationErrorCode::AdLoadFailed, "AdLoadFailed", "The ad failed to load."},
    {MediationErrorCode::NetworkError, "NetworkError", "The ad request failed on the network."},
    {MediationErrorCode::NetworkTimeout, "NetworkTimeout", "The ad request timed out."},
    {MediationErrorCode::NoNetwork, "NoNetwork", "The internet is not reachable."},
    {MediationErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing",
     "Another full-screen ad is already on screen."},
    {MediationErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady", "The ad is not ready to be shown."},
    {MediationErrorCode::AdDisplayFailed, "AdDisplayFailed", "The ad failed to display."},
    {MediationErrorCode::SdkNotInitialized, "SdkNotInitialized", "The SDK has not finished initialising."},
}};

// A code without a row, such as -7, gets the name and message of Unspecified, so callers need no
// check for a missing entry.
const ErrorText& error_text(MediationErrorCode code) {
  for (const auto& entry : kErrors)
    if (entry.code == code) return entry;
  return kErrors[0];
}

constexpr std::array<std::pair<MediationAdFormat, std::string_view>, 5> kFormatLabels = {{
    {MediationAdFormat::Banner, "BANNER"},
    {MediationAdFormat::MRec, "MREC"},
    {MediationAdFormat::Interstitial, "INTER"},
    {MediationAdFormat::Rewarded, "REWARDED"},
    {MediationAdFormat::AppOpen, "APPOPEN"},
}};
}  // namespace

std::string_view error_code_name(MediationErrorCode code) { return error_text(code).name; }
std::string_view error_code_message(MediationErrorCode code) { return error_text(code).message; }

std::string_view ad_format_label(MediationAdFormat format) {
  for (const auto& [value, label] : kFormatLabels)
    if (value == format) return label;
  // Reached just for a value outside the table, since each enumerator has a row; a new format
  // needs one too, or it would be labelled as a banner.
  return "BANNER";
}

}  // namespace sitework::sdk

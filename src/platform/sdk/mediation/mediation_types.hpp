#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.hpp"

namespace sitework::sdk {

// Error codes of the mediation SDK. Game code prints them by name.
enum class MediationErrorCode : int {
  Unspecified = -1,
  NoFill = 204,
  AdLoadFailed = -5001,
  NetworkError = -1000,
  NetworkTimeout = -1001,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
  AdDisplayFailed = -4200,
  SdkNotInitialized = -5601,
};

std::string_view error_code_name(MediationErrorCode code);
// The message that comes with the code in error information.
std::string_view error_code_message(MediationErrorCode code);

enum class MediationAdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

// The format as the SDK labels it in ad information ("BANNER", "MREC", "INTER", "REWARDED", "APPOPEN").
std::string_view ad_format_label(MediationAdFormat format);

// What the SDK tells about one ad; the revenue-paid event carries it as the impression data.
struct AdInfo {
  std::string ad_unit_identifier;
  std::string ad_format;
  std::string network_name;
  std::string placement;
  double revenue = 0.0;  // in US dollars, as the network reports it
};

struct ErrorInfo {
  MediationErrorCode code = MediationErrorCode::Unspecified;
  std::string message;
};

struct MediationReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool is_successfully_initialized = true;
};

// Where a banner or medium rectangle sits on the screen.
enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// One set per ad kind; every unit of that kind raises the same events, with its unit identifier as
// the first argument.
struct MediationAdEvents {
  core::Event<const std::string&, const AdInfo&> loaded;
  core::Event<const std::string&, const ErrorInfo&> load_failed;
  core::Event<const std::string&, const AdInfo&> displayed;
  core::Event<const std::string&, const ErrorInfo&, const AdInfo&> display_failed;
  core::Event<const std::string&, const AdInfo&> hidden;
  core::Event<const std::string&, const AdInfo&> clicked;
  core::Event<const std::string&, const AdInfo&> revenue_paid;
};

struct MediationRewardedEvents : MediationAdEvents {
  core::Event<const std::string&, const MediationReward&, const AdInfo&> reward_received;
};

}  // namespace sitework::sdk

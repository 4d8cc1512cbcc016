/*
 * Pairs error codes with their messages, builds error values from them, and looks up adapter
 * states by name.
 */
#include "platform/sdk/network/network_types.hpp"

#include <array>

namespace sitework::sdk {

namespace {
// The first entry doubles as the fallback of network_error_message, so InternalError has to stay
// in front.
constexpr std::array<std::pair<NetworkErrorCode, std::string_view>, 8> kMessages = {{
    {NetworkErrorCode::InternalError, "Internal error."},
    {NetworkErrorCode::InvalidRequest, "Invalid request."},
    {NetworkErrorCode::NetworkError, "Network error: the internet is not reachable."},
    {NetworkErrorCode::NoFill, "No fill."},
    {NetworkErrorCode::NotInitialized, "The network has not finished initialising."},
    {NetworkErrorCode::AlreadyShown, "The ad has already been shown."},
    {NetworkErrorCode::AnotherAdShowing, "Another full-screen ad is already on screen."},
    {NetworkErrorCode::NotReady, "The ad is not ready to be shown."},
}};
}  // namespace

std::string_view network_error_message(NetworkErrorCode code) {
  for (const auto& [value, message] : kMessages)
    if (value == code) return message;
  // A code outside the table gets the fallback text, while the error built from it keeps its own
  // number: 7 gives code 7 with "Internal error."
  return kMessages[0].second;
}

AdError AdError::of(NetworkErrorCode code) {
  AdError error;
  error.code = static_cast<int>(code);
  error.message = std::string(network_error_message(code));
  return error;
}

LoadAdError LoadAdError::of(NetworkErrorCode code) {
  LoadAdError error;
  error.code = static_cast<int>(code);
  error.message = std::string(network_error_message(code));
  return error;
}

// Names are compared exactly and the first match wins. The pointer leads into this object's own
// list, so it must not outlive the status.
const AdapterStatus* InitializationStatus::find(std::string_view class_name) const {
  for (const auto& [name, status] : adapters_)
    if (name == class_name) return &status;
  return nullptr;
}

}  // namespace sitework::sdk

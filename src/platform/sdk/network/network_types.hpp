#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sitework::sdk {

// Error codes of the second ad network; its errors carry a message that game code prints.
enum class NetworkErrorCode : int {
  InternalError = 0,
  InvalidRequest = 1,
  NetworkError = 2,
  NoFill = 3,
  NotInitialized = 4,
  AlreadyShown = 10,
  AnotherAdShowing = 11,
  NotReady = 12,
};

std::string_view network_error_message(NetworkErrorCode code);

struct AdError {
  int code = 0;
  std::string domain = "sitework.network";
  std::string message;
  static AdError of(NetworkErrorCode code);
};

struct LoadAdError : AdError {
  static LoadAdError of(NetworkErrorCode code);
};

// A request for an ad; the game sends them empty.
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

enum class ScreenOrientation { Portrait, Landscape };

// The size of a banner view. Full-width sizes take the screen's width when they are laid out.
struct AdSize {
  enum class Kind { Banner, SmartBanner, Leaderboard, MediumRectangle, AnchoredAdaptive };
  static constexpr int kFullWidth = -1;

  Kind kind = Kind::Banner;
  int width = 320;
  int height = 50;
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  static AdSize banner() { return {Kind::Banner, 320, 50}; }
  static AdSize smart_banner() { return {Kind::SmartBanner, kFullWidth, 50}; }
  static AdSize leaderboard() { return {Kind::Leaderboard, 728, 90}; }
  static AdSize medium_rectangle() { return {Kind::MediumRectangle, 300, 250}; }
  static AdSize anchored_adaptive_full_width(ScreenOrientation orientation) {
    return {Kind::AnchoredAdaptive, kFullWidth, 50, orientation};
  }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What an impression earned, as the network reports it: an integer in millionths of the currency.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  std::string currency_code = "USD";
  std::int64_t value = 0;
  Precision precision = Precision::Estimated;
};

struct NetworkReward {
  std::string type;
  double amount = 0.0;
};

// State of one adapter after the network has started.
struct AdapterStatus {
  enum class State { NotReady, Ready };
  State state = State::Ready;
  std::string description;
  int latency_ms = 0;
};

// Adapter class name to status, in the order the network lists its adapters.
class InitializationStatus {
 public:
  InitializationStatus() = default;
  explicit InitializationStatus(std::vector<std::pair<std::string, AdapterStatus>> adapters)
      : adapters_(std::move(adapters)) {}

  const std::vector<std::pair<std::string, AdapterStatus>>& adapter_status_map() const { return adapters_; }
  const AdapterStatus* find(std::string_view class_name) const;

 private:
  std::vector<std::pair<std::string, AdapterStatus>> adapters_;
};

}  // namespace sitework::sdk

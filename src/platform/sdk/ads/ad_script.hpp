#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/sdk/frame_schedule.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

// How one load request of an ad stand-in ends.
struct LoadOutcome {
  enum class Kind {
    Fill,     // an ad is ready
    Fail,     // fails with the SDK's error code
    Empty,    // neither an ad nor an error (the second network can answer so)
    Pending,  // stays in flight until a test releases it
  };
  Kind kind = Kind::Fill;
  int error_code = 0;

  static LoadOutcome fill() { return {Kind::Fill, 0}; }
  template <class Code>
  static LoadOutcome fail(Code code) {
    return {Kind::Fail, static_cast<int>(code)};
  }
  static LoadOutcome empty() { return {Kind::Empty, 0}; }
  static LoadOutcome pending() { return {Kind::Pending, 0}; }
  friend bool operator==(const LoadOutcome&, const LoadOutcome&) = default;
};

// What the user does with a full-screen ad once it is on screen.
enum class ShowAction {
  Watch,       // watches to the end (a rewarded ad pays), then closes it
  CloseEarly,  // closes it before the end: no reward
  Click,       // clicks through, comes back, watches to the end
  // Never reaches the screen: the SDK reports that it failed to display, and the ad is used up.
  FailToDisplay,
};

// The SDK's own codes for the loads it answers: those the profile, not a script, decides, and those
// refused before either is asked.
struct ProfileCodes {
  int no_fill = 0;
  int network_error = 0;
  int not_initialized = 0;
  int no_network = 0;
};

// Scripts of one ad SDK stand-in, per unit: how each load ends, what the user does on each show,
// the revenue of each filled ad. A unit with nothing (left) in its script follows the host's
// profile. Shared by both ad SDKs; each has its own.
class AdControl {
 public:
  AdControl(const SdkSettings& settings, ProfileCodes codes, std::uint64_t salt);

  // Appended to what the unit still has.
  void script_loads(const std::string& unit, std::vector<LoadOutcome> outcomes);
  void script_shows(const std::string& unit, std::vector<ShowAction> actions);
  void script_revenue(const std::string& unit, std::vector<double> revenues);
  void set_default_revenue(double revenue) { default_revenue_ = revenue; }

  // Frame steps from a load request to its answer, and from a show to the ad's close.
  void set_load_frames(int frames) { load_frames_ = frames < 1 ? 1 : frames; }
  int load_frames() const { return load_frames_; }
  void set_show_frames(int frames) { show_frames_ = frames < 1 ? 1 : frames; }
  int show_frames() const { return show_frames_; }

  // Loads of the unit held back by a pending outcome; release answers the oldest of them.
  std::size_t pending_loads(const std::string& unit) const;
  bool release(const std::string& unit, LoadOutcome outcome = LoadOutcome::fill());

  void clear();

  // For the SDKs. A load before the SDK is initialised, or without internet, fails without using up
  // the unit's script; any other is decided by the script or the profile. Either way `finish` gets
  // the outcome `load_frames()` steps later, a pending one once `release` has answered it.
  void begin_load(const std::string& unit, bool initialized, FrameSchedule& schedule,
                  std::function<void(LoadOutcome)> finish);
  ShowAction take_show(const std::string& unit);
  double take_revenue(const std::string& unit);

 private:
  double draw();
  LoadOutcome take_load(const std::string& unit);
  void park(const std::string& unit, std::function<void(LoadOutcome)> resume);
  void answer_load(const std::string& unit, LoadOutcome outcome, FrameSchedule& schedule,
                   std::function<void(LoadOutcome)> finish);

  const SdkSettings& settings_;
  ProfileCodes codes_;
  std::uint64_t salt_;
  std::optional<core::RandomSource> random_;
  std::uint64_t seeded_with_ = 0;
  std::map<std::string, std::deque<LoadOutcome>> loads_;
  std::map<std::string, std::deque<ShowAction>> shows_;
  std::map<std::string, std::deque<double>> revenues_;
  std::map<std::string, std::deque<std::function<void(LoadOutcome)>>> parked_;
  double default_revenue_ = 0.001;
  int load_frames_ = 1;
  int show_frames_ = 1;
};

}  // namespace sitework::sdk

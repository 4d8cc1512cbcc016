#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.hpp"
#include "platform/core/engine.hpp"

namespace sitework::app {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The sleep time-out value that keeps the screen on.
inline constexpr int kNeverSleep = -1;

// Facts about the device and the application that the host sets (with test overrides): the
// identifier, reachability, memory, screen and clocks. The clocks start at a fixed moment and move
// with real frame time, so runs are repeatable.
struct DeviceSettings {
  std::string identifier = "com.sitework.construction";
  std::string store_scheme = "market";
  Reachability reachability = Reachability::ViaLocalAreaNetwork;
  int system_memory_mb = 4096;
  int screen_width = 1920;
  int screen_height = 1080;
  core::DateTime start_utc{2026, 1, 1, 9, 0, 0, 0, core::DateTimeKind::Utc};
  int utc_offset_minutes = 0;
  // The maker's page in the app store, listing its other games: "<scheme>://dev?id=<developer_id>".
  std::string developer_id = "sitework.games";

  // The clocks read `start` when the run begins: its moment, and its UTC offset as the device's
  // (none for a UTC or unspecified time).
  void set_clock_start(const core::DateTime& start);
};

// A clock start as the host and tests write it, in ISO 8601: "2026-03-01T09:00:00+01:00" (local
// time with its offset), "2026-03-01T08:00:00Z" or without an offset (UTC); the seconds may carry up
// to seven fraction digits; years 1900 to 9000. Empty for anything else.
std::optional<core::DateTime> parse_clock_start(std::string_view text);

class Application : public core::Service {
 public:
  explicit Application(core::Engine& engine) : engine_(engine) {}

  DeviceSettings& settings() { return settings_; }
  const DeviceSettings& settings() const { return settings_; }
  bool internet_reachable() const { return settings_.reachability != Reachability::NotReachable; }

  // Opens an address: http, https and the store's own scheme only; anything else is refused with
  // a log line. Every opened address is kept, in order.
  bool open_url(std::string_view url);
  const std::vector<std::string>& opened_urls() const { return opened_; }

  void quit();
  bool quit_requested() const { return quit_; }

  Orientation orientation() const { return orientation_; }
  void set_orientation(Orientation o) { orientation_ = o; }
  int sleep_timeout() const { return sleep_timeout_; }
  void set_sleep_timeout(int t) { sleep_timeout_ = t; }

  core::DateTime local_now() const;
  core::DateTime utc_now() const;

  // The platform tells the game it lost or regained focus, or was paused or resumed.
  void send_focus(bool focused) { engine_.send_application_focus(focused); }
  void send_pause(bool paused) { engine_.send_application_pause(paused); }

 private:
  core::Engine& engine_;
  DeviceSettings settings_;
  std::vector<std::string> opened_;
  Orientation orientation_ = Orientation::LandscapeLeft;
  int sleep_timeout_ = 0;
  bool quit_ = false;
};

Application& application();

}  // namespace sitework::app

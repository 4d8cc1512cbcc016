#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine.hpp"

namespace sitework::sdk {

// How the ad stand-ins answer a load or a show that no test has scripted.
enum class AdProfile {
  Fill,    // every load fills, every video is watched to the end
  NoFill,  // every load fails for want of inventory
  Flaky,   // a seeded mix of fills, no-fills and network errors; some videos are closed early
};

std::optional<AdProfile> parse_ad_profile(std::string_view name);  // "fill", "nofill", "flaky"
std::string_view ad_profile_name(AdProfile profile);

// How the consent library answers where no test has scripted it.
enum class ConsentProfile {
  NotRequired,  // the device is outside any region that needs consent
  Required,     // consent is needed and the library has a form for it
  NoForm,       // consent is needed, but the library has no form to show
  Error,        // every call of the library fails with an error
  NoAnswer,     // the library never answers
};

// "notrequired", "required", "noform", "error", "noanswer"
std::optional<ConsentProfile> parse_consent_profile(std::string_view name);
std::string_view consent_profile_name(ConsentProfile profile);

// What the host decides for the SDK layer: where files go, where the configuration comes from,
// whether there is a network, how the ad stand-ins answer. Read by every SDK at the moment of each
// decision, so setting a value between frames takes effect from the next call.
class SdkSettings : public core::Service {
 public:
  explicit SdkSettings(core::Engine&) {}

  void set_data_dir(std::filesystem::path dir) { data_dir_ = std::move(dir); }
  const std::filesystem::path& data_dir() const { return data_dir_; }

  // Empty: no remote configuration; fetches answer with defaults at once.
  void set_remote_config_url(std::string url) { remote_config_url_ = std::move(url); }
  const std::string& remote_config_url() const { return remote_config_url_; }
  void set_remote_config_timeout(std::chrono::milliseconds timeout) { remote_config_timeout_ = timeout; }
  std::chrono::milliseconds remote_config_timeout() const { return remote_config_timeout_; }

  // How long a network request (a web request, a configuration fetch) takes in game time: its
  // answer lands in the first frame once this much unscaled time has passed since it was asked.
  void set_request_latency(std::chrono::microseconds latency) { request_latency_ = latency; }
  std::int64_t request_latency_us() const { return request_latency_.count(); }

  void set_offline(bool offline) { offline_ = offline; }
  bool offline() const { return offline_; }

  // Until the application layer owns reachability, it is asked through this hook; without one the
  // internet is reachable unless the host runs offline.
  void set_reachability(std::function<bool()> reachable) { reachability_ = std::move(reachable); }
  bool internet_reachable() const { return reachability_ ? reachability_() : !offline_; }

  void set_ad_profile(AdProfile profile, std::uint64_t seed) {
    ad_profile_ = profile;
    ad_seed_ = seed;
  }
  AdProfile ad_profile() const { return ad_profile_; }
  std::uint64_t ad_seed() const { return ad_seed_; }

  void set_consent_profile(ConsentProfile profile) { consent_profile_ = profile; }
  ConsentProfile consent_profile() const { return consent_profile_; }

  // Where the internet probe asks (http or https); empty: there is no probe address, and a probe
  // finds no internet without asking anyone.
  void set_probe_url(std::string url) { probe_url_ = std::move(url); }
  const std::string& probe_url() const { return probe_url_; }

  // Full-screen ads and banner clicks take the application's focus away and give it back, as an ad
  // shown over the game does on a phone.
  void set_full_screen_ads_take_focus(bool take) { ads_take_focus_ = take; }
  bool full_screen_ads_take_focus() const { return ads_take_focus_; }

  void set_debug_aids(bool on) { debug_aids_ = on; }
  bool debug_aids() const { return debug_aids_; }

  // How long the main loop may stand still before the watchdog reports it.
  void set_watchdog_timeout(std::chrono::milliseconds timeout) { watchdog_timeout_ = timeout; }
  std::chrono::milliseconds watchdog_timeout() const { return watchdog_timeout_; }

 private:
  std::filesystem::path data_dir_;
  std::string remote_config_url_;
  std::chrono::milliseconds remote_config_timeout_{5000};
  std::chrono::microseconds request_latency_{250'000};
  bool offline_ = false;
  std::function<bool()> reachability_;
  AdProfile ad_profile_ = AdProfile::Fill;
  std::uint64_t ad_seed_ = 1;
  ConsentProfile consent_profile_ = ConsentProfile::NotRequired;
  std::string probe_url_;
  bool ads_take_focus_ = true;
  bool debug_aids_ = false;
  std::chrono::milliseconds watchdog_timeout_{5000};
};

}  // namespace sitework::sdk

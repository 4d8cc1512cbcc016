#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/sdk/ads/ad_script.hpp"
#include "platform/sdk/call_log.hpp"
#include "platform/sdk/frame_schedule.hpp"
#include "platform/sdk/mediation/mediation_types.hpp"

namespace sitework::sdk {

// A banner or medium rectangle as the screen has it.
struct MediationAdView {
  AdViewPosition position = AdViewPosition::TopCenter;
  bool shown = false;   // show was asked for (and not hide since)
  bool loaded = false;  // an ad has arrived
  std::vector<std::pair<std::string, std::string>> extra_parameters;
  std::optional<core::Color> background_color;
  std::optional<float> width;
};

// The mediation SDK stand-in. Ads are addressed by unit identifier; every answer comes as an event
// in a later frame step, raised on the main thread at the start of that step (after the main-thread
// queue, before "before first frame"). See docs/ARCHITECTURE.md for the rules it keeps.
class MediationSdk : public core::Service {
 public:
  explicit MediationSdk(core::Engine& engine);
  MediationSdk(const MediationSdk&) = delete;
  MediationSdk& operator=(const MediationSdk&) = delete;

  void set_has_user_consent(bool consent);
  bool has_user_consent() const { return consent_; }
  void set_sdk_key(std::string key);
  bool has_sdk_key() const { return !sdk_key_.empty(); }
  // Each call is answered with one initialised event in the next frame step.
  void initialize();
  bool is_initialized() const { return initialized_; }

  core::Event<const SdkConfiguration&> initialized;
  MediationAdEvents banner_events;
  MediationAdEvents mrec_events;
  MediationAdEvents interstitial_events;
  MediationRewardedEvents rewarded_events;
  MediationAdEvents app_open_events;

  // Banners: created hidden, loading at once; a second create of the same unit replaces the first.
  void create_banner(const std::string& unit, AdViewPosition position);
  void set_banner_extra_parameter(const std::string& unit, const std::string& key, const std::string& value);
  void set_banner_background_color(const std::string& unit, core::Color color);
  void set_banner_width(const std::string& unit, float width);
  void show_banner(const std::string& unit);
  void hide_banner(const std::string& unit);
  void update_banner_position(const std::string& unit, AdViewPosition position);
  void destroy_banner(const std::string& unit);
  bool is_banner_visible(const std::string& unit) const;  // shown and holding an ad
  const MediationAdView* banner(const std::string& unit) const;

  // Medium rectangles, the same way.
  void create_mrec(const std::string& unit, AdViewPosition position);
  void show_mrec(const std::string& unit);
  void hide_mrec(const std::string& unit);
  void update_mrec_position(const std::string& unit, AdViewPosition position);
  void destroy_mrec(const std::string& unit);
  bool is_mrec_visible(const std::string& unit) const;
  const MediationAdView* mrec(const std::string& unit) const;

  // Full-screen ads.
  void load_interstitial(const std::string& unit);
  bool is_interstitial_ready(const std::string& unit) const;
  void show_interstitial(const std::string& unit, const std::string& placement = {},
                         const std::string& custom_data = {});
  void load_rewarded_ad(const std::string& unit);
  bool is_rewarded_ad_ready(const std::string& unit) const;
  void show_rewarded_ad(const std::string& unit, const std::string& placement = {},
                        const std::string& custom_data = {});
  void load_app_open_ad(const std::string& unit);
  bool is_app_open_ad_ready(const std::string& unit) const;
  void show_app_open_ad(const std::string& unit, const std::string& placement = {},
                        const std::string& custom_data = {});

  // Control and inspection for tests and the host.
  AdControl& control() { return control_; }
  void set_network_name(std::string name) { network_name_ = std::move(name); }
  void set_reward(MediationReward reward) { reward_ = std::move(reward); }
  // The user taps a visible banner or medium rectangle.
  void click_banner(const std::string& unit);
  void click_mrec(const std::string& unit);
  bool full_screen_ad_showing() const { return on_screen_.has_value(); }
  int live_ad_count() const;  // banners and medium rectangles made and not destroyed
  const CallLog& calls() const { return calls_; }

 private:
  enum class ViewKind { Banner, MRec };
  struct View {
    MediationAdView state;
    std::uint64_t generation = 0;
    bool revenue_paid = false;
    AdInfo ad;
  };
  struct Unit {
    bool loading = false;
    bool ready = false;
    AdInfo ad;
  };
  struct OnScreen {
    MediationAdFormat format;
    std::string unit;
  };

  AdInfo make_ad_info(const std::string& unit, MediationAdFormat format);
  // Decides the outcome of a load and calls `finish` with it once it is due.
  void begin_load(const std::string& unit, std::function<void(LoadOutcome)> finish);
  static ErrorInfo error_for(const LoadOutcome& outcome);

  std::map<std::string, View>& views(ViewKind kind) { return views_[static_cast<int>(kind)]; }
  const std::map<std::string, View>& views(ViewKind kind) const { return views_[static_cast<int>(kind)]; }
  MediationAdEvents& view_events(ViewKind kind) {
    return kind == ViewKind::Banner ? banner_events : mrec_events;
  }
  View* find_view(ViewKind kind, const std::string& unit);
  const View* find_view(ViewKind kind, const std::string& unit) const;
  void create_view(ViewKind kind, const std::string& unit, AdViewPosition position);
  void show_view(ViewKind kind, const std::string& unit);
  void hide_view(ViewKind kind, const std::string& unit);
  void move_view(ViewKind kind, const std::string& unit, AdViewPosition position);
  void destroy_view(ViewKind kind, const std::string& unit);
  void click_view(ViewKind kind, const std::string& unit);
  // Runs `task` later only if the view is still the one it was scheduled for.
  void after_for_view(int frames, ViewKind kind, const std::string& unit, std::function<void(View&)> task);
  void pay_view_revenue(ViewKind kind, const std::string& unit);

  MediationAdEvents& full_screen_events(MediationAdFormat format);
  void load_full_screen(MediationAdFormat format, const std::string& unit);
  bool is_ready(MediationAdFormat format, const std::string& unit) const;
  void show_full_screen(MediationAdFormat format, const std::string& unit, const std::string& placement);

  core::Engine& engine_;
  CallLog calls_;
  FrameSchedule schedule_;
  AdControl control_;

  bool consent_ = false;
  std::string sdk_key_;
  bool initialized_ = false;
  std::string network_name_ = "Stand-in Network";
  MediationReward reward_{"reward", 1};

  std::array<std::map<std::string, View>, 2> views_;
  std::uint64_t next_generation_ = 1;
  std::map<std::pair<MediationAdFormat, std::string>, Unit> units_;
  std::optional<OnScreen> on_screen_;
};

}  // namespace sitework::sdk

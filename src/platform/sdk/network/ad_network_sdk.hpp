#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sdk/ads/ad_script.hpp"
#include "platform/sdk/call_log.hpp"
#include "platform/sdk/frame_schedule.hpp"
#include "platform/sdk/network/network_ads.hpp"
#include "platform/sdk/network/network_types.hpp"
#include "platform/sdk/worker_thread.hpp"

namespace sitework::sdk {

template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)>;

// The second ad network stand-in. Its completions and ad events are raised on a thread of its own
// (at the start of a frame step, while the main loop waits for them), unless told to raise them on
// the main thread, where they run from the main-thread queue. Either way game code sees them no
// earlier than the frame step after the one in which they were raised.
class AdNetworkSdk : public core::Service {
 public:
  explicit AdNetworkSdk(core::Engine& engine);
  ~AdNetworkSdk() override;
  AdNetworkSdk(const AdNetworkSdk&) = delete;
  AdNetworkSdk& operator=(const AdNetworkSdk&) = delete;

  void initialize(std::function<void(const InitializationStatus&)> on_complete);
  bool is_initialized() const { return initialized_; }
  void set_raise_events_on_main_thread(bool on_main);
  bool raises_events_on_main_thread() const { return on_main_; }

  std::shared_ptr<BannerView> create_banner_view(const std::string& unit, AdSize size, AdPosition position);
  void load_interstitial(const std::string& unit, const AdRequest& request,
                         AdLoadCallback<InterstitialAd> done);
  void load_rewarded(const std::string& unit, const AdRequest& request, AdLoadCallback<RewardedAd> done);
  void load_app_open(const std::string& unit, const AdRequest& request, AdLoadCallback<AppOpenAd> done);

  // Control and inspection for tests and the host.
  AdControl& control() { return control_; }
  void set_adapters(std::vector<std::pair<std::string, AdapterStatus>> adapters) {
    adapters_ = std::move(adapters);
  }
  void set_reward(NetworkReward reward) { reward_ = std::move(reward); }
  // The user taps the unit's visible banner view (the newest one, if there are several).
  void click_banner(const std::string& unit);
  bool full_screen_ad_showing() const { return full_screen_up_; }
  int live_ad_count() const { return static_cast<int>(live_.size()); }  // made and not destroyed
  std::thread::id worker_thread_id() const { return worker_.id(); }
  const CallLog& calls() const { return calls_; }

 private:
  friend class NetworkAd;
  friend class FullScreenAd;
  friend class BannerView;

  void frame_start();
  // A callback into game code: onto the worker's batch of this frame step, or into the main-thread queue.
  void deliver(std::function<void()> callback);
  // The same, dropped if the ad is destroyed before it runs.
  void deliver_for(const std::shared_ptr<NetworkAd>& ad, std::function<void()> callback);
  // Something that must happen on the main thread after the callbacks delivered so far.
  void deliver_to_main(std::function<void()> task);
  void begin_load(const std::string& unit, std::function<void(LoadOutcome)> finish);
  template <class Ad>
  void load_full_screen(const std::string& unit, bool rewarded, AdLoadCallback<Ad> done);
  template <class Ad>
  std::shared_ptr<Ad> make_ad(std::shared_ptr<Ad> ad);

  void show_full_screen(FullScreenAd& ad, std::function<void(const NetworkReward&)> on_reward);
  void load_banner(BannerView& view);
  void show_banner(BannerView& view);
  void hide_banner(BannerView& view);
  void move_banner(BannerView& view, AdPosition position);
  void banner_impression(const std::shared_ptr<BannerView>& view);
  void destroy_ad(NetworkAd& ad);

  core::Engine& engine_;
  CallLog calls_;
  FrameSchedule schedule_;
  AdControl control_;
  int hook_ = 0;
  std::shared_ptr<detail::NetworkLink> link_;

  bool initialized_ = false;
  bool on_main_ = false;
  std::vector<std::pair<std::string, AdapterStatus>> adapters_;
  NetworkReward reward_{"Reward", 1.0};
  std::map<std::uint64_t, std::weak_ptr<NetworkAd>> live_;
  std::uint64_t next_id_ = 1;
  bool full_screen_up_ = false;

  std::vector<std::function<void()>> batch_;
  WorkerThread worker_;
};

}  // namespace sitework::sdk

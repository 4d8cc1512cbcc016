#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/network/network_types.hpp"
#include "platform/sdk/shared_event.hpp"

namespace sitework::sdk {

class AdNetworkSdk;

namespace detail {
// How an ad object reaches the network that made it; it goes dead with the network.
struct NetworkLink {
  AdNetworkSdk& sdk;
};
}  // namespace detail

// An ad object of the second network. The game owns it and destroys it; events of a destroyed ad
// that have not been raised yet are dropped. Events may be raised on the network's own thread.
class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
 public:
  NetworkAd(std::string unit, std::weak_ptr<detail::NetworkLink> link)
      : unit_(std::move(unit)), link_(link) {}
  virtual ~NetworkAd() = default;
  NetworkAd(const NetworkAd&) = delete;
  NetworkAd& operator=(const NetworkAd&) = delete;

  const std::string& unit() const { return unit_; }
  bool is_destroyed() const { return destroyed_.load(); }
  void destroy();

 protected:
  std::shared_ptr<detail::NetworkLink> link() const { return link_.lock(); }

 private:
  friend class AdNetworkSdk;
  std::string unit_;
  std::weak_ptr<detail::NetworkLink> link_;
  std::uint64_t id_ = 0;
  std::atomic<bool> destroyed_{false};
};

// Interstitial, rewarded and app-open ads: each can be shown once.
class FullScreenAd : public NetworkAd {
 public:
  using NetworkAd::NetworkAd;

  bool can_show() const { return !shown_ && !is_destroyed(); }

  SharedEvent<> opened;  // full-screen content opened
  SharedEvent<> closed;  // full-screen content closed
  SharedEvent<> impression_recorded;
  SharedEvent<> clicked;
  SharedEvent<const AdError&> failed_to_show;
  SharedEvent<const AdValue&> paid;

 protected:
  void begin_show(std::function<void(const NetworkReward&)> on_reward);

 private:
  friend class AdNetworkSdk;
  bool shown_ = false;
  double revenue_ = 0.0;
  bool rewarded_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show() { begin_show({}); }
};

class AppOpenAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show() { begin_show({}); }
};

class RewardedAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  // The reward callback runs once the user has watched to the end, before the closed event.
  void show(std::function<void(const NetworkReward&)> on_reward) { begin_show(std::move(on_reward)); }
};

// A banner view: visible from its creation, filled by load_ad.
class BannerView : public NetworkAd {
 public:
  BannerView(std::string unit, std::weak_ptr<detail::NetworkLink> link, AdSize size, AdPosition position)
      : NetworkAd(std::move(unit), std::move(link)), size_(size), position_(position) {}

  void load_ad(const AdRequest& request);
  void show();
  void hide();
  void set_position(AdPosition position);

  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool is_shown() const { return shown_; }
  bool is_loaded() const { return loaded_; }
  bool is_visible() const { return shown_ && loaded_ && !is_destroyed(); }

  SharedEvent<> loaded;
  SharedEvent<const LoadAdError&> load_failed;
  SharedEvent<> impression_recorded;
  SharedEvent<> clicked;
  SharedEvent<> opened;  // full-screen content opened by a click
  SharedEvent<> closed;
  SharedEvent<const AdValue&> paid;

 private:
  friend class AdNetworkSdk;
  AdSize size_;
  AdPosition position_;
  bool shown_ = true;
  bool loaded_ = false;
  bool loading_ = false;
  bool impression_done_ = false;
  double revenue_ = 0.0;
};

}  // namespace sitework::sdk

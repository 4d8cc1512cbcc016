#pragma once

// What the ad manager's source files share: the two SDKs of the current engine, the one
// reachability test, and its way of subscribing to the mediation SDK's events.
#include "ads/ads_manager.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdk/mediation/mediation_sdk.hpp"
#include "platform/sdk/network/ad_network_sdk.hpp"

namespace sitework::game::ads_sdks {

inline sdk::MediationSdk& mediation() { return core::Engine::current().service<sdk::MediationSdk>(); }
inline sdk::AdNetworkSdk& network() { return core::Engine::current().service<sdk::AdNetworkSdk>(); }

// By carrier data or local network.
inline bool reachable() { return app::application().internet_reachable(); }

// A handler is on an event at most once, however often the set-up runs: a handler added twice
// would pay a reward twice.
template <class Event, class Owner, class Member>
void subscribe_once(Event& event, Owner* owner, Member member) {
  event.remove(owner, member);
  event.add(owner, member);
}

// The manager's handlers for the events of one mediation ad kind; an event left empty is not heard.
struct MediationHandlers {
  using Ad = void (Ads_Manager::*)(const std::string&, const sdk::AdInfo&);
  Ad loaded = nullptr;
  void (Ads_Manager::*load_failed)(const std::string&, const sdk::ErrorInfo&) = nullptr;
  void (Ads_Manager::*display_failed)(const std::string&, const sdk::ErrorInfo&,
                                      const sdk::AdInfo&) = nullptr;
  Ad hidden = nullptr;
  Ad clicked = nullptr;
  Ad revenue_paid = nullptr;
};

inline void subscribe(Ads_Manager& manager, sdk::MediationAdEvents& events,
                      const MediationHandlers& handlers) {
  if (handlers.loaded) subscribe_once(events.loaded, &manager, handlers.loaded);
  if (handlers.load_failed) subscribe_once(events.load_failed, &manager, handlers.load_failed);
  if (handlers.display_failed) subscribe_once(events.display_failed, &manager, handlers.display_failed);
  if (handlers.hidden) subscribe_once(events.hidden, &manager, handlers.hidden);
  if (handlers.clicked) subscribe_once(events.clicked, &manager, handlers.clicked);
  if (handlers.revenue_paid) subscribe_once(events.revenue_paid, &manager, handlers.revenue_paid);
}

}  // namespace sitework::game::ads_sdks

#pragma once

// What the ad manager's source files share: the two SDKs of the current engine, the one
// reachability test, and its way of subscribing to the mediation SDK's events.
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

}  // namespace sitework::game::ads_sdks

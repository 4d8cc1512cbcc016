#pragma once

#include "ads/remote_switches.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"
#include "platform/sdk/remote_config/remote_config_service.hpp"

namespace sitework::game {

class Ads_Manager;

// The switches of every ad placement and the two links, filled from the remote configuration. When
// its scene starts it starts the service layer, asks for the configuration once and, when the answer
// comes (remote, cached or default values), fills its fields, hands the SDK choices to the ad manager
// and has it start the ad SDKs. No ad is asked for before that.
class RemoteConfigurationSetting : public core::Component, public RemoteSwitches {
 public:
  struct UserAttributes {};
  struct AppAttributes {};

  core::Ref<Ads_Manager> adsManager;
  // Set when the start routine begins; reads as absent once the component is gone.
  static inline core::Ref<RemoteConfigurationSetting> instance;

  static void bind(core::ClassBuilder<RemoteConfigurationSetting>& c);

  void on_start() override;
  void on_destroy() override;

  void OnRemoteConfigFetched(const sdk::ConfigResponse& response);

  // What a completed fetch does, into the given values and for the given manager (none: ads off).
  // The manager calls it too, for a fetch whose record went with its scene before the answer came.
  static void handle_fetch(const sdk::ConfigResponse& response, RemoteSwitches& values, Ads_Manager* manager);

 private:
  core::Routine start_routine_body();
  // The manager this record serves: the live one, whatever scene the editor reference came from.
  Ads_Manager* live_manager() const;

  bool fetch_pending_ = false;
  bool manager_missing_ = false;
};

}  // namespace sitework::game

/*
 * Turns moments of the game into analytics events that consist of a name alone: mode, level,
 * outcome and item are written into the name, and no parameters go with it. The methods that send
 * pass through LogEvent, which looks the service up in the current engine on each call, so
 * Initialize need not run first.
 */
#include "ads/g_analytics.hpp"

#include "platform/core/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/analytics/analytics_service.hpp"

namespace sitework::game {

void GAnalytics::bind(core::ClassBuilder<GAnalytics>& c) {
  // Only handlers without parameters are registered here; those that need a level, a mode, an item
  // or a message are not.
  c.method("Initialize", &GAnalytics::Initialize)
      .method("OpenGarageEventLog", &GAnalytics::OpenGarageEventLog)
      .method("OpenShopEventLog", &GAnalytics::OpenShopEventLog)
      .method("PauseEventLog", &GAnalytics::PauseEventLog)
      .method("BackToMenuFromMissionResultEventLog", &GAnalytics::BackToMenuFromMissionResultEventLog)
      .method("BackToMenuFromPauseEventLog", &GAnalytics::BackToMenuFromPauseEventLog)
      .method("NextFromMissionResultEventLog", &GAnalytics::NextFromMissionResultEventLog);
}

// A later copy leaves the first one the instance, and stays too: there is no single-instance check.
void GAnalytics::on_create() {
  if (!Instance) Instance = this;
  scene::dont_destroy_on_load(game_object());
}

void GAnalytics::Initialize() {}

void GAnalytics::LogEvent(const std::string& Message) {
  core::Engine::current().service<sdk::AnalyticsService>().log_event(Message);
}

void GAnalytics::OpenGarageEventLog() { LogEvent("OpenGarage"); }
void GAnalytics::OpenShopEventLog() { LogEvent("OpenShop"); }
void GAnalytics::PauseEventLog() { LogEvent("GamePaused"); }
void GAnalytics::BackToMenuFromMissionResultEventLog() { LogEvent("BackToMenuFromMission"); }
void GAnalytics::BackToMenuFromPauseEventLog() {}
void GAnalytics::NextFromMissionResultEventLog() { LogEvent("NextMissionFromGameOver"); }

void GAnalytics::MissionOrLevelStartedEventLog(int LevelNumber, const std::string& GameMode) {
  // Mode "Desert" and level 4 give "LevelStarted_GameMode_Desert4".
  LogEvent("LevelStarted_GameMode_" + GameMode + std::to_string(LevelNumber));
}

// The score is not sent.
void GAnalytics::MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber, int,
                                                 bool IsMissionSuccessful) {
  // Both parts bring an underscore, so "Desert", 4 and success give "LC_Desert4_MS__Successfull";
  // a failure ends in "_MS__Failed".
  LogEvent("LC_" + GameMode + std::to_string(LevelNumber) + "_MS_" +
           (IsMissionSuccessful ? "_Successfull" : "_Failed"));
}

// The price is not sent.
void GAnalytics::ItemPurchaseEventLog(const std::string& ItemName, int) {
  LogEvent("ItemPurchased_Name" + ItemName);
}

void GAnalytics::LogResourceEvent(bool, int, const std::string&) {}

}  // namespace sitework::game

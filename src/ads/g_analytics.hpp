#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// Analytics events by name for the game's screens to send; nothing sends them yet. Its object
// stays for the whole run; the first one made is the instance.
class GAnalytics : public core::Component {
 public:
  static inline core::Ref<GAnalytics> Instance;

  static void bind(core::ClassBuilder<GAnalytics>& c);
  void on_create() override;

  void Initialize();
  void LogEvent(const std::string& Message);
  void OpenGarageEventLog();
  void OpenShopEventLog();
  void PauseEventLog();
  void BackToMenuFromMissionResultEventLog();
  void BackToMenuFromPauseEventLog();
  void NextFromMissionResultEventLog();
  void MissionOrLevelStartedEventLog(int LevelNumber, const std::string& GameMode);
  void MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber, int LevelScore,
                                       bool IsMissionSuccessful);
  void ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice);
  void LogResourceEvent(bool isAdd, int Ammount, const std::string& ItemType);
};

}  // namespace sitework::game

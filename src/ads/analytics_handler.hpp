#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace sitework::game {

// Prepares the analytics service when the game starts online and probes the internet with one web
// request; its level events go out only while the last probe found the internet. No code of the
// game sends them.
class AnalyticsHandler : public core::Component {
 public:
  static inline core::Ref<AnalyticsHandler> instance;
  // What the last finished probe found; false until one has.
  bool NetworkService = false;

  static void bind(core::ClassBuilder<AnalyticsHandler>& c);
  void on_create() override;
  void on_start() override;

  // Starts a probe and answers what the one before it found.
  bool CheckInternet();

  void logLevelStarted(const std::string& Mode);
  void logLevelStarted(const std::string& Mode, int levelNo);
  void logLevelCompleted(int levelNo);
  void logLevelCompleted(const std::string& Mode, int levelNo);
  void logLevelFailed(int levelNo);
  void logLevelFailed(const std::string& Mode, int levelNo);

 private:
  core::Routine probe();
  void log_level_event(const std::string& event, const std::string& line);

  bool probe_failure_reported_ = false;
};

}  // namespace sitework::game

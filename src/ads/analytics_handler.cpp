/*
 * Gates level events on a web probe. At start, if the device is reachable, the analytics service
 * checks its dependencies, and a first probe goes out either way. The level methods build an event
 * name and a log line and hand both to one sender, which starts a new probe but goes by the result
 * of the last one that finished. NetworkService carries that result between calls, so the first
 * event after a connection returns is still dropped, while its probe clears the way for later
 * ones.
 */
#include "ads/analytics_handler.hpp"

#include <exception>
#include <memory>
#include <string>

#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/analytics/analytics_service.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/web/web_request.hpp"

namespace sitework::game {

namespace {
// Only a plain "OK" counts: a redirect or an empty answer may come from a portal or proxy in front
// of the internet, not from the internet itself.
constexpr long kProbeOk = 200;

sdk::AnalyticsService& analytics() { return core::Engine::current().service<sdk::AnalyticsService>(); }
}  // namespace

void AnalyticsHandler::bind(core::ClassBuilder<AnalyticsHandler>& c) {
  c.field("NetworkService", &AnalyticsHandler::NetworkService);
}

void AnalyticsHandler::on_create() { instance = this; }

void AnalyticsHandler::on_start() {
  if (app::application().internet_reachable()) {
    std::shared_ptr<sdk::DependencyCheck> check = analytics().check_and_fix_dependencies();
    // The callback holds the check weakly: if the check keeps its callback, a shared pointer in
    // here would make the two keep each other alive.
    check->on_completed([weak = std::weak_ptr<sdk::DependencyCheck>(check)] {
      const std::shared_ptr<sdk::DependencyCheck> done = weak.lock();
      if (!done) return;
      if (done->status() == sdk::DependencyStatus::Available) {
        analytics().set_analytics_collection_enabled(true);
      } else {
        core::log_error("Analytics: Could not resolve all analytics dependencies: " +
                        std::string(sdk::dependency_status_name(done->status())));
      }
    });
  }
  CheckInternet();
}

bool AnalyticsHandler::CheckInternet() {
  // Read before the probe starts, since the probe writes the same field; the caller gets the
  // earlier result whenever the new one arrives.
  const bool before = NetworkService;
  start_routine(probe());
  return before;
}

core::Routine AnalyticsHandler::probe() {
  const std::string address = core::Engine::current().service<sdk::SdkSettings>().probe_url();
  if (address.empty()) {
    NetworkService = false;
    co_return;
  }
  const std::shared_ptr<sdk::WebRequest> request = sdk::WebRequest::get(address);
  // Read before the wait, so the warning below goes by the connection the request set out with.
  const bool online = app::application().internet_reachable();
  co_await core::wait_for(request->send());
  NetworkService =
      !request->network_error() && !request->protocol_error() && request->response_code() == kProbeOk;
  // A device that is offline finds nothing, as expected; an address that gives no answer online is
  // said once.
  if (request->network_error() && online && !probe_failure_reported_) {
    probe_failure_reported_ = true;
    core::log_warning("Analytics: the internet probe at " + address + " got no answer: " + request->error());
  }
}

void AnalyticsHandler::log_level_event(const std::string& event, const std::string& line) {
  if (!CheckInternet()) return;
  // The line is logged only after the service has accepted the event. A standard exception is
  // logged and stops here, so it does not reach the caller.
  try {
    analytics().log_event(event);
    core::log_info(line);
  } catch (const std::exception& failure) {
    core::log_info(std::string("Analytics: Error in Analytics: ") + failure.what());
  }
}

void AnalyticsHandler::logLevelStarted(const std::string& Mode) {
  log_level_event("Mode_started_" + Mode, "Analytics: level_started" + Mode);
}

void AnalyticsHandler::logLevelStarted(const std::string& Mode, int levelNo) {
  const std::string level = std::to_string(levelNo);
  // Mode "Desert" and level 4 give "Mode_started_Desertlevel_started_4"; a changed spelling would
  // be a different event to the service.
  log_level_event("Mode_started_" + Mode + "level_started_" + level,
                  "Analytics: level_started" + Mode + "_" + level);
}

void AnalyticsHandler::logLevelCompleted(int levelNo) {
  const std::string level = std::to_string(levelNo);
  log_level_event("Level_completed_" + level, "Analytics: level_completed_" + level);
}

void AnalyticsHandler::logLevelCompleted(const std::string& Mode, int levelNo) {
  const std::string level = std::to_string(levelNo);
  log_level_event("Mode_completed_" + Mode + "Level_completed_" + level,
                  "Analytics: level_completed_" + Mode + "_" + level);
}

void AnalyticsHandler::logLevelFailed(int levelNo) {
  const std::string level = std::to_string(levelNo);
  log_level_event("level_failed_" + level, "Analytics: level_failed_" + level);
}

void AnalyticsHandler::logLevelFailed(const std::string& Mode, int levelNo) {
  const std::string level = std::to_string(levelNo);
  // "Desert" and 4 give "Mode_Failed_DesertLevel_Failed_4", with capitals that the overload
  // without a mode does not use.
  log_level_event("Mode_Failed_" + Mode + "Level_Failed_" + level,
                  "Analytics: level_Failed_" + Mode + "_" + level);
}

}  // namespace sitework::game

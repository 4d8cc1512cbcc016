#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/async_operation.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdk/analytics/json_lines_file.hpp"
#include "platform/sdk/call_log.hpp"
#include "platform/sdk/frame_schedule.hpp"

namespace sitework::sdk {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

std::string_view dependency_status_name(DependencyStatus status);

class DependencyCheck : public core::AsyncOperation {
 public:
  DependencyStatus status() const { return status_; }

 private:
  friend class AnalyticsService;
  DependencyStatus status_ = DependencyStatus::UnavailableOther;
};

// The analytics service. Events are appended to "analytics.jsonl" in the data directory as
//   {"frame": F, "time_us": T, "kind": "event", "name": "ad_impression",
//    "params": [["ad_platform", "AppLovin"], ["value", 0.0012], ...]}
// with the parameters in the order given. Collection is on until it is switched off.
class AnalyticsService : public core::Service {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsService(core::Engine& engine);
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Done in the next frame step with the status a test or the host has set (available by default).
  std::shared_ptr<DependencyCheck> check_and_fix_dependencies();
  void set_analytics_collection_enabled(bool enabled);
  bool collection_enabled() const { return enabled_; }
  void log_event(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

  void set_dependency_status(DependencyStatus status) { dependency_status_ = status; }
  const CallLog& calls() const { return calls_; }
  const JsonLinesFile& file() const { return file_; }

 private:
  CallLog calls_;
  FrameSchedule schedule_;
  JsonLinesFile file_;
  bool enabled_ = true;
  DependencyStatus dependency_status_ = DependencyStatus::Available;
};

}  // namespace sitework::sdk

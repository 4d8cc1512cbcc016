/*
 * Simulates an analytics SDK: dependency checks finish one frame step later, and events become
 * JSON lines in a file. Each public request is recorded in the call log first, whatever becomes of
 * it afterwards. The collection switch guards only the file, so a test can still see events that
 * were logged while collection was off.
 */
#include "platform/sdk/analytics/analytics_service.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "platform/core/log.hpp"

namespace sitework::sdk {

namespace {
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames = {{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

constexpr std::size_t kMaxNameLength = 40;

// The service's own rule for event names; a name outside it is still written, with a warning, so
// that nothing the game sends is lost from the file.
bool is_valid_event_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  // The character functions need a value in unsigned char range; a plain char may be negative for
  // bytes outside ASCII.
  if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}
}  // namespace

std::string_view dependency_status_name(DependencyStatus status) {
  for (const auto& [value, name] : kStatusNames)
    if (value == status) return name;
  // Reached only by a value outside the table.
  return "UnavailableOther";
}

AnalyticsService::AnalyticsService(core::Engine& engine)
    : calls_(engine.clock()), schedule_(engine), file_(engine, kFileName, "Analytics") {}

std::shared_ptr<DependencyCheck> AnalyticsService::check_and_fix_dependencies() {
  calls_.add("check_and_fix_dependencies");
  auto check = std::make_shared<DependencyCheck>();
  // Copied now, so a status set after this call affects later checks but not this one. The
  // scheduled callback shares ownership of the operation, which keeps it alive if the caller drops
  // its pointer.
  const DependencyStatus status = dependency_status_;
  schedule_.after(1, [check, status] {
    // Set before complete(), so whoever sees the operation finish reads the final status.
    check->status_ = status;
    check->complete();
  });
  return check;
}

void AnalyticsService::set_analytics_collection_enabled(bool enabled) {
  calls_.add("set_analytics_collection_enabled", {enabled ? "true" : "false"});
  enabled_ = enabled;
}

void AnalyticsService::log_event(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::vector<std::string> args{std::string(name)};
  // The call log keeps the parameter names only; their values go to the file.
  for (const auto& p : parameters) args.push_back(p.name);
  calls_.add("log_event", std::move(args));
  if (!enabled_) return;
  if (!is_valid_event_name(name))
    core::log_warning("Analytics: event name \"" + std::string(name) +
                      "\" is not 1 to 40 letters, digits and underscores starting with a letter.");
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const auto& p : parameters) {
    // Visiting the variant keeps each value's JSON type: an integer 3 gives ["level", 3], a string
    // "3" gives ["level", "3"]. Pairs in an array, unlike object members, also keep repeated
    // names.
    std::visit([&](const auto& v) { params.push_back(nlohmann::ordered_json::array({p.name, v})); }, p.value);
  }
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["kind"] = "event";
  line["name"] = std::string(name);
  line["params"] = std::move(params);
  file_.append(line);
}

}  // namespace sitework::sdk

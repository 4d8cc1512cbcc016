#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/async_operation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/event.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/call_log.hpp"
#include "platform/sdk/remote_config/runtime_config.hpp"
#include "platform/sdk/web/http_get.hpp"
#include "platform/sdk/web/request_threads.hpp"

namespace sitework::sdk {

enum class ConfigRequestStatus { None, Failed, Success, Pending };

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  ConfigRequestStatus status = ConfigRequestStatus::None;
};

// The remote-configuration service. A fetch reads the document at the host's address over HTTP on
// a thread of its own; its answer reaches game code on the main thread, at the frame its simulated
// latency fixes (request_threads.hpp). A good document
// is kept in the data directory; when a fetch fails the kept copy answers (origin cached), and with
// neither the fetch answers with no values at all (origin default), so that every read gives the
// caller's default. Each failed fetch writes one log line saying why. A "file:" address reads the
// document from disk instead (no network needed), for trying a configuration without a server.
class RemoteConfigService : public core::Service {
 public:
  static constexpr const char* kCacheFileName = "remote-config-cache.json";

  explicit RemoteConfigService(core::Engine& engine);
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  // Raised once per fetch, on the main thread, after app_config holds the fetched values.
  core::Event<const ConfigResponse&> fetch_completed;

  // Both attribute sets are recorded only; the server is asked with a plain GET. The operation is
  // done when the fetch has completed.
  std::shared_ptr<core::AsyncOperation> fetch_configs(
      const nlohmann::json& user_attributes = nlohmann::json::object(),
      const nlohmann::json& app_attributes = nlohmann::json::object());

  const RuntimeConfig& app_config() const { return config_; }
  std::filesystem::path cache_file() const;  // empty without a data directory
  int fetches_in_flight() const { return in_flight_; }
  const CallLog& calls() const { return calls_; }

 private:
  struct Answer {
    ConfigOrigin origin = ConfigOrigin::Default;
    ConfigDocument document;
    core::LogLevel level = core::LogLevel::Info;
    std::string line;  // why the values are not remote, if they are not
  };
  Answer fetch_now(const std::string& url, std::chrono::milliseconds timeout,
                   const std::filesystem::path& cache, HttpCancel& cancel);
  static Answer fall_back(const std::filesystem::path& cache, core::LogLevel level, const std::string& why);
  void finish(Answer answer, const std::shared_ptr<core::AsyncOperation>& operation);

  core::Engine& engine_;
  CallLog calls_;
  RuntimeConfig config_;
  int in_flight_ = 0;
  std::mutex cache_mutex_;  // two fetches finishing together must not write the cache at once
  RequestThreads fetches_;  // last: its threads use the members above
};

}  // namespace sitework::sdk

/*
 * Brings in a settings document on a request thread and makes it the current configuration on the
 * main thread. fetch_configs reads the host's settings on the calling thread, fetch_now obtains
 * and parses the document, and its failures go to fall_back, which tries the cache file and then
 * settles for no values. Each path ends in finish, which swaps the configuration, raises the event
 * and completes the operation. Request threads leave config_ and in_flight_ alone; what they share
 * is the cache file, whose writes cache_mutex_ guards.
 */
#include "platform/sdk/remote_config/remote_config_service.hpp"

#include <system_error>

#include "platform/core/log.hpp"
#include "platform/core/regular_file.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/storage/atomic_file.hpp"

namespace sitework::sdk {

namespace {
// Only a regular file is read: a FIFO in place of the cache would hold the fetch forever.
std::optional<std::string> read_file(const std::filesystem::path& path, std::string& why) {
  // The size limit is the one used for HTTP answers, so a file cannot bring in more than a server
  // could. The reason is written only on failure.
  core::FileReadError error;
  std::optional<std::string> text = core::read_regular_file(path, error, ConfigDocument::kMaxBytes);
  if (!text) why = error.reason;
  return text;
}

// "file:" addresses read a document from disk, for trying a configuration without a server.
std::optional<std::filesystem::path> file_address(const std::string& url) {
  for (std::string_view prefix : {"file://", "file:"})
    if (url.rfind(prefix, 0) == 0) return std::filesystem::path(url.substr(prefix.size()));
  return std::nullopt;
}

// An empty line means there is nothing to report, as after a remote fetch whose values were also
// kept.
void write_line(core::LogLevel level, std::string line) {
  if (line.empty()) return;
  core::Log::instance().write(level, std::move(line));
}
}  // namespace

RemoteConfigService::RemoteConfigService(core::Engine& engine)
    : engine_(engine), calls_(engine.clock()), fetches_(engine) {}

// Without a data directory the result is an empty path, not the bare file name, which would put
// the cache in the working directory. Callers test for empty before they touch the disk.
std::filesystem::path RemoteConfigService::cache_file() const {
  const auto& dir = engine_.service<SdkSettings>().data_dir();
  return dir.empty() ? std::filesystem::path() : dir / kCacheFileName;
}

// Gives an answer in every case, so a failed fetch still ends normally. It is static and uses no
// members, since it runs on the main thread when the network is unreachable and on a request
// thread after a failed fetch.
RemoteConfigService::Answer RemoteConfigService::fall_back(const std::filesystem::path& cache,
                                                           core::LogLevel level, const std::string& why) {
  const std::string prefix = "Remote configuration: " + why;
  // With the error_code overload a failed check does not throw; it counts as having no cache.
  std::error_code ignored;
  if (cache.empty() || !std::filesystem::exists(cache, ignored))
    return {ConfigOrigin::Default, {}, level, prefix + "; defaults are used."};
  std::string unreadable;
  const auto text = read_file(cache, unreadable);
  // A read failure is put in the form of a parse failure, so one branch below handles both and
  // names the reason.
  auto parsed = text ? ConfigDocument::parse(*text)
                     : ConfigDocument::Parsed{std::nullopt, "it cannot be read: " + unreadable};
  if (!parsed.document)
    return {ConfigOrigin::Default,
            {},
            level,
            prefix + "; the cached copy cannot be used either (" + parsed.error + "); defaults are used."};
  return {ConfigOrigin::Cached, std::move(*parsed.document), level, prefix + "; the cached values are used."};
}

// Runs on a request thread, so everything it needs from the settings comes in as arguments.
RemoteConfigService::Answer RemoteConfigService::fetch_now(const std::string& url,
                                                           std::chrono::milliseconds timeout,
                                                           const std::filesystem::path& cache,
                                                           HttpCancel& cancel) {
  const std::string failed = "fetch from " + url + " failed: ";
  std::string body;
  if (const auto path = file_address(url)) {
    std::string unreadable;
    auto text = read_file(*path, unreadable);
    if (!text)
      return fall_back(cache, core::LogLevel::Error, failed + "the file cannot be read: " + unreadable);
    body = std::move(*text);
  } else {
    HttpResult result = http_get(url, timeout, ConfigDocument::kMaxBytes, &cancel);
    if (result.network_error) return fall_back(cache, core::LogLevel::Error, failed + result.error);
    // Only 200 will do. A redirect is not followed by http_get, so a 302 ends here as "the server
    // answered 302".
    if (result.status != 200)
      return fall_back(cache, core::LogLevel::Error,
                       failed + "the server answered " + std::to_string(result.status));
    body = std::move(result.body);
  }
  auto parsed = ConfigDocument::parse(body);
  if (!parsed.document) return fall_back(cache, core::LogLevel::Error, failed + parsed.error);

  Answer answer{ConfigOrigin::Remote, std::move(*parsed.document), core::LogLevel::Info, {}};
  // Reached only once the document has parsed, so a bad answer leaves the earlier copy in place.
  // The lock spans both the clean-up and the write, so one fetch cannot clear temporaries while
  // another is writing.
  if (!cache.empty()) {
    std::lock_guard lock(cache_mutex_);
    std::error_code ignored;
    std::filesystem::create_directories(cache.parent_path(), ignored);
    storage::remove_abandoned_temporaries(cache);
    if (auto error = storage::replace_file_atomically(cache, answer.document.to_json())) {
      // A failed write changes just the log line; the origin stays Remote and the fetch still
      // counts as a success.
      answer.level = core::LogLevel::Warning;
      answer.line = "Remote configuration: the fetched values are used but cannot be kept: " + *error;
    }
  }
  return answer;
}

std::shared_ptr<core::AsyncOperation> RemoteConfigService::fetch_configs(
    const nlohmann::json& user_attributes, const nlohmann::json& app_attributes) {
  calls_.add("fetch_configs", {user_attributes.dump(), app_attributes.dump()});
  auto operation = std::make_shared<core::AsyncOperation>();
  // Balanced by the single finish call that each path below leads to.
  ++in_flight_;
  const SdkSettings& settings = engine_.service<SdkSettings>();
  // These are copied before the thread starts, so a setting changed during the fetch affects only
  // later fetches.
  const std::string url = settings.remote_config_url();
  const std::filesystem::path cache = cache_file();

  // Without an address or a network nothing is waited for; the answer still comes by the queue, as
  // every answer does, so that game code sees one order of events whatever the settings.
  if (url.empty()) {
    Answer answer{ConfigOrigin::Default,
                  {},
                  core::LogLevel::Info,
                  "Remote configuration: no address is set; defaults are used."};
    engine_.main_thread().post([this, answer, operation] { finish(answer, operation); });
    return operation;
  }
  if (!settings.internet_reachable() && !file_address(url)) {
    Answer answer = fall_back(cache, core::LogLevel::Warning, "the internet is not reachable");
    engine_.main_thread().post([this, answer, operation] { finish(answer, operation); });
    return operation;
  }

  const std::chrono::milliseconds timeout = settings.remote_config_timeout();
  // The outer function runs on the request thread, and the one it returns carries the answer to
  // finish. That one moves the answer out, so it is good for a single call.
  fetches_.start([this, url, timeout, cache, operation](HttpCancel& cancel) -> RequestThreads::Answer {
    Answer answer = fetch_now(url, timeout, cache, cancel);
    return [this, answer = std::move(answer), operation]() mutable { finish(std::move(answer), operation); };
  });
  return operation;
}

void RemoteConfigService::finish(Answer answer, const std::shared_ptr<core::AsyncOperation>& operation) {
  write_line(answer.level, std::move(answer.line));
  const ConfigOrigin origin = answer.origin;
  // Replaces the whole configuration even after a failure: with no usable cache, values from an
  // earlier fetch are gone. The new object also starts with no remembered type warnings.
  config_ = RuntimeConfig(std::move(answer.document), origin);
  --in_flight_;
  // Handlers already see the new values and the lowered count. Cached values are reported as
  // Failed with origin Cached, so the status alone does not say whether there are values.
  fetch_completed.raise(ConfigResponse{
      origin, origin == ConfigOrigin::Remote ? ConfigRequestStatus::Success : ConfigRequestStatus::Failed});
  operation->complete();
}

}  // namespace sitework::sdk

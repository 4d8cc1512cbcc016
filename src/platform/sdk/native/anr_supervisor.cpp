/*
 * Watches the main loop from a second thread. A FrameStart hook bumps heartbeat_, and watch()
 * polls that counter and reports a stall once it has stood still for the time-out. The order is
 * create, start, stop. stop_ is shared under mutex_, and wake_ serves both to end the watcher and
 * to tell the test method that a stall was counted.
 */
#include "platform/sdk/native/anr_supervisor.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

namespace {
std::string seconds_text(std::chrono::milliseconds ms) {
  return fmt::format("{} s", static_cast<double>(ms.count()) / 1000.0);
}
}  // namespace

AnrSupervisor::AnrSupervisor(core::Engine& engine) : engine_(engine) {}

AnrSupervisor::~AnrSupervisor() { stop(); }

void AnrSupervisor::create() { created_ = true; }

void AnrSupervisor::start() {
  if (!created_) {
    core::log_warning("ANRSupervisor: start was called before create; the watchdog was not started.");
    return;
  }
  if (thread_.joinable()) return;
  hook_ = engine_.add_hook(core::Phase::FrameStart, [this] { heartbeat_.fetch_add(1); });
  // Cleared so that a start after a stop does not end the new thread at once.
  stop_ = false;
  // Read here and handed over by value, so a changed setting reaches the watcher only after a stop
  // and a new start.
  const std::chrono::milliseconds timeout = engine_.service<SdkSettings>().watchdog_timeout();
  thread_ = std::thread([this, timeout] { watch(timeout); });
}

void AnrSupervisor::stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // Joined with the mutex released, because the watcher must take it again to leave its wait.
  thread_.join();
  engine_.remove_hook(hook_);
}

void AnrSupervisor::watch(std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  // Eight looks per time-out: 5 s gives a poll every 625 ms. The 1 ms floor keeps a time-out below
  // 8 ms from rounding down to a zero wait.
  const auto poll = std::max(std::chrono::milliseconds(1), timeout / 8);
  std::uint64_t seen = heartbeat_.load();
  Clock::time_point since = Clock::now();
  bool reported = false;
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, poll, [this] { return stop_; })) {
    const std::uint64_t now_beat = heartbeat_.load();
    if (now_beat != seen) {
      seen = now_beat;
      since = Clock::now();
      if (reported) core::log_info("ANRSupervisor: the main loop is running again.");
      reported = false;
      continue;
    }
    if (!reported && Clock::now() - since >= timeout) {
      reported = true;
      core::log_error("ANRSupervisor: the main loop has not advanced for " + seconds_text(timeout) + ".");
      // Counted with mutex_ held, so the test method cannot miss the notify between its check and
      // its wait.
      stalls_.fetch_add(1);
      wake_.notify_all();
    }
  }
}

void AnrSupervisor::generate_anr_on_main_thread_test() {
  if (!engine_.service<SdkSettings>().debug_aids()) {
    core::log_warning(
        "ANRSupervisor: generateANROnMainThreadTEST is refused; it needs the host's debug aids.");
    return;
  }
  if (!thread_.joinable()) {
    core::log_warning(
        "ANRSupervisor: generateANROnMainThreadTEST needs a started watchdog; nothing was done.");
    return;
  }
  const std::chrono::milliseconds timeout = engine_.service<SdkSettings>().watchdog_timeout();
  core::log_warning("ANRSupervisor: holding the main thread up on request.");
  const int before = stalls_.load();
  std::unique_lock lock(mutex_);
  // Blocking here keeps the next frame step from starting, so the beat stops. The wait gives up
  // mutex_ meanwhile, which the watcher needs to go on polling.
  wake_.wait_for(lock, timeout * 4, [&] { return stalls_.load() != before || stop_; });
}

}  // namespace sitework::sdk

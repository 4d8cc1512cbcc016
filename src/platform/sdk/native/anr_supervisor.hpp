#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/core/engine.hpp"

namespace sitework::sdk {

// The application-not-responding watchdog: a thread that watches the main loop and writes an error
// line when it has not begun a frame step for the host's watchdog time-out (5 s unless set), and an
// information line once it moves again. One error per stall.
class AnrSupervisor : public core::Service {
 public:
  explicit AnrSupervisor(core::Engine& engine);
  ~AnrSupervisor() override;
  AnrSupervisor(const AnrSupervisor&) = delete;
  AnrSupervisor& operator=(const AnrSupervisor&) = delete;

  // Both may be called again; a second create or start changes nothing.
  void create();
  void start();
  void stop();
  // Holds the main thread up until the watchdog has reported it (at most four time-outs). Refused
  // with a warning unless the host runs with debug aids.
  void generate_anr_on_main_thread_test();

  bool is_created() const { return created_; }
  bool is_running() const { return thread_.joinable(); }
  int stalls_reported() const { return stalls_.load(); }

 private:
  void watch(std::chrono::milliseconds timeout);

  core::Engine& engine_;
  bool created_ = false;
  int hook_ = 0;
  std::atomic<std::uint64_t> heartbeat_{0};
  std::atomic<int> stalls_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace sitework::sdk

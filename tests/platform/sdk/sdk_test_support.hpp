#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "platform/core/engine.hpp"

namespace sitework::sdk {

inline constexpr std::int64_t kFrameUs = 20'000;

// Steps frames until the condition holds, for answers that come from real threads (a loopback
// server, the watchdog). The limit is only there so that a broken build fails instead of hanging.
inline bool step_until(core::Engine& engine, const std::function<bool()>& done,
                       std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    engine.step(kFrameUs);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Waits, without stepping, until the condition holds.
inline bool wait_until(const std::function<bool()>& done,
                       std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace sitework::sdk

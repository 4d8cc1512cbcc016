#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace sitework::core {

// Completions posted by SDK and service threads; the main loop runs them at the start of a frame
// step, on the main thread.
class MainThreadQueue {
 public:
  void post(std::function<void()> task);
  // Runs what was posted before the call began; tasks posted meanwhile wait for the next drain.
  std::size_t drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace sitework::core

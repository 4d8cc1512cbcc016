#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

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
  std::vector<std::function<void()>> tasks_;
  // Lets the frame skip the lock when nothing was posted, which is most frames.
  std::atomic<std::size_t> count_{0};
};

}  // namespace sitework::core

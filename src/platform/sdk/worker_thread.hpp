#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sitework::sdk {

// A thread of an SDK's own, on which it raises its callbacks. The caller hands over a batch and
// waits for it: the callbacks really run on another thread (what they touch must reach the game
// through the main-thread queue), yet they run at a fixed point of the frame step, so a run stays
// the same from one time to the next.
class WorkerThread {
 public:
  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void run(std::vector<std::function<void()>> batch);
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::function<void()>> batch_;
  bool has_work_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace sitework::sdk

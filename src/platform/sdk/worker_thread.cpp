/*
 * Runs batches of callbacks on one long-lived thread while the caller blocks. Under the shared
 * mutex, run raises has_work_ and waits; loop takes the batch, runs it and lowers the flag, which
 * releases the caller. The destructor raises stop_ and joins.
 */
#include "platform/sdk/worker_thread.hpp"

#include <exception>
#include <string>

#include "platform/core/log.hpp"

namespace sitework::sdk {

// thread_ is declared last, so the mutex and flags that loop uses exist before it starts.
WorkerThread::WorkerThread() : thread_([this] { loop(); }) {}

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WorkerThread::run(std::vector<std::function<void()>> batch) {
  if (batch.empty()) return;
  std::unique_lock lock(mutex_);
  batch_ = std::move(batch);
  has_work_ = true;
  wake_.notify_all();
  done_.wait(lock, [this] { return !has_work_; });
}

void WorkerThread::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return has_work_ || stop_; });
    if (stop_) return;
    auto batch = std::move(batch_);
    batch_.clear();
    lock.unlock();
    for (auto& task : batch) {
      // A throwing callback must not leave the main loop waiting for a batch that never ends.
      try {
        task();
      } catch (const std::exception& e) {
        core::log_error(std::string("SDK callback failed: ") + e.what());
      } catch (...) {
        core::log_error("SDK callback failed.");
      }
    }
    lock.lock();
    has_work_ = false;
    done_.notify_all();
  }
}

}  // namespace sitework::sdk

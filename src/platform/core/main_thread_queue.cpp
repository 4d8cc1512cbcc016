/*
 * Hands tasks from posting threads to the thread that drains them, using a locked list and an
 * atomic count that mirrors its size.
 */
#include "platform/core/main_thread_queue.hpp"

namespace sitework::core {

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  count_.store(tasks_.size(), std::memory_order_release);
}

std::size_t MainThreadQueue::drain() {
  if (count_.load(std::memory_order_acquire) == 0) return 0;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
    count_.store(0, std::memory_order_release);
  }
  // Runs after the lock is released, so a task can itself post without deadlocking.
  for (auto& task : batch) task();
  return batch.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace sitework::core

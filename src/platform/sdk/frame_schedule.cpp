/*
 * Runs callbacks in a later frame step: tasks wait with an absolute due frame, and a frame-start
 * hook takes out those that are due and calls them.
 */
#include "platform/sdk/frame_schedule.hpp"

#include <algorithm>

namespace sitework::sdk {

FrameSchedule::FrameSchedule(core::Engine& engine) : engine_(engine), clock_(engine.clock()) {
  hook_ = engine.add_hook(core::Phase::FrameStart, [this] {
    for (auto& task : take_due()) task();
  });
}

FrameSchedule::~FrameSchedule() { engine_.remove_hook(hook_); }

// At frame 10, a delay of 0 or 1 both give due frame 11.
void FrameSchedule::after(int frames, std::function<void()> task) {
  const std::int64_t due = clock_.frame_count() + std::max(frames, 1);
  tasks_.push_back({due, std::move(task)});
}

std::vector<std::function<void()>> FrameSchedule::take_due() {
  const std::int64_t now = clock_.frame_count();
  std::vector<Task> due;
  std::vector<Task> later;
  // Due tasks leave the list before one runs, so a task may call after() without disturbing the
  // loop.
  for (auto& task : tasks_) (task.due_frame <= now ? due : later).push_back(std::move(task));
  tasks_ = std::move(later);
  // The tasks are kept in the order they were scheduled, so a stable sort keeps it among equals.
  std::stable_sort(due.begin(), due.end(),
                   [](const Task& a, const Task& b) { return a.due_frame < b.due_frame; });
  std::vector<std::function<void()>> out;
  out.reserve(due.size());
  for (auto& task : due) out.push_back(std::move(task.run));
  return out;
}

}  // namespace sitework::sdk

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/time.hpp"

namespace sitework::sdk {

// What an SDK stand-in has promised to do in a later frame step: a load completing, an ad closing.
// Counting in frame steps rather than wall time keeps every run of the same inputs identical.
class FrameSchedule {
 public:
  explicit FrameSchedule(const core::Clock& clock) : clock_(clock) {}

  // Due in the frame step that comes `frames` steps after the current one (at least the next).
  void after(int frames, std::function<void()> task);
  // Everything due by the current frame step, in the order it was scheduled.
  std::vector<std::function<void()>> take_due();
  std::size_t pending() const { return tasks_.size(); }
  void clear() { tasks_.clear(); }

 private:
  struct Task {
    std::int64_t due_frame;
    std::uint64_t order;
    std::function<void()> run;
  };
  const core::Clock& clock_;
  std::vector<Task> tasks_;
  std::uint64_t next_order_ = 0;
};

}  // namespace sitework::sdk

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.hpp"

namespace sitework::sdk {

// What an SDK stand-in has promised to do in a later frame step: a load completing, an ad closing.
// Counting in frame steps rather than wall time keeps every run of the same inputs identical. What
// is due runs from a frame-start hook of the schedule's own, registered when it is made, so frame
// work of its SDK that must follow it is hooked in after the schedule is built.
class FrameSchedule {
 public:
  explicit FrameSchedule(core::Engine& engine);
  ~FrameSchedule();
  FrameSchedule(const FrameSchedule&) = delete;
  FrameSchedule& operator=(const FrameSchedule&) = delete;

  // Due in the frame step that comes `frames` steps after the current one (at least the next).
  void after(int frames, std::function<void()> task);

 private:
  struct Task {
    std::int64_t due_frame;
    std::function<void()> run;
  };
  // Everything due by the current frame step, in the order it was scheduled.
  std::vector<std::function<void()>> take_due();

  core::Engine& engine_;
  const core::Clock& clock_;
  std::vector<Task> tasks_;
  int hook_ = 0;
};

}  // namespace sitework::sdk

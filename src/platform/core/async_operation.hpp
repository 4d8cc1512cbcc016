#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sitework::core {

// An operation that completes over several frames (an asynchronous scene load, a service start).
// Progress and completion are written by its owner on the main thread and read by game code.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float progress() const { return progress_; }
  bool is_done() const { return done_; }

  // Scene loads hold at 0.9 until this is set.
  bool allow_scene_activation() const { return allow_activation_; }
  void set_allow_scene_activation(bool allow) { allow_activation_ = allow; }

  void on_completed(std::function<void()> callback) { completed_.push_back(std::move(callback)); }

  // For the owner of the operation.
  void set_progress(float progress) { progress_ = progress; }
  void complete() {
    progress_ = 1.0f;
    done_ = true;
    auto callbacks = std::move(completed_);
    for (auto& callback : callbacks) callback();
  }

 private:
  float progress_ = 0.0f;
  bool done_ = false;
  bool allow_activation_ = true;
  std::vector<std::function<void()>> completed_;
};

}  // namespace sitework::core

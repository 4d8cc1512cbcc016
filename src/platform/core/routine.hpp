#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sitework::core {

class AsyncOperation;
using RoutineId = std::uint64_t;

// A step routine: a coroutine owned by a component that waits between its steps. It starts when
// handed to Component::start_routine and runs at once up to its first wait. Another routine can be
// awaited inside one (`co_await other()`), which runs it to its end first.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it nested, then continues.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, ScaledSeconds, UnscaledSeconds, Frame, PhysicsStep, Condition, Async };
  Kind kind = Kind::None;
  std::int64_t until_us = 0;  // seconds waits: the clock value to reach
  std::int64_t after = 0;     // frame or physics-step count to pass
  std::function<bool()> condition;
  std::shared_ptr<AsyncOperation> operation;
};

namespace detail {
void suspend_current_routine(RoutineWait wait, std::coroutine_handle<> resume_point);
RoutineWait make_seconds_wait(float seconds, bool scaled);
RoutineWait make_frame_wait();
RoutineWait make_physics_wait();
}  // namespace detail

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { detail::suspend_current_routine(std::move(wait), h); }
  void await_resume() const noexcept {}
};

// Waits a number of seconds of scaled game time (stands still at time scale 0).
inline WaitAwaiter wait_seconds(float seconds) { return {detail::make_seconds_wait(seconds, true)}; }
// Waits a number of real seconds, whatever the time scale.
inline WaitAwaiter wait_unscaled(float seconds) { return {detail::make_seconds_wait(seconds, false)}; }
// Continues in the next frame step.
inline WaitAwaiter next_frame() { return {detail::make_frame_wait()}; }
// Continues after the next physics step.
inline WaitAwaiter next_physics_step() { return {detail::make_physics_wait()}; }
// Continues in the first frame step where the condition holds (checked once per frame).
inline WaitAwaiter wait_until(std::function<bool()> condition) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Condition;
  w.condition = std::move(condition);
  return {std::move(w)};
}
// Continues once the asynchronous operation is done.
WaitAwaiter wait_for(std::shared_ptr<AsyncOperation> operation);

}  // namespace sitework::core

/*
 * Schedules coroutines over frames and physics steps. `start` runs a routine to its first wait;
 * the awaiter then records the wait and the handle to continue from in the running entry, and
 * `resume_due` or `resume_physics` continues it once `due` agrees. Frames are destroyed in
 * `finish`, but entries stay in the list until `compact` runs with no routine active. The running
 * entry, scheduler and clock are set only around a resumption, so waits have to be created inside
 * one.
 */
#include "platform/core/routines.hpp"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

#include "platform/core/async_operation.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace sitework::core {

// A nested routine hands control straight to the one awaiting it. An outermost routine has no
// continuation, so the no-op handle returns control to `resume`, with the frame left suspended for
// `finish` to destroy.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

// The error is logged and swallowed, after which the coroutine goes on to its final suspend. A
// parent awaiting this routine therefore continues as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log_error(fmt::format("A step routine stopped: {}", e.what()));
  } catch (...) {
    log_error("A step routine stopped on an unknown error");
  }
}

namespace {
// The clock of the scheduler whose routine is running on this thread (waits measure from it).
thread_local const Clock* g_running_clock = nullptr;

const Clock& running_clock() {
  assert(g_running_clock && "a routine waited outside the routine scheduler");
  return *g_running_clock;
}
}  // namespace

namespace detail {

void suspend_current_routine(RoutineWait wait, std::coroutine_handle<> resume_point) {
  Routines* routines = Routines::running_in();
  assert(routines && "a routine waited outside the routine scheduler");
  routines->suspend_current(std::move(wait), resume_point);
}

RoutineWait make_seconds_wait(float seconds, bool scaled) {
  RoutineWait w;
  w.kind = scaled ? RoutineWait::Kind::ScaledSeconds : RoutineWait::Kind::UnscaledSeconds;
  const Clock& clock = running_clock();
  const std::int64_t scaled_now = clock.now_us();
  // Negative durations count as zero. A 0.5 s wait made at 2,000,000 µs is due from 2,500,000 µs.
  w.until_us = (scaled ? scaled_now : clock.unscaled_us()) + seconds_to_us(std::max(0.0f, seconds));
  // The frame is stored too, so even a zero-second wait made in frame 10 is not due before frame
  // 11.
  w.after = clock.frame_count();
  return w;
}

RoutineWait make_frame_wait() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Frame;
  w.after = running_clock().frame_count();
  return w;
}

RoutineWait make_physics_wait() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::PhysicsStep;
  w.after = running_clock().physics_step_count();
  return w;
}

}  // namespace detail

WaitAwaiter wait_for(std::shared_ptr<AsyncOperation> operation) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Async;
  w.operation = std::move(operation);
  return {std::move(w)};
}

// Destroying the outermost frame also destroys the nested routines it is awaiting, since their
// `Routine` objects live in that frame.
Routines::~Routines() {
  for (auto& e : entries_)
    if (e->top) e->top.destroy();
}

// Returns 0 when nothing was started; real ids begin at 1. A routine that never waits has already
// ended when its id is returned.
RoutineId Routines::start(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  if (!owner.game_object().active_in_hierarchy()) {
    log_error(fmt::format("Coroutine couldn't be started because the the game object '{}' is inactive!",
                          owner.game_object().name()));
    return 0;
  }
  auto entry = std::make_unique<Entry>();
  entry->id = next_id_++;
  entry->owner = Ref<Component>(owner);
  entry->owner_raw = &owner;
  entry->top = routine.release();
  // Entries sit behind unique_ptr, so this reference survives the vector growing when the routine
  // starts others during `resume`.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  ++owner.routine_count_;
  const RoutineId id = e.id;
  resume(e);
  return id;
}

// Only marks the entry while a routine is running, because the frame to be destroyed may be on the
// call stack. A routine that stops itself runs on to its next wait and ends there.
void Routines::stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id && e->top) e->stopped = true;
  if (!running_) compact();
}

void Routines::stop_all(const Component& owner) {
  if (owner.routine_count_ == 0) return;
  for (auto& e : entries_)
    if (e->owner_raw == &owner && e->top) e->stopped = true;
  if (!running_) compact();
}

bool Routines::due(const Entry& e) const {
  switch (e.wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::ScaledSeconds:
      return clock_.frame_count() > e.wait.after && clock_.scaled_us() >= e.wait.until_us;
    case RoutineWait::Kind::UnscaledSeconds:
      return clock_.frame_count() > e.wait.after && clock_.unscaled_us() >= e.wait.until_us;
    case RoutineWait::Kind::Frame: return clock_.frame_count() > e.wait.after;
    case RoutineWait::Kind::PhysicsStep: return clock_.physics_step_count() > e.wait.after;
    case RoutineWait::Kind::Condition: return !e.wait.condition || e.wait.condition();
    case RoutineWait::Kind::Async: return !e.wait.operation || e.wait.operation->is_done();
  }
  return true;
}

void Routines::resume(Entry& e) {
  // Saved and restored because a running routine can start another one, which nests this call.
  Entry* previous = running_;
  Routines* previous_in = running_in_;
  const Clock* previous_clock = g_running_clock;
  running_ = &e;
  running_in_ = this;
  g_running_clock = &clock_;
  // The first run enters the outermost frame; later ones enter the frame that waited, which may be
  // a nested routine.
  const std::coroutine_handle<> point = e.resume_point ? e.resume_point : std::coroutine_handle<>(e.top);
  e.wait = {};
  // Cleared before resuming, so that a handle found afterwards proves the routine waited again.
  // Without a new one nothing could continue it, and it is finished.
  e.resume_point = {};
  point.resume();
  running_ = previous;
  running_in_ = previous_in;
  g_running_clock = previous_clock;
  if (e.top.done() || e.stopped || !e.resume_point) finish(e);
}

// Clearing `top` marks the entry dead but leaves it in the list, so the index loops keep their
// places. The owner may already be gone, in which case there is no count to lower.
void Routines::finish(Entry& e) {
  if (!e.top) return;
  e.top.destroy();
  e.top = {};
  if (Component* owner = e.owner.get()) --owner->routine_count_;
  has_dead_ = true;
}

void Routines::suspend_current(RoutineWait wait, std::coroutine_handle<> resume_point) {
  assert(running_);
  running_->wait = std::move(wait);
  running_->resume_point = resume_point;
}

void Routines::resume_due() {
  // Routines started during this pass are appended beyond `n`; they have already run to their
  // first wait and are looked at again in the next pass.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.top) continue;
    Component* owner = e.owner.get();
    if (e.stopped || !owner || !owner->game_object().active_in_hierarchy()) {
      finish(e);
      continue;
    }
    if (e.wait.kind != RoutineWait::Kind::PhysicsStep && due(e)) resume(e);
  }
  compact();
}

void Routines::resume_physics() {
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.top || e.wait.kind != RoutineWait::Kind::PhysicsStep) continue;
    Component* owner = e.owner.get();
    if (e.stopped || !owner || !owner->game_object().active_in_hierarchy()) {
      finish(e);
      continue;
    }
    if (due(e)) resume(e);
  }
  compact();
}

// Also finishes entries that were stopped while another routine was running and so could not be
// destroyed then.
void Routines::compact() {
  if (running_) return;
  for (auto& e : entries_)
    if (e->top && e->stopped) finish(*e);
  if (!has_dead_) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->top; });
  has_dead_ = false;
}

std::size_t Routines::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->top && !e->stopped; }));
}

bool Routines::is_running(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && e->top && !e->stopped; });
}

}  // namespace sitework::core

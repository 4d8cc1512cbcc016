#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace sitework::core {

class Component;
class Clock;

// Runs the step routines of every component. A routine whose object is deactivated or destroyed
// ends for good at its next resumption; disabling the component alone does not stop it.
class Routines {
 public:
  explicit Routines(const Clock& clock) : clock_(clock) {}
  ~Routines();

  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stop_all(const Component& owner);
  // Marks every routine of the component to end without resuming again.
  void end_for_owner(const Component& owner) { stop_all(owner); }

  // Resumes what is due in this frame step (everything but physics-step waits).
  void resume_due();
  // Resumes what waits for the physics step that just ran.
  void resume_physics();

  std::size_t size() const;
  bool is_running(RoutineId id) const;

  // Called by the awaiters of the routine that is running now.
  void suspend_current(RoutineWait wait, std::coroutine_handle<> resume_point);
  static Routines* running_in() { return running_in_; }

 private:
  struct Entry {
    RoutineId id;
    Ref<Component> owner;
    const Component* owner_raw;
    Routine::Handle top;
    std::coroutine_handle<> resume_point;
    RoutineWait wait;
    bool stopped = false;
  };
  bool due(const Entry& e) const;
  void resume(Entry& e);
  void finish(Entry& e);
  void compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId next_id_ = 1;
  Entry* running_ = nullptr;
  bool has_dead_ = false;
  static inline thread_local Routines* running_in_ = nullptr;
};

}  // namespace sitework::core

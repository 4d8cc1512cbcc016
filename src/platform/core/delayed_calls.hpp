#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/object.hpp"

namespace sitework::core {

class Component;
struct MethodInfo;

// Per component and method name: how many calls are pending, and the epoch that a cancel bumps so
// that calls scheduled before it no longer fire.
struct PendingName {
  const MethodInfo* method = nullptr;
  int pending = 0;
  std::uint32_t epoch = 0;
};

// Calls of a component's own methods by name after a delay in scaled time. A call survives the
// component being disabled or its object deactivated, and runs on the inactive component; only a
// cancel or the component's destruction removes it.
class DelayedCalls {
 public:
  explicit DelayedCalls(const class Clock& clock) : clock_(clock) {}

  // Returns false (with a warning) when the component's class has no such method.
  bool schedule(Component& component, std::string_view method, std::int64_t delay_us,
                std::int64_t repeat_us = -1);
  void cancel_all(Component& component);
  void cancel(Component& component, std::string_view method);
  bool is_pending(const Component& component) const;
  bool is_pending(const Component& component, std::string_view method) const;

  // Runs every call due at or before now_us, by due time, ties in scheduling order. Calls scheduled
  // while this runs wait for the next frame step, so a repeating call fires at most once per step.
  void run_due(std::int64_t now_us);

  std::size_t size() const { return heap_.size(); }
  void clear();

 private:
  // Kept small: the heap moves entries around a lot. Repeating calls keep their rate aside.
  struct Entry {
    std::int64_t due_us;
    std::uint64_t seq;
    Ref<Component> target;
    const MethodInfo* method;
    std::uint32_t epoch;
    std::int32_t repeat = -1;  // index into repeats_, or -1 for a single call
  };
  static bool later(const Entry& a, const Entry& b) {
    return a.due_us != b.due_us ? a.due_us > b.due_us : a.seq > b.seq;
  }
  PendingName* find_name(const Component& component, const MethodInfo* method) const;
  PendingName& name_slot(Component& component, const MethodInfo* method);
  void push(Entry entry);

  std::vector<Entry> heap_;
  std::vector<Entry> held_;  // due, but scheduled during this run
  std::vector<std::int64_t> repeats_;
  std::vector<std::int32_t> free_repeats_;
  const Clock& clock_;
  std::uint64_t next_seq_ = 1;
};

}  // namespace sitework::core

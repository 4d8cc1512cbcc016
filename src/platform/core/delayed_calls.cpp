/*
 * Fires component methods by name once their delay has run out, using a heap with the earliest due
 * time in front. Scheduling resolves the name to a method and notes it on the component itself, as
 * a pending count and an epoch. Each heap entry copies that epoch, so a cancel need not search the
 * heap: it bumps the epoch, and the stale entry is dropped when it comes due.
 */
#include "platform/core/delayed_calls.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace sitework::core {

namespace {
const MethodInfo* lookup(const Component& component, std::string_view method) {
  const ClassInfo* info = component.class_info();
  return info ? info->find_method(method) : nullptr;
}
std::string class_name(const Component& component) {
  return component.class_info() ? component.class_info()->name() : std::string("Component");
}
}  // namespace

// The result points into the component's own list, so use it before another name is added there.
PendingName* DelayedCalls::find_name(const Component& component, const MethodInfo* method) const {
  for (PendingName& n : const_cast<Component&>(component).pending_names_)
    if (n.method == method) return &n;
  return nullptr;
}

PendingName& DelayedCalls::name_slot(Component& component, const MethodInfo* method) {
  if (PendingName* n = find_name(component, method)) return *n;
  component.pending_names_.push_back({method, 0, 0});
  return component.pending_names_.back();
}

void DelayedCalls::push(Entry entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), later);
}

bool DelayedCalls::schedule(Component& component, std::string_view method, std::int64_t delay_us,
                            std::int64_t repeat_us) {
  const MethodInfo* info = lookup(component, method);
  if (!info || info->takes_int) {
    log_warning(
        fmt::format("Trying to Invoke method: {}.{} couldn't be called.", class_name(component), method));
    return false;
  }
  PendingName& slot = name_slot(component, info);
  ++slot.pending;
  std::int32_t repeat = -1;
  // A negative rate means a single call. Entries refer to rates by index, so a freed place is
  // reused and the other rates stay where they are.
  if (repeat_us >= 0) {
    if (free_repeats_.empty()) {
      repeat = static_cast<std::int32_t>(repeats_.size());
      repeats_.push_back(repeat_us);
    } else {
      repeat = free_repeats_.back();
      free_repeats_.pop_back();
      repeats_[static_cast<std::size_t>(repeat)] = repeat_us;
    }
  }
  // From inside a physics step (a trigger contact, say) the delay counts from that step's time.
  const std::int64_t now = clock_.now_us();
  push({now + std::max<std::int64_t>(delay_us, 0), next_seq_++, Ref<Component>(component), info, slot.epoch,
        repeat});
  return true;
}

void DelayedCalls::clear() {
  heap_.clear();
  held_.clear();
  repeats_.clear();
  free_repeats_.clear();
}

void DelayedCalls::cancel_all(Component& component) {
  // The entries themselves stay in the heap, and size() counts them until they come due.
  for (PendingName& n : component.pending_names_) {
    ++n.epoch;
    n.pending = 0;
  }
}

void DelayedCalls::cancel(Component& component, std::string_view method) {
  const MethodInfo* info = lookup(component, method);
  if (!info) return;
  if (PendingName* n = find_name(component, info)) {
    ++n->epoch;
    n->pending = 0;
  }
}

bool DelayedCalls::is_pending(const Component& component) const {
  return std::any_of(component.pending_names_.begin(), component.pending_names_.end(),
                     [](const PendingName& n) { return n.pending > 0; });
}

bool DelayedCalls::is_pending(const Component& component, std::string_view method) const {
  const MethodInfo* info = lookup(component, method);
  const PendingName* n = info ? find_name(component, info) : nullptr;
  return n && n->pending > 0;
}

void DelayedCalls::run_due(std::int64_t now_us) {
  // Marks off the calls made during this run. With next_seq_ at 8, a call scheduled by a running
  // method gets 8 or more and is held back, even if it is already due.
  const std::uint64_t limit = next_seq_;
  while (!heap_.empty() && heap_.front().due_us <= now_us) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    if (e.seq >= limit) {
      held_.push_back(std::move(e));
      continue;
    }
    Component* target = e.target.get();
    PendingName* slot = target ? find_name(*target, e.method) : nullptr;
    if (!slot || slot->epoch != e.epoch) {
      // Destroyed or cancelled: the call is dropped.
      if (e.repeat >= 0) free_repeats_.push_back(e.repeat);
      continue;
    }
    // The bookkeeping comes before the call because the method may destroy its own component, and
    // slot with it. A single call no longer counts as pending while it runs.
    if (e.repeat < 0) {
      --slot->pending;
    } else {
      Entry next = e;
      next.seq = next_seq_++;
      // Counted from the old due time, so a late frame causes no drift: due at 1,000 with a rate
      // of 500 and run at 1,200, the call is next due at 1,500. The floor of 1 keeps a zero rate
      // moving forward.
      next.due_us = e.due_us + std::max<std::int64_t>(repeats_[static_cast<std::size_t>(e.repeat)], 1);
      push(std::move(next));
    }
    e.method->call(*target, 0);
  }
  for (Entry& e : held_) push(std::move(e));
  held_.clear();
}

}  // namespace sitework::core

#pragma once

#include <cstdint>
#include <mutex>

#include "platform/core/event.hpp"

namespace sitework::sdk {

// A multicast event that an SDK may raise on its own thread while game code adds or removes
// handlers on the main thread. Same identity rules as core::Event; the handlers run outside the
// lock, so a handler may add or remove handlers of the same event.
template <class... Args>
class SharedEvent {
 public:
  using Handler = typename core::Event<Args...>::Handler;

  void add(const void* owner, std::uintptr_t key, Handler handler) {
    std::lock_guard lock(mutex_);
    event_.add(owner, key, std::move(handler));
  }
  template <class T>
  void add(T* owner, void (T::*member)(Args...)) {
    std::lock_guard lock(mutex_);
    event_.add(owner, member);
  }
  std::uintptr_t add(Handler handler) {
    std::lock_guard lock(mutex_);
    return event_.add(std::move(handler));
  }
  template <class T>
  bool remove(T* owner, void (T::*member)(Args...)) {
    std::lock_guard lock(mutex_);
    return event_.remove(owner, member);
  }
  bool remove(std::uintptr_t anonymous_key) {
    std::lock_guard lock(mutex_);
    return event_.remove(anonymous_key);
  }
  void remove_all_of(const void* owner) {
    std::lock_guard lock(mutex_);
    event_.remove_all_of(owner);
  }
  void clear() {
    std::lock_guard lock(mutex_);
    event_.clear();
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return event_.size();
  }

  void raise(Args... args) const {
    core::Event<Args...> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = event_;
    }
    snapshot.raise(args...);
  }
  void operator()(Args... args) const { raise(args...); }

 private:
  mutable std::mutex mutex_;
  core::Event<Args...> event_;
};

}  // namespace sitework::sdk

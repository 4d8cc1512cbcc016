#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace sitework::core {

// A multicast event. Handlers are identified by (owner, key) so that a handler added as a member
// function can be removed by naming the same owner and member again, as the game's code does.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // A handler identified by an owner pointer and a key of the caller's choosing.
  void add(const void* owner, std::uintptr_t key, Handler handler) {
    handlers_.push_back({owner, key, std::move(handler)});
  }
  template <class T, class U>
  void add(T* owner, void (U::*member)(Args...)) {
    static_assert(std::is_base_of_v<U, T>);
    add(owner, key_of(member), [owner, member](Args... args) { (owner->*member)(args...); });
  }
  // An anonymous handler; the returned key removes it.
  std::uintptr_t add(Handler handler) {
    const std::uintptr_t key = ++anonymous_;
    add(nullptr, key, std::move(handler));
    return key;
  }

  // Removes the most recently added matching handler, as a delegate removal does.
  bool remove(const void* owner, std::uintptr_t key) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->owner == owner && it->key == key) {
        handlers_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  template <class T, class U>
  bool remove(T* owner, void (U::*member)(Args...)) {
    return remove(owner, key_of(member));
  }
  bool remove(std::uintptr_t anonymous_key) { return remove(nullptr, anonymous_key); }
  void remove_all_of(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
  }
  void clear() { handlers_.clear(); }

  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }
  std::size_t count(const void* owner) const {
    std::size_t n = 0;
    for (const Entry& e : handlers_) n += e.owner == owner;
    return n;
  }

  // Handlers added or removed while it runs take effect from the next raise.
  void raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { raise(args...); }

 private:
  struct Entry {
    const void* owner;
    std::uintptr_t key;
    Handler handler;
  };
  template <class M>
  static std::uintptr_t key_of(M member) {
    // Member pointers have no ordering; their bytes identify them well enough for removal.
    std::uintptr_t key = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&member);
    for (std::size_t i = 0; i < sizeof(member); ++i) key = key * 131 + bytes[i];
    return key;
  }
  std::vector<Entry> handlers_;
  std::uintptr_t anonymous_ = 0;
};

}  // namespace sitework::core

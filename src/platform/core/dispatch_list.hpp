#pragma once

#include <cstdint>
#include <vector>

namespace sitework::core {

class Component;

// The components that receive one per-frame call, kept in the order they were first enabled.
// Removal during a pass only clears the entry; additions during a pass wait until it ends.
class DispatchList {
 public:
  void add(Component* component);
  void remove(Component* component);

  template <class F>
  void for_each(F&& call) {
    // While iterating nothing is inserted into entries_ (additions wait in incoming_), so its storage
    // stays put for the whole pass.
    iterating_ = true;
    const Entry* const begin = entries_.data();
    const Entry* const end = begin + entries_.size();
    for (const Entry* e = begin; e != end; ++e) {
      if (Component* c = e->component) call(*c);
    }
    iterating_ = false;
    settle();
  }

  std::size_t size() const { return entries_.size() - holes_ + incoming_.size(); }

 private:
  struct Entry {
    std::uint64_t order;
    Component* component;
  };
  void settle();
  static void insert_sorted(std::vector<Entry>& into, Entry e);

  std::vector<Entry> entries_;
  std::vector<Entry> incoming_;
  std::size_t holes_ = 0;
  bool iterating_ = false;
};

}  // namespace sitework::core

/*
 * Keeps components sorted by enable order, so a pass calls them in that order. During a pass the
 * entry list keeps its size: a removal blanks its entry, an addition goes to incoming_, and
 * settle() brings the list up to date when the pass ends.
 */
#include "platform/core/dispatch_list.hpp"

#include <algorithm>

#include "platform/core/component.hpp"

namespace sitework::core {

void DispatchList::insert_sorted(std::vector<Entry>& into, Entry e) {
  // The highest order is appended without a search: with 3 and 7 stored, 9 goes to the back, while
  // 5 needs the search to land between them.
  if (into.empty() || into.back().order < e.order) {
    into.push_back(e);
    return;
  }
  auto at = std::lower_bound(into.begin(), into.end(), e.order,
                             [](const Entry& x, std::uint64_t order) { return x.order < order; });
  into.insert(at, e);
}

void DispatchList::add(Component* component) {
  const Entry e{component->enable_order(), component};
  if (iterating_) {
    insert_sorted(incoming_, e);
    return;
  }
  auto at = std::lower_bound(entries_.begin(), entries_.end(), e.order,
                             [](const Entry& x, std::uint64_t order) { return x.order < order; });
  if (at != entries_.end() && at->order == e.order) {
    // Its old place, left empty by a removal during a pass.
    if (!at->component) --holes_;
    at->component = component;
    return;
  }
  insert_sorted(entries_, e);
}

void DispatchList::remove(Component* component) {
  const std::uint64_t order = component->enable_order();
  auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                             [](const Entry& x, std::uint64_t o) { return x.order < o; });
  if (at != entries_.end() && at->order == order && at->component == component) {
    // Erasing here would shift entries under the running loop. A blank is skipped, so a component
    // removed before its turn is not called in this pass.
    if (iterating_) {
      at->component = nullptr;
      ++holes_;
    } else {
      entries_.erase(at);
    }
    return;
  }
  auto in = std::lower_bound(incoming_.begin(), incoming_.end(), order,
                             [](const Entry& x, std::uint64_t o) { return x.order < o; });
  if (in != incoming_.end() && in->order == order) incoming_.erase(in);
}

void DispatchList::settle() {
  // Blanks go first, so a component removed and added again in one pass does not end up beside its
  // own blank entry.
  if (holes_ > 0) {
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
  }
  for (const Entry& e : incoming_) insert_sorted(entries_, e);
  incoming_.clear();
}

}  // namespace sitework::core

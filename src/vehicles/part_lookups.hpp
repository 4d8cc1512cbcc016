#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/format.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"

namespace sitework::game {

// The lookups of a vehicle's own parts (rigs, forks, tracks, the wheel-collider car), which are not
// mission steps: what the content must give them is reported against the part as "Class.field"
// (once per fault, so that `sitework validate` names it), and the caller skips what needed it.
class PartLookups {
 public:
  explicit PartLookups(const core::Component& part) : part_(part) {}

  template <class T>
  T* need(const core::Ref<T>& ref, std::string_view field) const {
    if (T* found = ref.get()) return found;
    report(field, "is not set");
    return nullptr;
  }
  template <class T>
  T* element(const std::vector<core::Ref<T>>& list, std::size_t index, std::string_view field) const {
    if (index >= list.size()) {
      report(field, core::format("has no element {0} ({1} given)", index, list.size()));
      return nullptr;
    }
    if (T* found = list[index].get()) return found;
    report(core::format("{0}[{1}]", field, index), "is not set");
    return nullptr;
  }
  // Every element below `count` is there.
  template <class T>
  bool elements(const std::vector<core::Ref<T>>& list, std::size_t count, std::string_view field) const {
    bool all = true;
    for (std::size_t i = 0; i < count; ++i) all = element(list, i, field) && all;
    return all;
  }
  template <class C>
  C* part_of(const core::GameObject* object, std::string_view field, std::string_view what) const {
    if (!object) return nullptr;
    C* found = object->get_component<C>();
    if (!found) report(field, core::format("\"{0}\" has no {1}", object->name(), what));
    return found;
  }

  void report(std::string_view field, std::string message) const;

 private:
  const core::Component& part_;
};

}  // namespace sitework::game

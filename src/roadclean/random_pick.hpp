#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::roadclean {

// One element drawn uniformly from a list the content fills. An empty list is reported once and
// gives nothing, without a draw; an unset element is reported and gives nothing, after its draw.
template <class T>
T* pick_random(const std::vector<core::Ref<T>>& list, const core::Component& owner, const char* field) {
  if (list.empty()) {
    scene::report_field(owner, field, "the list is empty: nothing is placed or played");
    return nullptr;
  }
  const int index = core::Random::range(0, static_cast<int>(list.size()));
  return scene::require_element(list, static_cast<std::size_t>(index), owner, field);
}

}  // namespace sitework::roadclean

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::roadclean {

// One element drawn uniformly from a list the content fills. An empty list is reported once and
// gives nothing, without a draw; an unset element is reported and gives nothing, after its draw.
template <class T>
T* pick_random(const std::vector<core::Ref<T>>& list, const core::Component& owner, const char* field) {
  if (list.empty()) {
    scene::report_content_problem(owner.game_object(), field,
                                  "the list is empty: nothing is placed or played");
    return nullptr;
  }
  const int index = core::Random::range(0, static_cast<int>(list.size()));
  T* picked = list[static_cast<std::size_t>(index)].get();
  if (!picked) {
    scene::report_content_problem(
        owner.game_object(), field,
        "element " + std::to_string(index) + " is not set: nothing is placed or played");
  }
  return picked;
}

}  // namespace sitework::roadclean

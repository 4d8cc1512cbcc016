/*
 * Works out what the canvas groups make of an object by walking from it up through its parents.
 * The state starts fully visible and usable, and each active, enabled group can only narrow it.
 */
#include "platform/ui/canvas_group.hpp"

#include <algorithm>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

void CanvasGroup::bind(core::ClassBuilder<CanvasGroup>& c) {
  c.field("alpha", &CanvasGroup::alpha_)
      .field("interactable", &CanvasGroup::interactable_)
      .field("blocks_raycasts", &CanvasGroup::blocks_raycasts_)
      .field("ignore_parent_groups", &CanvasGroup::ignore_parent_groups_);
}

// Clamped on reading too, since the bound field can hold a value that never went through
// set_alpha().
float CanvasGroup::alpha() const { return std::clamp(alpha_, 0.0f, 1.0f); }
void CanvasGroup::set_alpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::on_create() { sync_rect_transform(game_object()); }

GroupState group_state(const core::GameObject& object) {
  GroupState state;
  for (const core::GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (const CanvasGroup* g : o->get_components<CanvasGroup>()) {
      if (!g->is_active_and_enabled()) continue;
      // Alphas multiply: 0.5 inside 0.5 gives 0.25.
      state.alpha *= g->alpha();
      state.interactable = state.interactable && g->interactable();
      state.blocks_raycasts = state.blocks_raycasts && g->blocks_raycasts();
      // The walk stops only after all groups on this object have counted.
      stop = stop || g->ignore_parent_groups();
    }
    if (stop) break;
  }
  return state;
}

}  // namespace sitework::ui

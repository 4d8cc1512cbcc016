/*
 * Decides whether a control may be used by joining its own flag with the state group_state()
 * reports for its object, asked afresh on each call.
 */
#include "platform/ui/selectable.hpp"

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

void Selectable::bind(core::ClassBuilder<Selectable>& c) {
  c.field("interactable", &Selectable::interactable_);
}

bool Selectable::is_interactable() const { return interactable_ && group_state(game_object()).interactable; }

bool Selectable::can_be_used() const {
  // The control's own state is tested first, so a disabled one returns before the group and canvas
  // lookups.
  if (!is_active_and_enabled() || !interactable_) return false;
  const GroupState groups = group_state(game_object());
  return groups.interactable && groups.blocks_raycasts && on_shown_canvas(game_object());
}

void Selectable::on_create() { sync_rect_transform(game_object()); }

}  // namespace sitework::ui

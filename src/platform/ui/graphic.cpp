/*
 * Decides whether a graphic can be seen, from its own state, the canvases above it and the
 * combined alpha of its canvas groups.
 */
#include "platform/ui/graphic.hpp"

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

void Graphic::bind(core::ClassBuilder<Graphic>& c) {
  c.field("color", &Graphic::color_).field("raycast_target", &Graphic::raycast_target_);
}

Canvas* Graphic::canvas() const { return game_object().get_component_in_parent<Canvas>(); }

bool on_shown_canvas(const core::GameObject& object) {
  bool found = false;
  for (const core::GameObject* o = &object; o; o = o->parent()) {
    for (const Canvas* c : o->get_components<Canvas>()) {
      // One disabled canvas at any level hides the object, even if the nearest one is enabled.
      if (!c->enabled()) return false;
      found = true;
    }
  }
  return found;
}

bool Graphic::is_shown() const {
  if (!is_active_and_enabled() || !on_shown_canvas(game_object())) return false;
  // The product is zero as soon as either factor is, so an opaque colour under a group of alpha 0
  // is not shown.
  return color_.a * group_state(game_object()).alpha > 0.0f;
}

void Graphic::on_create() { sync_rect_transform(game_object()); }

}  // namespace sitework::ui

#include "platform/ui/pointer_control.hpp"

#include <algorithm>

#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

UiRect PointerControl::screen_rect() const {
  const RectTransform* rt = rect_transform_of(game_object());
  if (!rt) return {};
  const auto corners = rt->world_corners();
  core::Vec2 lo(corners[0]);
  core::Vec2 hi(corners[0]);
  for (const core::Vec3& c : corners) {
    lo = glm::min(lo, core::Vec2(c));
    hi = glm::max(hi, core::Vec2(c));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void PointerControl::pointer_down(core::Vec2 at) {
  held_ = true;
  on_pointer_down(at);
}

void PointerControl::pointer_drag(core::Vec2 at) {
  if (held_) on_pointer_drag(at);
}

void PointerControl::pointer_up() {
  if (!held_) return;
  held_ = false;
  on_pointer_up();
}

// A control switched off under a finger lets go at once: nothing it holds may outlive it.
void PointerControl::on_disable() { pointer_up(); }

}  // namespace sitework::ui

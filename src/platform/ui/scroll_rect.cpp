/*
 * Turns the content's place behind the viewport into a scroll position from 0 to 1 per axis, and
 * back. Reading and writing both begin with extents(), which measures the two rectangles in the
 * viewport's own space. No scroll position is stored: it is derived from the transforms at each
 * call, and setting it moves the content's transform while the viewport stays put.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::ui {

void ScrollRect::bind(core::ClassBuilder<ScrollRect>& c) {
  c.field("content", &ScrollRect::content_)
      .field("viewport", &ScrollRect::viewport_)
      .field("horizontal", &ScrollRect::horizontal_)
      .field("vertical", &ScrollRect::vertical_);
}

RectTransform* ScrollRect::content() const { return core::cached_cast<RectTransform>(content_.get()); }

RectTransform* ScrollRect::viewport() const {
  if (auto* v = core::cached_cast<RectTransform>(viewport_.get())) return v;
  return rect_transform_of(game_object());
}

bool ScrollRect::extents(Extents& out) const {
  RectTransform* view = viewport();
  RectTransform* content_rt = content();
  if (!view || !content_rt) return false;
  const UiRect vr = view->rect();
  out.view_min = vr.min();
  out.view_size = vr.size();
  // The content's corners seen from the viewport.
  core::Vec2 lo(0.0f);
  core::Vec2 hi(0.0f);
  bool first = true;
  // Taking the minimum and maximum over the converted corners gives a box that encloses the
  // content even when it is rotated or scaled against the viewport.
  for (const core::Vec3& corner : content_rt->world_corners()) {
    const core::Vec2 p(view->inverse_transform_point(corner));
    lo = first ? p : glm::min(lo, p);
    hi = first ? p : glm::max(hi, p);
    first = false;
  }
  out.content_min = lo;
  out.content_size = hi - lo;
  return true;
}

float ScrollRect::normalized(int axis) const {
  Extents e;
  if (!extents(e)) return 0.0f;
  const float hidden = e.content_size[axis] - e.view_size[axis];
  // Content no larger than the viewport has nothing to scroll, and dividing by a size this near
  // zero would be meaningless.
  if (hidden <= 1e-4f) return 0.0f;
  // With the viewport from 0 to 100 and content 300 wide starting at -50, 200 is hidden and the
  // result is 50 / 200 = 0.25.
  return (e.view_min[axis] - e.content_min[axis]) / hidden;
}

void ScrollRect::set_normalized(int axis, float value) {
  Extents e;
  if (!extents(e)) return;
  const float hidden = e.content_size[axis] - e.view_size[axis];
  if (hidden <= 1e-4f) return;
  // The inverse of normalized(): 0.25 with 200 hidden puts the content's lower edge at 0 - 0.25 *
  // 200 = -50.
  const float target_min = e.view_min[axis] - std::clamp(value, 0.0f, 1.0f) * hidden;
  core::Vec3 delta(0.0f);
  delta[axis] = target_min - e.content_min[axis];
  RectTransform* view = viewport();
  RectTransform* content_rt = content();
  // The delta is a direction in viewport space, so the transformed origin is subtracted to keep
  // rotation and scale but drop the viewport's own position.
  const core::Vec3 world_delta = view->transform_point(delta) - view->transform_point(core::Vec3(0.0f));
  content_rt->set_position(content_rt->position() + world_delta);
  content_rt->sync();
}

void ScrollRect::set_normalized_position(core::Vec2 position) {
  set_normalized(0, position.x);
  set_normalized(1, position.y);
}

void ScrollRect::on_create() { sync_rect_transform(game_object()); }

}  // namespace sitework::ui

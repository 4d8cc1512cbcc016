/*
 * Turns anchors, pivot, anchored position and size delta into a local position, and turns outside
 * moves back into an anchored position. Sizes and reference points are computed from the parent at
 * each call, so a resized parent shows at once in size() but reaches the local position only at
 * the next place(). placed_xy_ remembers the last placement, which lets sync() tell a move through
 * the plain transform from its own.
 */
#include "platform/ui/rect_transform.hpp"

#include <memory>

#include "platform/core/field_types.hpp"

namespace sitework::ui {

void RectTransform::bind(core::ClassBuilder<RectTransform>& c) {
  c.field("anchor_min", &RectTransform::anchor_min_)
      .field("anchor_max", &RectTransform::anchor_max_)
      .field("pivot", &RectTransform::pivot_)
      .field("anchored_position", &RectTransform::anchored_position_)
      .field("size_delta", &RectTransform::size_delta_);
}

core::Vec2 RectTransform::parent_size() const {
  const auto* p = core::cached_cast<const RectTransform>(parent());
  return p ? p->size() : core::Vec2(0.0f);
}

UiRect RectTransform::parent_rect() const {
  const auto* p = core::cached_cast<const RectTransform>(parent());
  return p ? p->rect() : UiRect{};
}

core::Vec2 RectTransform::anchor_reference() const {
  const UiRect pr = parent_rect();
  // The reference lies at the pivot's fraction between the two anchors. A parent 200 wide with
  // pivot 0.5 starts at -100, so anchors 0 and 1 with pivot 0.5 here give -100 + 200 * 0.5 = 0.
  return pr.min() + pr.size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

core::Vec2 RectTransform::size() const {
  if (driven_by_canvas_) return size_delta_;
  // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180; equal anchors make the
  // delta the whole size.
  return parent_size() * (anchor_max_ - anchor_min_) + size_delta_;
}

UiRect RectTransform::rect() const {
  const core::Vec2 s = size();
  const core::Vec2 m = -pivot_ * s;
  return {m.x, m.y, s.x, s.y};
}

bool RectTransform::moved_outside() const {
  const core::Vec3 p = local_position();
  // False until the first placement; z is not compared, so a change of depth alone is no move.
  return placed_ && (p.x != placed_xy_.x || p.y != placed_xy_.y);
}

core::Vec2 RectTransform::anchored_position() const {
  // A move not yet synced is answered from the current position, without storing it.
  if (moved_outside()) return core::Vec2(local_position()) - anchor_reference();
  return anchored_position_;
}

void RectTransform::place() {
  const core::Vec2 xy = anchor_reference() + anchored_position_;
  const core::Vec3 p = local_position();
  // Only a real change touches the transform: the layout runs every frame and physics watches
  // for pose changes.
  if (p.x != xy.x || p.y != xy.y) set_local_position({xy.x, xy.y, p.z});
  // Recorded even when nothing was written, so that moved_outside has a base to compare with.
  placed_xy_ = xy;
  placed_ = true;
}

void RectTransform::sync() {
  if (driven_by_canvas_) return;
  if (moved_outside()) anchored_position_ = core::Vec2(local_position()) - anchor_reference();
  place();
}

void RectTransform::keep_pose() {
  if (driven_by_canvas_) return;
  anchored_position_ = core::Vec2(local_position()) - anchor_reference();
  place();
}

void RectTransform::set_anchored_position(core::Vec2 position) {
  anchored_position_ = position;
  if (!driven_by_canvas_) place();
}

void RectTransform::set_size_delta(core::Vec2 size) {
  sync();
  size_delta_ = size;
  sync();
}

void RectTransform::set_anchor_min(core::Vec2 anchor) {
  // A pending outside move must become an anchored position under the old anchors, as the new ones
  // would give another offset. The second sync then places with the new anchors.
  sync();
  anchor_min_ = anchor;
  sync();
}

void RectTransform::set_anchor_max(core::Vec2 anchor) {
  sync();
  anchor_max_ = anchor;
  sync();
}

void RectTransform::set_pivot(core::Vec2 pivot) {
  sync();
  pivot_ = pivot;
  sync();
}

void RectTransform::set_by_layout(core::Vec2 anchor_min, core::Vec2 anchor_max, core::Vec2 size_delta,
                                  core::Vec2 anchored_position) {
  // There is no sync first, so a pending outside move gives way to the group's values.
  anchor_min_ = anchor_min;
  anchor_max_ = anchor_max;
  size_delta_ = size_delta;
  anchored_position_ = anchored_position;
  if (!driven_by_canvas_) place();
}

void RectTransform::set_size(core::Vec2 size) {
  // Inverts the anchor formula of size(): asking for 180 in a parent 200 wide with anchors 0 and 1
  // stores -20.
  set_size_delta(size - parent_size() * (anchor_max_ - anchor_min_));
}

std::array<core::Vec3, 4> RectTransform::world_corners() const {
  const UiRect r = rect();
  return {transform_point({r.x, r.y, 0.0f}), transform_point({r.x, r.y + r.height, 0.0f}),
          transform_point({r.x + r.width, r.y + r.height, 0.0f}),
          transform_point({r.x + r.width, r.y, 0.0f})};
}

RectTransform* rect_transform_of(const core::GameObject& object) {
  return core::cached_cast<RectTransform>(&object.transform());
}

RectTransform& add_rect_transform(core::GameObject& object) {
  if (RectTransform* existing = rect_transform_of(object)) return *existing;
  auto owned = std::make_unique<RectTransform>();
  owned->set_class_info(core::ClassRegistry::instance().find<RectTransform>());
  RectTransform& ref = *owned;
  object.replace_transform(std::move(owned));
  // This reads the parent and the local position, so it runs once the transform sits in the
  // object.
  ref.keep_pose();
  return ref;
}

void sync_rect_transform(core::GameObject& object) {
  if (RectTransform* rt = rect_transform_of(object)) rt->sync();
}

}  // namespace sitework::ui

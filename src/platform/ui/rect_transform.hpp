#pragma once

#include <array>

#include "platform/core/class_registry.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/ui_rect.hpp"

namespace sitework::ui {

// The transform of a user-interface object: a rectangle placed in its parent's rectangle by
// anchors (fractions of the parent's rectangle), a pivot (a fraction of its own) and an anchored
// position (the pivot's offset from the anchors' reference point). Its local position follows from
// those; moving it through the plain transform (a tween, a world position, a change of parent)
// is taken back into the anchored position at the next layout.
class RectTransform : public core::Transform {
 public:
  RectTransform() { set_lays_out(); }
  core::Vec2 anchored_position() const;
  void set_anchored_position(core::Vec2 position);
  core::Vec2 size_delta() const { return size_delta_; }
  void set_size_delta(core::Vec2 size);
  core::Vec2 anchor_min() const { return anchor_min_; }
  core::Vec2 anchor_max() const { return anchor_max_; }
  void set_anchor_min(core::Vec2 anchor);
  void set_anchor_max(core::Vec2 anchor);
  core::Vec2 pivot() const { return pivot_; }
  void set_pivot(core::Vec2 pivot);

  // The rectangle in its own local space (the pivot at the origin).
  UiRect rect() const;
  core::Vec2 size() const;
  // Sets the size delta so that the rectangle has this size with the current anchors.
  void set_size(core::Vec2 size);
  // Corners in world space: lower left, upper left, upper right, lower right.
  std::array<core::Vec3, 4> world_corners() const;

  // Brings the local position in line with the anchored position, after taking in any move made
  // through the plain transform since the last time.
  void sync();
  // Takes the current local position as the anchored position (for a rectangle given to an object
  // that was placed as a plain one).
  void keep_pose();
  // A root canvas sets its own rectangle to the screen; the layout leaves it alone.
  void set_driven_by_canvas(bool driven) { driven_by_canvas_ = driven; }
  // A layout group places its children with all four values at once.
  void set_by_layout(core::Vec2 anchor_min, core::Vec2 anchor_max, core::Vec2 size_delta,
                     core::Vec2 anchored_position);
  bool driven_by_canvas() const { return driven_by_canvas_; }

  static void bind(core::ClassBuilder<RectTransform>& c);

 private:
  core::Vec2 parent_size() const;
  UiRect parent_rect() const;
  core::Vec2 anchor_reference() const;
  bool moved_outside() const;
  void place();

  core::Vec2 anchor_min_{0.5f};
  core::Vec2 anchor_max_{0.5f};
  core::Vec2 pivot_{0.5f};
  core::Vec2 anchored_position_{0.0f};
  core::Vec2 size_delta_{100.0f};

  // The local x and y the last placement wrote; anything else means the plain transform moved it.
  core::Vec2 placed_xy_{0.0f};
  bool placed_ = false;
  bool driven_by_canvas_ = false;
};

// The object's rectangle transform, or null when it has a plain transform.
RectTransform* rect_transform_of(const core::GameObject& object);
// Gives the object a rectangle transform (keeping its pose) unless it has one already.
RectTransform& add_rect_transform(core::GameObject& object);
// Places the object's rectangle transform, if it has one. The user-interface components call it
// when they are created, so that a copy or a new object sits where its anchored position says
// before game code moves it.
void sync_rect_transform(core::GameObject& object);

}  // namespace sitework::ui

#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

// A scroll view: a viewport (its own rectangle unless content names one) showing part of a larger
// content rectangle. The normalized position says how far the content is scrolled along each axis:
// 0 shows its left (bottom) edge, 1 its right (top) edge; values are clamped to 0..1.
class ScrollRect : public core::Component {
 public:
  RectTransform* content() const;
  void set_content(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const;
  void set_viewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }

  core::Vec2 normalized_position() const {
    return {horizontal_normalized_position(), vertical_normalized_position()};
  }
  void set_normalized_position(core::Vec2 position);
  float horizontal_normalized_position() const { return normalized(0); }
  void set_horizontal_normalized_position(float value) { set_normalized(0, value); }
  float vertical_normalized_position() const { return normalized(1); }
  void set_vertical_normalized_position(float value) { set_normalized(1, value); }

  void on_create() override;
  static void bind(core::ClassBuilder<ScrollRect>& c);

 private:
  struct Extents {
    core::Vec2 view_min, view_size, content_min, content_size;
  };
  bool extents(Extents& out) const;
  float normalized(int axis) const;
  void set_normalized(int axis, float value);

  // Held as transforms so that content can name them like any transform.
  core::Ref<core::Transform> content_;
  core::Ref<core::Transform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace sitework::ui

#pragma once

#include <span>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/transform.hpp"

namespace sitework::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
std::span<const core::EnumName> enum_names(RenderMode);

// The root of a user-interface tree. A root canvas drawn on the screen takes the screen's size:
// its rectangle is the screen in pixels (divided by the scale factor), centred on the screen, so
// that a world position under it is a screen point. A disabled canvas shows nothing and can be
// pressed nowhere.
class Canvas : public core::Component {
 public:
  RenderMode render_mode() const { return render_mode_; }
  void set_render_mode(RenderMode mode) {
    render_mode_ = mode;
    core::Transform::layout_changed();
  }
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  float scale_factor() const { return scale_factor_; }
  void set_scale_factor(float factor) {
    scale_factor_ = factor;
    core::Transform::layout_changed();
  }

  // No canvas above this one.
  bool is_root() const;
  // The outermost canvas of the tree this canvas belongs to.
  Canvas& root_canvas();
  // Sets the rectangle of a root screen canvas to the screen.
  void fit_to_screen();

  void on_create() override;
  void on_destroy() override;

  static void bind(core::ClassBuilder<Canvas>& c);

 private:
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  int sorting_order_ = 0;
  float scale_factor_ = 1.0f;
};

}  // namespace sitework::ui

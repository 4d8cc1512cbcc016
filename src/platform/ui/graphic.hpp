#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sitework::ui {

class Canvas;

// Something drawn on a canvas: a text or an image, with a colour.
class Graphic : public core::Component {
 public:
  core::Color color() const { return color_; }
  void set_color(const core::Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool target) { raycast_target_ = target; }

  // The nearest canvas above, or null when it is on none.
  Canvas* canvas() const;
  // Enabled on an active object, on a canvas every level of which is enabled, and not faded out
  // by its colour or its canvas groups.
  bool is_shown() const;

  void on_create() override;
  static void bind(core::ClassBuilder<Graphic>& c);

 private:
  core::Color color_;
  bool raycast_target_ = true;
};

// Every canvas above the object (or on it) is enabled, and there is at least one.
bool on_shown_canvas(const core::GameObject& object);

}  // namespace sitework::ui

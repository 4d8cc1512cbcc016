#pragma once

#include "platform/core/math.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_rect.hpp"

namespace sitework::ui {

// An on-screen control that a finger works by touching it, holding and moving, rather than by a
// tap: the pointer pass gives it the finger that first touched it until that finger is lifted.
// Points are screen pixels from the lower-left corner.
class PointerControl : public Selectable {
 public:
  // Where it can be touched: its rectangle on the screen (empty without a rectangle transform).
  UiRect screen_rect() const;
  // A finger is on it now.
  bool held() const { return held_; }

  // A finger came down inside it; it keeps that finger until it is lifted.
  void pointer_down(core::Vec2 at);
  // The finger moved (called only while held).
  void pointer_drag(core::Vec2 at);
  // The finger was lifted, or the control can no longer be used (hidden, switched off).
  void pointer_up();

  void on_disable() override;

 protected:
  virtual void on_pointer_down(core::Vec2 at) = 0;
  virtual void on_pointer_drag(core::Vec2 at) = 0;
  virtual void on_pointer_up() = 0;

 private:
  bool held_ = false;
};

}  // namespace sitework::ui

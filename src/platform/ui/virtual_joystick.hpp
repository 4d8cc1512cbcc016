#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/pointer_control.hpp"

namespace sitework::ui {

class RectTransform;

// The touch-input package's on-screen joystick. While a finger holds it, it writes two named
// virtual axes from the finger's offset from the joystick's centre: -1 .. 1 over `movement_range`
// pixels each way, kept inside the unit circle. A press on the centre writes 0 and 0; lifting the
// finger lets go of both axes. An axis whose name is empty is not written, so a one-axis stick is
// the same control. The knob, when there is one, follows the finger within the range.
class VirtualJoystick : public PointerControl {
 public:
  const std::string& horizontal_axis() const { return horizontal_axis_; }
  const std::string& vertical_axis() const { return vertical_axis_; }
  // Takes effect at the next touch.
  void set_axes(std::string horizontal, std::string vertical) {
    horizontal_axis_ = std::move(horizontal);
    vertical_axis_ = std::move(vertical);
  }
  // What it writes now (0, 0 while no finger holds it).
  core::Vec2 value() const { return value_; }

  static void bind(core::ClassBuilder<VirtualJoystick>& c);

 protected:
  void on_pointer_down(core::Vec2 at) override;
  void on_pointer_drag(core::Vec2 at) override;
  void on_pointer_up() override;

 private:
  void write(core::Vec2 at);

  std::string horizontal_axis_ = "Horizontal";
  std::string vertical_axis_ = "Vertical";
  float movement_range_ = 100.0f;
  core::Ref<RectTransform> knob_;
  core::Vec2 value_{0.0f};
};

}  // namespace sitework::ui

/*
 * Turns a finger's place into two held input axes and a knob position. Touching and dragging share
 * write(), which works from the finger's absolute position, so no drag history is needed; lifting
 * the finger releases the axes and recentres the knob.
 */
#include "platform/ui/virtual_joystick.hpp"

#include "platform/core/field_types.hpp"
#include "platform/input/input_service.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

void VirtualJoystick::bind(core::ClassBuilder<VirtualJoystick>& c) {
  c.field("horizontal_axis", &VirtualJoystick::horizontal_axis_);
  c.field("vertical_axis", &VirtualJoystick::vertical_axis_);
  c.field("movement_range", &VirtualJoystick::movement_range_);
  c.field("knob", &VirtualJoystick::knob_);
}

void VirtualJoystick::on_pointer_down(core::Vec2 at) { write(at); }

void VirtualJoystick::on_pointer_drag(core::Vec2 at) { write(at); }

void VirtualJoystick::write(core::Vec2 at) {
  // A range of zero or less would divide by zero or flip the stick, so 1 pixel stands in.
  const float range = movement_range_ > 0.0f ? movement_range_ : 1.0f;
  core::Vec2 v = (at - screen_rect().center()) / range;
  // Shortens the vector but keeps its direction: with a range of 100, an offset of (300, 400)
  // becomes (3, 4), then (0.6, 0.8), and the knob sits at (60, 80).
  if (const float length = glm::length(v); length > 1.0f) v /= length;
  value_ = v;
  auto& input = input::InputService::current();
  if (!horizontal_axis_.empty()) input.hold_control_axis(horizontal_axis_, v.x);
  if (!vertical_axis_.empty()) input.hold_control_axis(vertical_axis_, v.y);
  if (RectTransform* knob = knob_.get()) knob->set_anchored_position(v * range);
}

void VirtualJoystick::on_pointer_up() {
  value_ = core::Vec2(0.0f);
  auto& input = input::InputService::current();
  if (!horizontal_axis_.empty()) input.release_control_axis(horizontal_axis_);
  if (!vertical_axis_.empty()) input.release_control_axis(vertical_axis_);
  if (RectTransform* knob = knob_.get()) knob->set_anchored_position(core::Vec2(0.0f));
}

}  // namespace sitework::ui

/*
 * Reads two raw axes, whose names are registered fields, and shortens the pair only when it is
 * longer than 1: (1, 1) gives about (0.71, 0.71), while (0.3, 0.4) stays as it is.
 */
#include "platform/character/touch_pad.hpp"

#include "platform/core/field_types.hpp"
#include "platform/input/input_service.hpp"

namespace sitework::character {

void TouchPad::bind(core::ClassBuilder<TouchPad>& c) {
  c.field("horizontal_axis", &TouchPad::horizontal_axis_);
  c.field("vertical_axis", &TouchPad::vertical_axis_);
}

core::Vec2 TouchPad::value() const {
  if (!is_active_and_enabled()) return core::Vec2(0.0f);
  const auto& in = input::InputService::current();
  const core::Vec2 v(in.axis_raw(horizontal_axis_), in.axis_raw(vertical_axis_));
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace sitework::character

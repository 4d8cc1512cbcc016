/*
 * Keeps a slider's value inside its range and raises an event when a set changes it. Setters end
 * in set_value(), and reads go through clamp_value() too, because content can load a value outside
 * the range.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/field_types.hpp"

namespace sitework::ui {

void Slider::bind(core::ClassBuilder<Slider>& c) {
  c.field("min_value", &Slider::min_value_)
      .field("max_value", &Slider::max_value_)
      .field("value", &Slider::value_)
      .field("whole_numbers", &Slider::whole_numbers_);
}

float Slider::clamp_value(float value) const {
  // The bounds may be given in reverse, while std::clamp needs the lower one first.
  const float lo = std::min(min_value_, max_value_);
  const float hi = std::max(min_value_, max_value_);
  float v = std::clamp(value, lo, hi);
  if (whole_numbers_) v = std::round(v);
  return v;
}

float Slider::value() const { return clamp_value(value_); }

void Slider::set_value(float value) {
  // Compares with the clamped old value: in a range of 0 to 1, a loaded 5 already reads as 1, so
  // setting 2 raises nothing.
  const float before = this->value();
  value_ = clamp_value(value);
  if (value_ != before) on_value_changed_.raise(value_);
}

float Slider::normalized_value() const {
  const float span = max_value_ - min_value_;
  // The span keeps its sign, so a range from 10 down to 0 works: 7.5 gives -2.5 / -10 = 0.25.
  return span == 0.0f ? 0.0f : (value() - min_value_) / span;
}

void Slider::set_normalized_value(float value) {
  set_value(min_value_ + std::clamp(value, 0.0f, 1.0f) * (max_value_ - min_value_));
}

void Slider::set_range(float min_value, float max_value) {
  min_value_ = min_value;
  max_value_ = max_value;
  // Stores the value cut to the new range, so widening the range later does not bring the old
  // value back.
  set_value(value_);
}

}  // namespace sitework::ui

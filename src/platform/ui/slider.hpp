#pragma once

#include "platform/core/event.hpp"
#include "platform/ui/selectable.hpp"

namespace sitework::ui {

// A bar with a value between its minimum and maximum (0 and 1 unless content says otherwise);
// values outside are clamped.
class Slider : public Selectable {
 public:
  float value() const;
  void set_value(float value);
  float normalized_value() const;
  void set_normalized_value(float value);
  float min_value() const { return min_value_; }
  float max_value() const { return max_value_; }
  void set_range(float min_value, float max_value);
  bool whole_numbers() const { return whole_numbers_; }
  void set_whole_numbers(bool whole) { whole_numbers_ = whole; }

  // Raised with the new value whenever set_value changes it.
  core::Event<float>& on_value_changed() { return on_value_changed_; }

  static void bind(core::ClassBuilder<Slider>& c);

 private:
  float clamp_value(float value) const;

  float min_value_ = 0.0f;
  float max_value_ = 1.0f;
  float value_ = 0.0f;
  bool whole_numbers_ = false;
  core::Event<float> on_value_changed_;
};

}  // namespace sitework::ui

#pragma once

#include <span>
#include <string_view>

#include "platform/input/key.hpp"

namespace sitework::input {

// How an axis reads when no source holds it directly, and how its eased value follows the raw one:
// toward a held value at `sensitivity` units per second, back to zero at `gravity`, straight to
// zero first when the held value changes side.
struct AxisSettings {
  std::string_view name;
  Key positive = Key::None;
  Key alt_positive = Key::None;
  Key negative = Key::None;
  Key alt_negative = Key::None;
  float sensitivity = 0.0f;  // zero: the eased value is the raw one
  float gravity = 0.0f;
};

// Null for axes without settings (pads, pedals, mouse): those read as held and are not eased.
const AxisSettings* axis_settings(std::string_view name);
std::span<const AxisSettings> all_axis_settings();

}  // namespace sitework::input

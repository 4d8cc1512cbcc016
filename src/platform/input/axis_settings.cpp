/*
 * Holds the fixed table of axes that keys can drive; lookups return pointers into it, valid for
 * the whole run.
 */
#include "platform/input/axis_settings.hpp"

#include <array>

namespace sitework::input {

namespace {
// At 3 per second, an axis eases from 0 to 1 in a third of a second.
constexpr std::array kAxes = {
    AxisSettings{"Horizontal", Key::RightArrow, Key::D, Key::LeftArrow, Key::A, 3.0f, 3.0f},
    AxisSettings{"Vertical", Key::UpArrow, Key::W, Key::DownArrow, Key::S, 3.0f, 3.0f},
    AxisSettings{"Jump", Key::Space, Key::None, Key::None, Key::None, 1000.0f, 1000.0f},
};
}  // namespace

const AxisSettings* axis_settings(std::string_view name) {
  for (const AxisSettings& a : kAxes)
    if (a.name == name) return &a;
  return nullptr;
}

std::span<const AxisSettings> all_axis_settings() { return kAxes; }

}  // namespace sitework::input

#pragma once

#include "platform/core/math.hpp"

namespace sitework::ui {

// An axis-aligned rectangle: x, y is its lower-left corner (in screen-space overlay labels, the
// upper-left corner, as the overlay counts rows from the top of the screen).
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  core::Vec2 min() const { return {x, y}; }
  core::Vec2 max() const { return {x + width, y + height}; }
  core::Vec2 size() const { return {width, height}; }
  core::Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(core::Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace sitework::ui

#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sitework::character {

// The on-screen touch pad for walking. While it is shown (active and enabled) it gives the two
// virtual axes it drives, as raw values inside the unit circle; hidden, it gives nothing.
class TouchPad : public core::Component {
 public:
  core::Vec2 value() const;

  static void bind(core::ClassBuilder<TouchPad>& c);

 private:
  std::string horizontal_axis_ = "Horizontal";
  std::string vertical_axis_ = "Vertical";
};

}  // namespace sitework::character

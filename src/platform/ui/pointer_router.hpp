#pragma once

#include <map>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/pointer_control.hpp"

namespace sitework::ui {

// The fingers on the screen, handed to the on-screen controls once per frame after the input has
// been sampled: a finger that comes down goes to the topmost usable control under it (the highest
// canvas sorting order, then the one drawn last), which keeps it, wherever it moves, until it is
// lifted or the control can no longer be used. A finger that came down on no control does nothing.
class PointerRouter {
 public:
  explicit PointerRouter(core::Engine& engine) : engine_(engine) {}

  void route();
  // The topmost usable control under the point, or null.
  PointerControl* control_at(core::Vec2 at) const;

 private:
  core::Engine& engine_;
  std::map<int, core::Ref<PointerControl>> captured_;
};

}  // namespace sitework::ui

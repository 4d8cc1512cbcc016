#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/vehicle/pedals.hpp"

namespace sitework::vehicle {

// The package's on-screen driving controls. While they are shown (active and enabled) they write
// the active player vehicle's inputs every frame from the layout of their controller mode; hidden,
// they write nothing and the vehicle keeps what it was given last.
//   mode 0, touch screen: the pedals, lever and wheel named in pedals.hpp;
//   mode 1, keyboard: "Vertical" (forward gas, back brake), "Horizontal" steering, Space handbrake.
class MobileControls : public core::Component {
 public:
  int controller_mode() const { return controller_mode_; }
  // Unknown modes are refused with a log line.
  void set_controller_mode(int mode);

  // What the current layout reads this frame.
  Pedals read() const;

  void on_update() override;

  static void bind(core::ClassBuilder<MobileControls>& c);

 private:
  int controller_mode_ = 0;
};

}  // namespace sitework::vehicle

#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/input/key.hpp"
#include "platform/ui/pointer_control.hpp"

namespace sitework::ui {

// The touch-input package's on-screen key: held down from the moment a finger touches it until
// that finger is lifted (wherever it has moved meanwhile), or until the key is hidden.
class HoldKey : public PointerControl {
 public:
  input::Key key() const { return key_; }
  // Takes effect at the next touch.
  void set_key(input::Key key) { key_ = key; }

  static void bind(core::ClassBuilder<HoldKey>& c);

 protected:
  void on_pointer_down(core::Vec2 at) override;
  void on_pointer_drag(core::Vec2) override {}
  void on_pointer_up() override;

 private:
  input::Key key_ = input::Key::None;
};

}  // namespace sitework::ui

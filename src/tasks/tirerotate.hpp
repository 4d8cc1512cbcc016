#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// Turns a wheel of a prop vehicle about its own x axis; a cut-scene stops it by disabling it.
class tirerotate : public core::Component {
 public:
  float Tirespeed = 0.0f;  // degrees per second

  static void bind(core::ClassBuilder<tirerotate>& c);

  void on_update() override;
};

}  // namespace sitework::game

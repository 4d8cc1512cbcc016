#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// Scrolls the texture of a crawler track with the speed of the vehicle being driven, so that the
// track seems to run; it moves in steps of 0.05 and stands while the vehicle stands.
class ExcavatorChainRotation : public core::Component {
 public:
  core::Ref<core::GameObject> Excavator;
  int speed = 0;
  int direction = 0;
  bool controable = false;
  float temp = 0.0f;
  float roundtemp = 0.0f;

  static void bind(core::ClassBuilder<ExcavatorChainRotation>& c);

  void on_start() override;
  void on_fixed_update() override;
};

}  // namespace sitework::game

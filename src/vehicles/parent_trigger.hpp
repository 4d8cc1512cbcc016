#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// A load carried on the wheel loader that falls off the first time the vehicle reverses: it leaves
// its parent where it stands and the load's other mesh shows. It happens once.
class parentTrigger : public core::Component {
 public:
  core::Ref<core::GameObject> WheelLoader;
  core::Ref<core::GameObject> backmesh;
  int speed = 0;
  int direction = 0;
  bool controable = false;
  bool nullparent = false;

  static void bind(core::ClassBuilder<parentTrigger>& c);

  void on_start() override;
  void on_fixed_update() override;
};

}  // namespace sitework::game

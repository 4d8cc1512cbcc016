#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::roadclean {

// Removes its own object lifeTime seconds (scaled) after it is made.
class DestroyOverTime : public core::Component {
 public:
  float lifeTime = 0.0f;

  void on_create() override;

  static void bind(core::ClassBuilder<DestroyOverTime>& c) {
    c.field("lifeTime", &DestroyOverTime::lifeTime);
  }
};

}  // namespace sitework::roadclean

#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::core {
class GameObject;
}
namespace sitework::physics {
class Rigidbody;
}

namespace sitework::character {

class TouchPad;

// Walks a character (its own object, or the one named in `character`) by the touch pad, or by the
// "Horizontal" and "Vertical" axes when it has no pad: relative to the camera's heading when one
// is set, else to the world's. The character is a rigid body with its rotation frozen and a
// capsule (added when it has none), so it is stopped by walls and raises trigger contacts. It
// keeps no position of its own: a pose set directly on the character sticks.
class ThirdPersonController : public core::Component {
 public:
  core::GameObject& character() const;

  void on_enable() override;
  void on_disable() override;
  void on_fixed_update() override;

  static void bind(core::ClassBuilder<ThirdPersonController>& c);

 private:
  physics::Rigidbody& body() const;

  core::Ref<core::GameObject> character_;
  core::Ref<TouchPad> touch_pad_;
  core::Ref<core::Transform> camera_;
  float move_speed_ = 3.0f;    // metres per second at full input
  float turn_speed_ = 720.0f;  // degrees per second
  float friction_before_ = -1.0f;
};

}  // namespace sitework::character

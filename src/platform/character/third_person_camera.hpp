#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::character {

// The character's follow camera: behind and above its target, looking at a point over its head.
class ThirdPersonCamera : public core::Component {
 public:
  core::Transform* target() const { return target_.get(); }
  void set_target(core::Transform* target) { target_ = target; }

  void on_late_update() override;

  static void bind(core::ClassBuilder<ThirdPersonCamera>& c);

 private:
  core::Ref<core::Transform> target_;
  float distance_ = 4.0f;
  float height_ = 2.0f;
  float look_height_ = 1.5f;
};

}  // namespace sitework::character

#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::vehicle {

// The package's car-selection camera: circles its target at a distance and height.
class OrbitCamera : public core::Component {
 public:
  core::Transform* target() const { return target_.get(); }
  void set_target(core::Transform* target) { target_ = target; }

  void on_late_update() override;

  static void bind(core::ClassBuilder<OrbitCamera>& c);

 private:
  core::Ref<core::Transform> target_;
  float distance_ = 10.0f;
  float height_ = 3.0f;
  float orbit_speed_ = 20.0f;  // degrees per second
  float angle_ = 0.0f;
};

}  // namespace sitework::vehicle

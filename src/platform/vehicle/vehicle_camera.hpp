#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace sitework::core {
class GameObject;
}

namespace sitework::vehicle {

class VehicleController;

// The package's follow camera: sits behind and above its target vehicle and looks at it, at the
// distance and height of the vehicle's own camera settings when it has them. Without a target it
// follows the active player vehicle.
class VehicleCamera : public core::Component {
 public:
  // The set-target operation: follows the vehicle controller on this object.
  void set_target(core::GameObject& vehicle);
  VehicleController* target() const { return target_.get(); }
  // What it follows now (its target, or the active player vehicle).
  VehicleController* followed() const;

  void on_late_update() override;

  static void bind(core::ClassBuilder<VehicleCamera>& c);

 private:
  core::Ref<VehicleController> target_;
  float distance_ = 8.0f;
  float height_ = 3.0f;
};

}  // namespace sitework::vehicle

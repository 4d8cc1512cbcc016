#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::vehicle {

// Per-vehicle settings of the follow camera, on the vehicle itself.
class VehicleCameraSettings : public core::Component {
 public:
  float camera_distance = 8.0f;
  float camera_height = 3.0f;

  static void bind(core::ClassBuilder<VehicleCameraSettings>& c) {
    c.field("camera_distance", &VehicleCameraSettings::camera_distance);
    c.field("camera_height", &VehicleCameraSettings::camera_height);
  }
};

}  // namespace sitework::vehicle

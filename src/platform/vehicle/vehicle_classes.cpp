/*
 * Enters the package's component classes in the class registry under fixed string names. Content
 * names classes by these strings, so they must stay the same even if a C++ class is renamed.
 */
#include "platform/vehicle/vehicle_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/vehicle/mobile_controls.hpp"
#include "platform/vehicle/orbit_camera.hpp"
#include "platform/vehicle/vehicle_camera.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::vehicle {

void register_vehicle_classes() {
  auto& r = core::ClassRegistry::instance();
  r.add<VehicleController>("VehicleController");
  r.add<VehicleCameraSettings>("VehicleCameraSettings");
  r.add<VehicleCamera>("VehicleCamera");
  r.add<OrbitCamera>("OrbitCamera");
  r.add<MobileControls>("MobileControls");
}

}  // namespace sitework::vehicle

/*
 * Registers the animation classes, then the camera's own: StateView as a plain record and
 * StateDrivenCamera as a class that content can name.
 */
#include "platform/camera/camera_classes.hpp"

#include "platform/anim/anim_classes.hpp"
#include "platform/camera/state_driven_camera.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::camera {

void register_camera_classes() {
  anim::register_anim_classes();
  core::ClassRegistry& r = core::ClassRegistry::instance();
  r.add_record<StateView>("StateView");
  r.add<StateDrivenCamera>("StateDrivenCamera");
}

}  // namespace sitework::camera

#pragma once

namespace sitework::camera {

// Registers the camera package's classes content can name; safe to call more than once.
void register_camera_classes();

}  // namespace sitework::camera

#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sitework::render {

// A camera: looks along its object's +z with +y up. Screen points are in pixels from the bottom
// left of the screen (ScreenSize), with z the distance in front of the camera in world units.
class Camera : public core::Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera on an active object, in scene order.
  static std::vector<Camera*> all();

  core::Vec3 world_to_viewport_point(const core::Vec3& world) const;
  core::Vec3 world_to_screen_point(const core::Vec3& world) const;
  core::Vec3 viewport_to_world_point(const core::Vec3& viewport) const;
  core::Vec3 screen_to_world_point(const core::Vec3& screen) const;

  // The camera's part of the screen in pixels.
  float pixel_width() const;
  float pixel_height() const;
  float aspect() const;

  float field_of_view() const { return field_of_view_; }
  void set_field_of_view(float degrees) { field_of_view_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographic_size() const { return orthographic_size_; }
  void set_orthographic_size(float size) { orthographic_size_ = size; }
  float near_clip_plane() const { return near_clip_plane_; }
  float far_clip_plane() const { return far_clip_plane_; }
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }

  static void bind(core::ClassBuilder<Camera>& c);

 private:
  // World to camera space: position and rotation only, as a camera's scale does not zoom.
  core::Vec3 to_camera_space(const core::Vec3& world) const;
  core::Vec3 from_camera_space(const core::Vec3& local) const;

  float field_of_view_ = 60.0f;  // vertical, degrees
  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;  // half the view's height in world units
  float near_clip_plane_ = 0.3f;
  float far_clip_plane_ = 1000.0f;
  float depth_ = 0.0f;
  core::Vec4 viewport_rect_{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions of the screen
};

}  // namespace sitework::render

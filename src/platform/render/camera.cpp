/*
 * Converts points between world, viewport and screen space, and finds the cameras that are active
 * and enabled. A world point is first moved into the camera's own frame, then mapped by the
 * orthographic or the perspective formula to fractions of the camera's rectangle, and last to
 * pixels; the way back undoes these steps in reverse. The z of a viewport or screen point stays
 * the distance along the camera's forward axis, which the way back needs to rebuild the point. The
 * screen size is asked for in each call and not kept here.
 */
#include "platform/render/camera.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/screen_size.hpp"

namespace sitework::render {

void Camera::bind(core::ClassBuilder<Camera>& c) {
  c.field("field_of_view", &Camera::field_of_view_)
      .field("orthographic", &Camera::orthographic_)
      .field("orthographic_size", &Camera::orthographic_size_)
      .field("near_clip_plane", &Camera::near_clip_plane_)
      .field("far_clip_plane", &Camera::far_clip_plane_)
      .field("depth", &Camera::depth_)
      .field("viewport_rect", &Camera::viewport_rect_);
}

namespace {
// Depth first, a parent's cameras before its children's. An inactive object ends the walk for its
// whole subtree, while a disabled camera is left out alone and its children are still visited.
void collect(core::GameObject& o, std::vector<Camera*>& out) {
  if (!o.active_in_hierarchy()) return;
  for (Camera* c : o.get_components<Camera>())
    if (c->is_active_and_enabled()) out.push_back(c);
  for (const auto& child : o.children()) collect(*child, out);
}
}  // namespace

Camera* Camera::main() {
  for (core::GameObject* o : core::GameObject::find_all_with_tag(kMainCameraTag))
    for (Camera* c : o->get_components<Camera>())
      if (c->is_active_and_enabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::all() {
  std::vector<Camera*> out;
  core::Engine* engine = core::Engine::current_if_any();
  if (!engine) return out;
  for (core::Scene* scene : engine->loaded_scenes())
    for (const auto& root : scene->roots()) collect(*root, out);
  return out;
}

float Camera::pixel_width() const {
  return static_cast<float>(ScreenSize::current_width()) * viewport_rect_.z;
}
float Camera::pixel_height() const {
  return static_cast<float>(ScreenSize::current_height()) * viewport_rect_.w;
}
// With no height the ratio falls back to 1, which avoids a division by zero.
float Camera::aspect() const {
  const float h = pixel_height();
  return h > 0.0f ? pixel_width() / h : 1.0f;
}

// The offset is taken before the rotation is undone; from_camera_space rotates first and then adds
// the position, so the two must change together.
core::Vec3 Camera::to_camera_space(const core::Vec3& world) const {
  const core::Transform& t = transform();
  return glm::inverse(t.rotation()) * (world - t.position());
}

core::Vec3 Camera::from_camera_space(const core::Vec3& local) const {
  const core::Transform& t = transform();
  return t.position() + t.rotation() * local;
}

core::Vec3 Camera::world_to_viewport_point(const core::Vec3& world) const {
  const core::Vec3 p = to_camera_space(world);
  if (orthographic_) {
    const float half_h = orthographic_size_;
    const float half_w = half_h * aspect();
    return {0.5f + p.x / (2.0f * half_w), 0.5f + p.y / (2.0f * half_h), p.z};
  }
  // Half the vertical angle gives half the view's height at distance 1. At 60 degrees that is
  // about 0.577, so a point 10 ahead and 5.77 up lands on the top edge, y = 1.
  const float tan_half = std::tan(field_of_view_ * 0.5f * core::kDegToRad);
  // A point in the camera's own plane has no image; keep the arithmetic finite.
  const float z = std::abs(p.z) < 1e-6f ? (p.z < 0.0f ? -1e-6f : 1e-6f) : p.z;
  const float x_ndc = p.x / (z * tan_half * aspect());
  const float y_ndc = p.y / (z * tan_half);
  // Returns the true z, not the one nudged away from zero. A point behind the camera has negative
  // z and its x and y come out mirrored, so check z before using them.
  return {0.5f + 0.5f * x_ndc, 0.5f + 0.5f * y_ndc, p.z};
}

// On a 1920 pixel wide screen with a rectangle x of 0.5 and width of 0.5, the view's centre is at
// 960 + 0.5 * 960 = 1440.
core::Vec3 Camera::world_to_screen_point(const core::Vec3& world) const {
  const core::Vec3 v = world_to_viewport_point(world);
  const float x0 = static_cast<float>(ScreenSize::current_width()) * viewport_rect_.x;
  const float y0 = static_cast<float>(ScreenSize::current_height()) * viewport_rect_.y;
  return {x0 + v.x * pixel_width(), y0 + v.y * pixel_height(), v.z};
}

core::Vec3 Camera::viewport_to_world_point(const core::Vec3& v) const {
  if (orthographic_) {
    const float half_h = orthographic_size_;
    const float half_w = half_h * aspect();
    return from_camera_space({(v.x - 0.5f) * 2.0f * half_w, (v.y - 0.5f) * 2.0f * half_h, v.z});
  }
  // Multiplies by z where world_to_viewport_point divides by it, so at z = 0 every viewport point
  // gives the camera's position.
  const float tan_half = std::tan(field_of_view_ * 0.5f * core::kDegToRad);
  const float x = (v.x - 0.5f) * 2.0f * v.z * tan_half * aspect();
  const float y = (v.y - 0.5f) * 2.0f * v.z * tan_half;
  return from_camera_space({x, y, v.z});
}

core::Vec3 Camera::screen_to_world_point(const core::Vec3& s) const {
  const float x0 = static_cast<float>(ScreenSize::current_width()) * viewport_rect_.x;
  const float y0 = static_cast<float>(ScreenSize::current_height()) * viewport_rect_.y;
  const float w = pixel_width();
  const float h = pixel_height();
  // A rectangle without width or height maps to 0 on that axis instead of dividing by zero.
  return viewport_to_world_point({w > 0 ? (s.x - x0) / w : 0.0f, h > 0 ? (s.y - y0) / h : 0.0f, s.z});
}

}  // namespace sitework::render

/*
 * Each late update puts the camera at the target's position plus distance_ along its reversed
 * ground heading and height_ upward, then aims it. With no target the pose stays as it was.
 */
#include "platform/character/third_person_camera.hpp"

#include "platform/core/field_types.hpp"

namespace sitework::character {

void ThirdPersonCamera::bind(core::ClassBuilder<ThirdPersonCamera>& c) {
  c.field("target", &ThirdPersonCamera::target_);
  c.field("distance", &ThirdPersonCamera::distance_);
  c.field("height", &ThirdPersonCamera::height_);
  c.field("look_height", &ThirdPersonCamera::look_height_);
}

void ThirdPersonCamera::on_late_update() {
  const core::Transform* t = target_.get();
  if (!t) return;
  core::Vec3 back(-t->forward().x, 0.0f, -t->forward().z);
  // A target facing straight up or down leaves nothing to normalise, so the -z side is used.
  back = glm::dot(back, back) > 1e-8f ? glm::normalize(back) : core::Vec3(0, 0, -1);
  const core::Vec3 base = t->position();
  transform().set_position(base + back * distance_ + core::Vec3(0.0f, height_, 0.0f));
  transform().look_at(base + core::Vec3(0.0f, look_height_, 0.0f));
}

}  // namespace sitework::character

/*
 * Each fixed step turns pad or axis input into a ground velocity for a rigid body and turns the
 * character toward its movement. body() adds what the character lacks, so on_enable and the fixed
 * step can both rely on a collider and a frozen rotation. friction_before_ carries the body's own
 * friction from on_enable, which sets it to zero, to on_disable, which puts it back.
 */
#include "platform/character/third_person_controller.hpp"

#include <cmath>

#include "platform/character/touch_pad.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace sitework::character {

void ThirdPersonController::bind(core::ClassBuilder<ThirdPersonController>& c) {
  c.field("character", &ThirdPersonController::character_);
  c.field("touch_pad", &ThirdPersonController::touch_pad_);
  c.field("camera", &ThirdPersonController::camera_);
  c.field("move_speed", &ThirdPersonController::move_speed_);
  c.field("turn_speed", &ThirdPersonController::turn_speed_);
}

core::GameObject& ThirdPersonController::character() const {
  core::GameObject* walker = character_.get();
  return walker ? *walker : game_object();
}

physics::Rigidbody& ThirdPersonController::body() const {
  core::GameObject& walker = character();
  if (!walker.get_component<physics::Collider>()) {
    auto& capsule = walker.add_component<physics::CapsuleCollider>();
    capsule.set_radius(0.3f);
    capsule.set_height(1.8f);
    capsule.set_center({0.0f, 0.9f, 0.0f});
  }
  physics::Rigidbody& rb = physics::add_rigidbody(walker);
  if (!rb.freeze_rotation()) rb.set_freeze_rotation(true);
  return rb;
}

void ThirdPersonController::on_enable() {
  physics::Rigidbody& rb = body();
  // A negative value means nothing is saved, so a friction already held here isn't overwritten
  // with the zero set below.
  if (friction_before_ < 0.0f) friction_before_ = rb.friction();
  rb.set_friction(0.0f);
}

void ThirdPersonController::on_disable() {
  core::GameObject& walker = character();
  // Looked up directly, since body() would add a collider and a rigid body just to let go of them.
  auto* rb = walker.get_component<physics::Rigidbody>();
  if (!rb) return;
  // Let go, the character stands where it is.
  const core::Vec3 v = rb->velocity();
  rb->set_velocity({0.0f, v.y, 0.0f});
  if (friction_before_ >= 0.0f) rb->set_friction(friction_before_);
  friction_before_ = -1.0f;
}

void ThirdPersonController::on_fixed_update() {
  core::GameObject& walker = character();
  if (!walker.active_in_hierarchy()) return;
  physics::Rigidbody& rb = body();
  core::Vec2 in;
  if (const TouchPad* pad = touch_pad_.get()) {
    in = pad->value();
  } else {
    const auto& input = input::InputService::current();
    in = {input.axis("Horizontal"), input.axis("Vertical")};
  }
  // Full input on both axes, (1, 1), becomes about (0.71, 0.71), so walking diagonally is no
  // faster.
  if (glm::length(in) > 1.0f) in = glm::normalize(in);

  // Forward is the camera's heading on the ground, or the world's +z.
  core::Vec3 forward(0, 0, 1);
  if (const core::Transform* cam = camera_.get()) {
    const core::Vec3 f(cam->forward().x, 0.0f, cam->forward().z);
    if (glm::dot(f, f) > 1e-8f) forward = glm::normalize(f);
  }
  // Up cross forward: a heading of +z gives +x as right.
  const core::Vec3 right = glm::cross(core::Vec3(0, 1, 0), forward);
  const core::Vec3 move = (right * in.x + forward * in.y) * move_speed_;
  const core::Vec3 v = rb.velocity();
  // The vertical speed is passed through, so falling isn't cancelled by walking.
  rb.set_velocity({move.x, v.y, move.z});

  if (glm::dot(move, move) > 1e-6f) {
    core::Transform& t = walker.transform();
    const core::Quat want = core::look_rotation(move);
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(t.rotation()) * want)));
    const float step = turn_speed_ * core::Time::fixedDeltaTime();
    // At 720 degrees per second and a 0.02 s step the limit is 14.4 degrees, so a 90 degree turn
    // goes 0.16 of the way. The comparison also keeps a zero angle out of the division.
    t.set_rotation(angle <= step ? want : glm::slerp(t.rotation(), want, step / angle));
  }
}

}  // namespace sitework::character

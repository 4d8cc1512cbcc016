#pragma once

#include <array>

#include "platform/core/math.hpp"

namespace sitework::core {
class GameObject;
class Transform;
}  // namespace sitework::core

namespace sitework::physics {

class Collider;
class Rigidbody;

struct ContactPoint {
  core::Vec3 point{0.0f};
  // Points from the other collider toward this one.
  core::Vec3 normal{0.0f};
  // Negative while the shapes overlap.
  float separation = 0.0f;
  Collider* this_collider = nullptr;
  Collider* other_collider = nullptr;
};

// What a collision handler is told about the other side of a contact.
struct Collision {
  static constexpr int kMaxContacts = 4;

  // The other collider, and the rigid body it moves with (null for a static collider).
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The other body's velocity minus this one's, as they were before the step that made the contact.
  core::Vec3 relative_velocity{0.0f};
  std::array<ContactPoint, kMaxContacts> contacts{};
  int contact_count = 0;

  // The other collider's own object; tag tests read this.
  core::GameObject& game_object() const;
  // The other body's transform, or the collider's own when it has no body.
  core::Transform& transform() const;
  const ContactPoint& contact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace sitework::physics

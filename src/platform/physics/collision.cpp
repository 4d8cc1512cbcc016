/*
 * Answers a handler's questions about the other side; both calls dereference the collider or its
 * body, so collider must be set when rigidbody is null.
 */
#include "platform/physics/collision.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace sitework::physics {

core::GameObject& Collision::game_object() const { return collider->game_object(); }

core::Transform& Collision::transform() const {
  return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace sitework::physics

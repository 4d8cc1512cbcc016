/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it, and
 * changes are passed on in between. The proxy pointer is the link, and null means there is no
 * world to tell.
 */
#include "platform/physics/collider.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

Collider::~Collider() {
  // Normally gone on disable; a collider destroyed outside the life cycle still leaves the world.
  if (proxy_) proxy_->world->remove_collider(*this);
}

void Collider::bind(core::ClassBuilder<Collider>& c) { c.field("is_trigger", &Collider::is_trigger_); }

void Collider::set_is_trigger(bool trigger) {
  // Setting the same value again must not cost a shape change.
  if (trigger == is_trigger_) return;
  is_trigger_ = trigger;
  shape_changed();
}

void Collider::shape_changed() {
  if (proxy_) proxy_->world->collider_changed(*this);
}

void Collider::on_enable() { core::Engine::current().service<PhysicsWorld>().add_collider(*this); }

void Collider::on_disable() {
  if (proxy_) proxy_->world->remove_collider(*this);
}

Bounds Collider::bounds() const {
  const Bounds local = local_bounds();
  const core::Mat4 to_world = transform().local_to_world();
  Bounds out;
  for (int i = 0; i < 8; ++i) {
    // All eight corners are needed because rotation can make any of them outermost: a unit cube
    // turned 45 degrees about y gets x and z extents of about 0.707.
    const core::Vec3 p(to_world * core::Vec4(local.corner(i), 1.0f));
    if (i == 0) {
      // Starts from the first corner, since the default box would pull the world origin in.
      out = {p, core::Vec3(0.0f)};
    } else {
      out.encapsulate(p);
    }
  }
  return out;
}

bool Collider::contains_point(const core::Vec3& world_point) const {
  // Tests the local box, faces included; rounder shapes need an override.
  return local_bounds().contains(transform().inverse_transform_point(world_point));
}

Rigidbody* Collider::attached_rigidbody() const {
  // In the simulation the proxy's body decides, even when it is null; the parent search serves
  // only colliders outside it.
  if (proxy_) return proxy_->body ? proxy_->body->rigidbody : nullptr;
  return game_object().get_component_in_parent<Rigidbody>();
}

}  // namespace sitework::physics

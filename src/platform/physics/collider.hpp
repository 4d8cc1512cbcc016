#pragma once

#include <string_view>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/physics/bounds.hpp"

class btCollisionShape;

namespace sitework::physics {

class Rigidbody;
class PhysicsWorld;

namespace detail {
struct ColliderProxy;
}  // namespace detail

// A shape on a scene object that takes part in contacts and ray casts. It is in the simulation
// while it is enabled on an object that is active in the scene. Solid colliders under a rigid body
// move with it; triggers only report overlaps.
class Collider : public core::Component {
 public:
  ~Collider() override;

  bool is_trigger() const { return is_trigger_; }
  void set_is_trigger(bool trigger);

  // World-space box around the shape, from the collider's fields and its transform.
  Bounds bounds() const;
  // The rigid body this collider moves with: on its own object or the nearest parent's.
  Rigidbody* attached_rigidbody() const;
  // Whether a world point lies inside the shape (ray casts skip a collider containing their origin).
  virtual bool contains_point(const core::Vec3& world_point) const;

  // The class name content uses, for log lines.
  virtual std::string_view class_name() const = 0;

  void on_enable() override;
  void on_disable() override;

  static void bind(core::ClassBuilder<Collider>& c);

  // --- Used by the physics world. ---
  // A new shape in the collider's own frame for this scale; null when the collider has no usable
  // shape (the reason has been logged).
  virtual btCollisionShape* make_shape(const core::Vec3& scale) const = 0;
  // Box around the shape in the collider's local space (before the transform's scale).
  virtual Bounds local_bounds() const = 0;
  // Where the shape's own frame sits in the collider's local space.
  virtual core::Vec3 shape_center() const { return core::Vec3(0.0f); }
  // Wheels are rays cast by the world, not shapes.
  virtual bool is_shape() const { return true; }
  detail::ColliderProxy* proxy() const { return proxy_; }
  void set_proxy(detail::ColliderProxy* proxy) { proxy_ = proxy; }

 protected:
  // Setters call this so that the world rebuilds the shape before its next use.
  void shape_changed();

  bool is_trigger_ = false;

 private:
  detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace sitework::physics

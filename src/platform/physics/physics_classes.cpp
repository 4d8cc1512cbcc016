/*
 * Enters the physics components and two record types in the shared class registry, under the names
 * content uses for them.
 */
#include "platform/physics/physics_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace sitework::physics {

void register_physics_classes() {
  auto& r = core::ClassRegistry::instance();
  r.add_record<SuspensionSpring>("SuspensionSpring");
  r.add_record<WheelFrictionCurve>("WheelFrictionCurve");
  r.add<Rigidbody>("Rigidbody");
  r.add<Collider>("Collider");
  // Collider is given as the second type argument for each concrete collider, and is itself
  // registered just above them.
  r.add<BoxCollider, Collider>("BoxCollider");
  r.add<SphereCollider, Collider>("SphereCollider");
  r.add<CapsuleCollider, Collider>("CapsuleCollider");
  // The name matches what MeshCollider::class_name() returns, so log lines and content use the
  // same word.
  r.add<MeshCollider, Collider>("MeshCollider");
  r.add<WheelCollider, Collider>("WheelCollider");
}

}  // namespace sitework::physics

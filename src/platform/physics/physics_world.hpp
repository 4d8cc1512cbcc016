#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/raycast.hpp"

class btDiscreteDynamicsWorld;

namespace sitework::physics {

class Collider;
class Rigidbody;

namespace detail {
class WorldImpl;
}

// The engine's physics: one Bullet world per engine. Each physics step it takes in what game code
// did to poses and settings, runs the wheels, steps Bullet, writes the bodies' poses back and then
// reports contacts (docs/ARCHITECTURE.md, "Physics contacts").
class PhysicsWorld : public core::Service {
 public:
  explicit PhysicsWorld(core::Engine& engine);
  ~PhysicsWorld() override;

  // The world of the current engine (made on first use).
  static PhysicsWorld& current();

  core::Vec3 gravity() const;
  void set_gravity(const core::Vec3& gravity);

  bool raycast(const core::Vec3& origin, const core::Vec3& direction, float max_distance, RaycastHit* hit,
               const RaycastOptions& options);

  // Brings the simulation in line with poses and settings changed since the last step. Steps and
  // queries do it themselves; tests and tools may call it to look at the Bullet side.
  void sync();

  // Collider pairs currently touching or overlapping (for tests and inspection).
  std::size_t contact_pair_count() const;
  // The Bullet world underneath, for benchmarks that step it bare.
  btDiscreteDynamicsWorld& bullet_world();

  // --- Used by the physics components. ---
  void add_collider(Collider& collider);
  void remove_collider(Collider& collider);
  void collider_changed(Collider& collider);
  void add_body(Rigidbody& body);
  void remove_body(Rigidbody& body);
  void body_changed(Rigidbody& body);
  detail::WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<detail::WorldImpl> impl_;
  int hook_ = 0;
  core::Engine& engine_;
};

}  // namespace sitework::physics

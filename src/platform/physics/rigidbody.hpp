#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/force_mode.hpp"
#include "platform/physics/rigidbody_constraints.hpp"

namespace sitework::physics {

namespace detail {
struct BodyProxy;
class WorldImpl;
}  // namespace detail

// A body moved by the simulation (or, when kinematic, by its transform). The colliders on its
// object and on children without a nearer rigid body are its shape.
class Rigidbody : public core::Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float mass);
  float drag() const { return drag_; }
  void set_drag(float drag);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float drag);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool use);
  bool is_kinematic() const { return is_kinematic_; }
  void set_is_kinematic(bool kinematic);
  // Bit flags from rigidbody_constraints.hpp (freeze position X and Z is 10, none is 0).
  int constraints() const { return constraints_; }
  void set_constraints(int flags);
  bool freeze_rotation() const {
    return (constraints_ & constraints::kFreezeRotation) == constraints::kFreezeRotation;
  }
  void set_freeze_rotation(bool freeze);

  // World-space velocities; angular in radians per second. Writes are ignored while kinematic.
  core::Vec3 velocity() const;
  void set_velocity(const core::Vec3& velocity);
  core::Vec3 angular_velocity() const;
  void set_angular_velocity(const core::Vec3& velocity);
  core::Vec3 point_velocity(const core::Vec3& world_point) const;

  // Centre of mass in the body's local frame; by default the centre of its solid colliders' bounds.
  core::Vec3 center_of_mass() const;
  void set_center_of_mass(const core::Vec3& local_center);
  void reset_center_of_mass();
  core::Vec3 world_center_of_mass() const;

  core::Vec3 position() const;
  core::Quat rotation() const;
  // Moves the body (and its transform) to a pose; for a kinematic body the simulation derives the
  // velocity that pushes what it meets.
  void move_position(const core::Vec3& position);
  void move_rotation(const core::Quat& rotation);

  // Continuous modes act in the next physics step; instant modes change the velocity now.
  void add_force(const core::Vec3& force, ForceMode mode = ForceMode::Force);
  void add_relative_force(const core::Vec3& force, ForceMode mode = ForceMode::Force);
  void add_torque(const core::Vec3& torque, ForceMode mode = ForceMode::Force);
  void add_relative_torque(const core::Vec3& torque, ForceMode mode = ForceMode::Force);
  void add_force_at_position(const core::Vec3& force, const core::Vec3& position,
                             ForceMode mode = ForceMode::Force);
  // The force falls off linearly to nothing at the radius, measured to the centre of mass; the
  // push points from the blast (lowered by upwards_modifier) to the centre of mass.
  void add_explosion_force(float force, const core::Vec3& position, float radius,
                           float upwards_modifier = 0.0f, ForceMode mode = ForceMode::Force);

  // Bodies here never sleep, so that stays and exits are reported every step.
  bool is_sleeping() const { return false; }
  void wake_up() {}

  // Surface friction of this body's colliders against others (0..1); the vehicle and character
  // packages run their bodies on zero friction while they drive them.
  float friction() const { return friction_; }
  void set_friction(float friction);

  void on_enable() override;
  void on_disable() override;

  static void bind(core::ClassBuilder<Rigidbody>& c);

  // --- Used by the physics world. ---
  detail::BodyProxy* proxy() const { return proxy_; }

 private:
  friend class detail::WorldImpl;

  void changed();
  bool refuse_vector(const char* what, const core::Vec3& value) const;
  void add_torque_world(const core::Vec3& torque, ForceMode mode);

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  bool use_gravity_ = true;
  bool is_kinematic_ = false;
  int constraints_ = constraints::kNone;
  bool automatic_center_of_mass_ = true;
  core::Vec3 center_of_mass_{0.0f};
  float friction_ = 0.5f;

  // Forces and torques gathered since the last physics step (world space, about the centre of mass).
  core::Vec3 pending_force_{0.0f};
  core::Vec3 pending_torque_{0.0f};
  // Velocities written while the body is not in the simulation, given to it when it enters.
  core::Vec3 parked_velocity_{0.0f};
  core::Vec3 parked_angular_velocity_{0.0f};
  detail::BodyProxy* proxy_ = nullptr;
};

// Adds a rigid body to an object, or returns the one it already has: an object has at most one,
// and game code that adds one at run time relies on getting the existing body back.
Rigidbody& add_rigidbody(core::GameObject& object);

}  // namespace sitework::physics

/*
 * Holds a body's settings and motion for game code and passes them to the Bullet body behind
 * proxy_, which is null while the body is out of the simulation. Drag, gravity, constraints and
 * friction go across at once through apply_settings, while mass, the kinematic switch and the
 * centre of mass are announced through changed(). Velocities are read and written on the Bullet
 * body, or in the parked fields without a proxy. Continuous forces only add to the pending sums;
 * instant ones alter the velocity directly. Methods that need the current inertia or centre of
 * mass call sync() first.
 */
#include "platform/physics/rigidbody.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

namespace {
constexpr const char* kClass = "Rigidbody";

// The Y and Z flags are the two bits above x_bit, so one helper serves both position and rotation.
// With flags 10 and x_bit 2, (3, 4, 5) becomes (0, 4, 0).
core::Vec3 frozen_axes_removed(const core::Vec3& v, int flags, int x_bit) {
  return {flags & x_bit ? 0.0f : v.x, flags & (x_bit << 1) ? 0.0f : v.y, flags & (x_bit << 2) ? 0.0f : v.z};
}

bool is_continuous(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }
}  // namespace

Rigidbody& add_rigidbody(core::GameObject& object) {
  // A body already marked for destruction is not handed back, since it would soon vanish under the
  // caller; a new one is added instead.
  if (auto* existing = object.get_component<Rigidbody>(); existing && !existing->pending_destroy())
    return *existing;
  return object.add_component<Rigidbody>();
}

Rigidbody::~Rigidbody() {
  if (proxy_) proxy_->world->remove_body(*this);
}

void Rigidbody::bind(core::ClassBuilder<Rigidbody>& c) {
  c.field("mass", &Rigidbody::mass_);
  c.field("drag", &Rigidbody::drag_);
  c.field("angular_drag", &Rigidbody::angular_drag_);
  c.field("use_gravity", &Rigidbody::use_gravity_);
  c.field("is_kinematic", &Rigidbody::is_kinematic_);
  c.field("constraints", &Rigidbody::constraints_);
  c.field("automatic_center_of_mass", &Rigidbody::automatic_center_of_mass_);
  c.field("center_of_mass", &Rigidbody::center_of_mass_);
}

void Rigidbody::on_enable() { core::Engine::current().service<PhysicsWorld>().add_body(*this); }

void Rigidbody::on_disable() {
  if (proxy_) proxy_->world->remove_body(*this);
}

void Rigidbody::changed() {
  if (proxy_) proxy_->world->body_changed(*this);
}

// True means the value was refused, and the caller must return with its state untouched.
bool Rigidbody::refuse_vector(const char* what, const core::Vec3& value) const {
  if (core::is_finite(value)) return false;
  detail::refuse(*this, kClass, fmt::format("refused non-finite {} {}", what, detail::format_vec(value)));
  return true;
}

void Rigidbody::set_mass(float mass) {
  // The negated comparison also refuses NaN. Zero must stay out because add_force divides impulses
  // by mass_.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    detail::refuse(*this, kClass,
                   fmt::format("refused mass {} (it must be a positive number); keeping {}", mass, mass_));
    return;
  }
  if (mass == mass_) return;
  mass_ = mass;
  changed();
}

void Rigidbody::set_drag(float drag) {
  if (!(drag >= 0.0f) || !std::isfinite(drag)) {
    detail::refuse(*this, kClass, fmt::format("refused drag {}", drag));
    return;
  }
  drag_ = drag;
  if (proxy_) proxy_->world->apply_settings(*proxy_);
}

void Rigidbody::set_angular_drag(float drag) {
  if (!(drag >= 0.0f) || !std::isfinite(drag)) {
    detail::refuse(*this, kClass, fmt::format("refused angular drag {}", drag));
    return;
  }
  angular_drag_ = drag;
  if (proxy_) proxy_->world->apply_settings(*proxy_);
}

void Rigidbody::set_use_gravity(bool use) {
  use_gravity_ = use;
  if (proxy_) proxy_->world->apply_settings(*proxy_);
}

void Rigidbody::set_is_kinematic(bool kinematic) {
  if (kinematic == is_kinematic_) return;
  is_kinematic_ = kinematic;
  changed();
}

void Rigidbody::set_constraints(int flags) {
  // Bits outside the six freeze flags are dropped: 138 (128 + 10) is stored as 10.
  constraints_ = flags & constraints::kFreezeAll;
  if (proxy_) proxy_->world->apply_settings(*proxy_);
}

void Rigidbody::set_freeze_rotation(bool freeze) {
  // Position flags survive both ways: 10 becomes 122 when rotation is frozen and 10 again when it
  // is released.
  set_constraints(freeze ? constraints_ | constraints::kFreezeRotation
                         : constraints_ & ~constraints::kFreezeRotation);
}

void Rigidbody::set_friction(float friction) {
  if (!std::isfinite(friction)) return;
  // A negative friction is stored as 0, whereas a non-finite one is ignored and the old value
  // stays.
  friction_ = std::max(friction, 0.0f);
  if (proxy_) proxy_->world->apply_settings(*proxy_);
}

core::Vec3 Rigidbody::velocity() const {
  return proxy_ ? detail::to_vec(proxy_->body->getLinearVelocity()) : parked_velocity_;
}

void Rigidbody::set_velocity(const core::Vec3& velocity) {
  if (refuse_vector("velocity", velocity) || is_kinematic_) return;
  // setLinearVelocity does not apply the body's linear factor, so the frozen axes have to be
  // zeroed here.
  const core::Vec3 v = frozen_axes_removed(velocity, constraints_, constraints::kFreezePositionX);
  if (proxy_) {
    proxy_->body->setLinearVelocity(detail::to_bt(v));
  } else {
    parked_velocity_ = v;
  }
}

core::Vec3 Rigidbody::angular_velocity() const {
  return proxy_ ? detail::to_vec(proxy_->body->getAngularVelocity()) : parked_angular_velocity_;
}

void Rigidbody::set_angular_velocity(const core::Vec3& velocity) {
  if (refuse_vector("angular velocity", velocity) || is_kinematic_) return;
  const core::Vec3 v = frozen_axes_removed(velocity, constraints_, constraints::kFreezeRotationX);
  if (proxy_) {
    proxy_->body->setAngularVelocity(detail::to_bt(v));
  } else {
    parked_angular_velocity_ = v;
  }
}

core::Vec3 Rigidbody::point_velocity(const core::Vec3& world_point) const {
  if (!proxy_) return parked_velocity_;
  const btRigidBody& body = *proxy_->body;
  // Bullet expects the offset from the centre of mass in world axes and adds the spin's share. At
  // an angular velocity of (0, 2, 0), a point offset by (3, 0, 0) gains (0, 0, -6).
  return detail::to_vec(
      body.getVelocityInLocalPoint(detail::to_bt(world_point) - body.getCenterOfMassPosition()));
}

core::Vec3 Rigidbody::center_of_mass() const {
  // Without a proxy there is no computed centre, so the automatic case answers with the local
  // origin.
  if (!proxy_) return automatic_center_of_mass_ ? core::Vec3(0.0f) : center_of_mass_;
  proxy_->world->sync();
  return detail::to_vec(proxy_->com);
}

void Rigidbody::set_center_of_mass(const core::Vec3& local_center) {
  if (refuse_vector("centre of mass", local_center)) return;
  // Setting a centre switches the automatic one off until reset_center_of_mass() is called.
  automatic_center_of_mass_ = false;
  center_of_mass_ = local_center;
  changed();
}

void Rigidbody::reset_center_of_mass() {
  automatic_center_of_mass_ = true;
  changed();
}

core::Vec3 Rigidbody::world_center_of_mass() const {
  // Out of the simulation the pivot stands in for the centre of mass.
  if (!proxy_) return transform().position();
  proxy_->world->sync();
  return detail::to_vec(proxy_->body->getCenterOfMassPosition());
}

core::Vec3 Rigidbody::position() const { return transform().position(); }
core::Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::move_position(const core::Vec3& position) {
  if (refuse_vector("position", position)) return;
  transform().set_position(position);
  // The transform is written in every case. The Bullet side is moved at once only if the setting
  // and the proxy agree that the body is kinematic and no other change is waiting in dirty.
  if (proxy_ && is_kinematic_ && proxy_->kinematic && !proxy_->dirty) proxy_->world->move_kinematic(*proxy_);
}

void Rigidbody::move_rotation(const core::Quat& rotation) {
  if (!core::is_finite(rotation)) {
    detail::refuse(*this, kClass, "refused non-finite rotation");
    return;
  }
  transform().set_rotation(rotation);
  if (proxy_ && is_kinematic_ && proxy_->kinematic && !proxy_->dirty) proxy_->world->move_kinematic(*proxy_);
}

void Rigidbody::add_force(const core::Vec3& force, ForceMode mode) {
  if (refuse_vector("force", force) || is_kinematic_) return;
  if (is_continuous(mode)) {
    // Acceleration is turned into a force here: 3 on a mass of 2 adds 6 to the sum.
    pending_force_ += mode == ForceMode::Force ? force : force * mass_;
    return;
  }
  // Instant modes go straight into the velocity, with the mass as set now (Bullet takes a new mass
  // only at the next sync).
  const core::Vec3 change = mode == ForceMode::Impulse ? force / mass_ : force;
  if (proxy_) {
    btRigidBody& b = *proxy_->body;
    // An impulse of 10 on a mass of 4 adds 2.5 to the velocity; an axis whose linear factor is 0
    // gains nothing.
    b.setLinearVelocity(b.getLinearVelocity() + detail::to_bt(change) * b.getLinearFactor());
  } else {
    parked_velocity_ += change;
  }
}

void Rigidbody::add_relative_force(const core::Vec3& force, ForceMode mode) {
  // Checked before rotating, so that the refusal shows the vector the caller passed.
  if (refuse_vector("force", force)) return;
  add_force(rotation() * force, mode);
}

void Rigidbody::add_torque(const core::Vec3& torque, ForceMode mode) {
  if (refuse_vector("torque", torque) || is_kinematic_) return;
  add_torque_world(torque, mode);
}

void Rigidbody::add_relative_torque(const core::Vec3& torque, ForceMode mode) {
  if (refuse_vector("torque", torque) || is_kinematic_) return;
  add_torque_world(rotation() * torque, mode);
}

// Expects a finite world-space torque and a body that is not kinematic; the callers here check
// both first.
void Rigidbody::add_torque_world(const core::Vec3& torque, ForceMode mode) {
  if (!proxy_) {
    // Without a proxy there is no inertia to work with, so only a direct velocity change can be
    // kept and the other modes have no effect.
    if (mode == ForceMode::VelocityChange) parked_angular_velocity_ += torque;
    return;
  }
  if (mode != ForceMode::Force) proxy_->world->sync();  // the inertia must be current
  btRigidBody& body = *proxy_->body;
  const btVector3 t = detail::to_bt(torque);
  // The acceleration modes ignore the body's inertia, so they are scaled by it here.
  const btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force: pending_torque_ += torque; break;
    // Torque is inertia times angular acceleration: 3 about an axis with inertia 4 adds 12.
    case ForceMode::Acceleration: pending_torque_ += detail::to_vec(inertia * t); break;
    // Bullet applies the inverse inertia and the angular factor itself in this call.
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
}

void Rigidbody::add_force_at_position(const core::Vec3& force, const core::Vec3& position, ForceMode mode) {
  if (refuse_vector("force", force) || refuse_vector("force position", position) || is_kinematic_) return;
  // The lever arm starts at the centre of mass: a force of (0, 0, 5) at an arm of (2, 0, 0) gives
  // a torque of (0, -10, 0).
  const core::Vec3 arm = position - world_center_of_mass();
  add_force(force, mode);
  add_torque_world(glm::cross(arm, force), mode);
}

void Rigidbody::add_explosion_force(float force, const core::Vec3& position, float radius,
                                    float upwards_modifier, ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwards_modifier) ||
      !core::is_finite(position)) {
    detail::refuse(*this, kClass,
                   fmt::format("refused explosion force {} at {} with radius {} and upwards modifier {}",
                               force, detail::format_vec(position), radius, upwards_modifier));
    return;
  }
  if (is_kinematic_) return;
  // Measured to the centre of mass, which comes from the collider bounds: a piece whose pivot sits
  // at the blast still has a direction to fly in.
  const core::Vec3 center = world_center_of_mass();
  const float distance = glm::length(center - position);
  // A radius of zero or less means no limit and no falloff. Otherwise a distance of 4 within a
  // radius of 10 leaves 0.6 of the force.
  if (radius > 0.0f && distance > radius) return;
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the blast tilts only the direction; the falloff keeps the true distance. With the
  // blast at the origin, a modifier of 3 and the centre at (4, 0, 0), the push points along (0.8,
  // 0.6, 0).
  const core::Vec3 apparent = position - core::Vec3(0.0f, upwards_modifier, 0.0f);
  core::Vec3 direction = center - apparent;
  const float length = glm::length(direction);
  // A centre almost on the lowered point gives no usable direction, so the push goes straight up
  // instead of dividing by nearly zero.
  direction = length > 1e-6f ? direction / length : core::Vec3(0.0f, 1.0f, 0.0f);
  add_force(direction * (force * falloff), mode);
}

}  // namespace sitework::physics

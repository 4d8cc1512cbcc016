/*
 * Keeps a Bullet world in step with the game's transforms: poses and settings are pulled in,
 * Bullet runs one step, and the resulting body poses are written back. PhysicsWorld forwards to
 * WorldImpl, which owns a proxy for each added collider and body. Solid colliders under a body
 * become children of its compound shape, while triggers and colliders without a body get a
 * collision object of their own. Changed settings only mark proxies dirty until sync() applies
 * them. A proxy's `seen` pose is the last one agreed with the transform, which is how moves by
 * game code are told from the simulation's own.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

// --- PhysicsWorld: the service face of WorldImpl. ---

PhysicsWorld::PhysicsWorld(core::Engine& engine)
    : impl_(std::make_unique<detail::WorldImpl>(engine)), engine_(engine) {
  hook_ = engine.add_hook(core::Phase::PhysicsSimulate,
                          [this] { impl_->step(core::us_to_seconds(engine_.clock().physics_step_us())); });
}

// The hook captures this and uses impl_, so it has to be gone before the members are destroyed.
PhysicsWorld::~PhysicsWorld() { engine_.remove_hook(hook_); }

PhysicsWorld& PhysicsWorld::current() { return core::Engine::current().service<PhysicsWorld>(); }

core::Vec3 PhysicsWorld::gravity() const { return detail::to_vec(impl_->world.getGravity()); }

void PhysicsWorld::set_gravity(const core::Vec3& gravity) {
  if (!core::is_finite(gravity)) {
    core::log_warning(fmt::format("Physics: refused non-finite gravity {}", detail::format_vec(gravity)));
    return;
  }
  impl_->world.setGravity(detail::to_bt(gravity));
}

bool PhysicsWorld::raycast(const core::Vec3& origin, const core::Vec3& direction, float max_distance,
                           RaycastHit* hit, const RaycastOptions& options) {
  return impl_->raycast(origin, direction, max_distance, hit, options);
}

void PhysicsWorld::sync() { impl_->sync(); }
std::size_t PhysicsWorld::contact_pair_count() const { return impl_->pair_count(); }
btDiscreteDynamicsWorld& PhysicsWorld::bullet_world() { return impl_->world; }
void PhysicsWorld::add_collider(Collider& collider) { impl_->add_collider(collider); }
void PhysicsWorld::remove_collider(Collider& collider) { impl_->remove_collider(collider); }
void PhysicsWorld::collider_changed(Collider& collider) { impl_->collider_changed(collider); }
void PhysicsWorld::add_body(Rigidbody& body) { impl_->add_body(body); }
void PhysicsWorld::remove_body(Rigidbody& body) { impl_->remove_body(body); }
void PhysicsWorld::body_changed(Rigidbody& body) { impl_->body_changed(body); }

namespace detail {

bool is_finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool is_finite(const btTransform& t) {
  const btMatrix3x3& b = t.getBasis();
  return is_finite(t.getOrigin()) && is_finite(b.getRow(0)) && is_finite(b.getRow(1)) &&
         is_finite(b.getRow(2));
}

// Tolerates about 0.00001 units of distance (the limit is on its square) and roughly 0.05 degrees
// of turn. The absolute value is needed because a quaternion and its negative are the same
// rotation.
bool Pose::near(const Pose& o) const {
  const core::Vec3 d = position - o.position;
  return glm::dot(d, d) < 1e-10f && std::abs(glm::dot(rotation, o.rotation)) > 1.0f - 1e-7f;
}

// Expresses a world pose in the frame of another. With an unrotated frame at (5, 0, 0), a pose at
// (7, 0, 0) becomes (2, 0, 0). The normalize keeps rounding errors out of the stored rotation.
Pose relative(const Pose& frame, const Pose& world) {
  const core::Quat inverse = glm::inverse(frame.rotation);
  return {inverse * (world.position - frame.position), glm::normalize(inverse * world.rotation)};
}

std::string format_vec(const core::Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

void refuse(const core::Component& component, std::string_view class_name, std::string_view what) {
  core::log_warning(fmt::format("{} on \"{}\": {}", class_name, component.game_object().name(), what));
}

namespace {

Pose transform_pose(const core::Transform& t) { return {t.position(), t.rotation()}; }

// The shape's frame: the collider's rotation at its (scaled) centre.
Pose shape_pose(const Collider& c) {
  const core::Transform& t = c.transform();
  return {t.transform_point(c.shape_center()), t.rotation()};
}

template <class T>
void erase_value(std::vector<T*>& list, T* value) {
  // The order of the remaining entries is kept, and a value that is not in the list changes
  // nothing; detach() relies on the latter.
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Bullet damps by (1 - d)^dt; the engine's drag takes 1 / (1 + drag * dt) off each step.
float bullet_damping(float drag, float dt) {
  // Written as negated comparisons so that NaN also ends in no damping.
  if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
  // With drag 1 and dt 0.02, one step keeps 1 / 1.02 = 0.9804 of the velocity. Over the 50 steps
  // of a second that leaves about 0.372, so the result is 0.628, and Bullet's (1 - 0.628)^0.02
  // gives 0.9804 again.
  const double keep = 1.0 / (1.0 + static_cast<double>(drag) * dt);
  return static_cast<float>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

// A frozen axis gets 0 and a free one 1, so freezing only the Y position gives (1, 0, 1).
btVector3 linear_factor(int flags) {
  return btVector3(flags & constraints::kFreezePositionX ? 0 : 1,
                   flags & constraints::kFreezePositionY ? 0 : 1,
                   flags & constraints::kFreezePositionZ ? 0 : 1);
}
btVector3 angular_factor(int flags) {
  return btVector3(flags & constraints::kFreezeRotationX ? 0 : 1,
                   flags & constraints::kFreezeRotationY ? 0 : 1,
                   flags & constraints::kFreezeRotationZ ? 0 : 1);
}

}  // namespace

WorldImpl::WorldImpl(core::Engine& e)
    : engine(e),
      dispatcher(&config),
      world(&dispatcher, &broadphase, &solver, &config),
      seen_hierarchy_(core::Transform::hierarchy_epoch()) {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet would recompute the bounds of every object each step; ours are kept up to date where a
  // pose is taken in, so only what Bullet moves itself (the bodies) needs it.
  world.setForceUpdateAllAabbs(false);
  // With a callback set, Bullet asks it about each new pair instead of comparing filter groups and
  // masks, so the filter arguments used when adding objects do not decide which pairs form.
  world.getPairCache()->setOverlapFilterCallback(this);
}

WorldImpl::~WorldImpl() {
  // Everything leaves the Bullet world before the Bullet objects die.
  for (auto& c : colliders_) {
    if (c->object) world.removeCollisionObject(c->object.get());
    // Components may outlive this world, so they must not keep a pointer to a proxy that dies with
    // it. The unwatch_pose() pairs with the watch_pose() made when the collider was added.
    c->collider->set_proxy(nullptr);
    c->collider->transform().unwatch_pose();
  }
  for (auto& b : bodies_) {
    if (b->in_world) world.removeRigidBody(b->body.get());
    b->rigidbody->proxy_ = nullptr;
    b->rigidbody->transform().unwatch_pose();
  }
}

// Bullet calls this when two bounding boxes start to overlap. It reduces both objects to a body
// and a trigger flag and leaves the decision to contact_allowed(). The answer is not asked for
// again while the pair lasts, so a change that affects it needs the object removed and added
// again, as detach() with attach() and rebuild() do.
bool WorldImpl::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  struct Side {
    const BodyProxy* body = nullptr;
    bool trigger = false;
    bool valid = false;
  };
  const auto side_of = [](const btBroadphaseProxy* p) {
    Side s;
    const auto* object = static_cast<const btCollisionObject*>(p->m_clientObject);
    // The user index tells which proxy type the user pointer holds, so it must be checked before
    // the cast. An object with neither index stays invalid and pairs with nothing.
    if (object->getUserIndex() == kBodyObject) {
      const auto* b = static_cast<const BodyProxy*>(object->getUserPointer());
      s.body = b;
      // A body without solids has only an empty shape and nothing to touch with; its triggers pair
      // through their own objects.
      s.valid = !b->solids.empty();
    } else if (object->getUserIndex() == kColliderObject) {
      const auto* c = static_cast<const ColliderProxy*>(object->getUserPointer());
      s.body = c->body;
      s.trigger = c->trigger;
      s.valid = true;
    }
    return s;
  };
  const Side a = side_of(proxy0);
  const Side b = side_of(proxy1);
  if (!a.valid || !b.valid) return false;
  // A collider's own object carries a body only as a trigger, so solids are judged by body objects.
  return contact_allowed(a.body, a.trigger, b.body, b.trigger);
}

// Walks from the collider's own object up through its parents, and the nearest Rigidbody that has
// a proxy wins. One that is not in the simulation is passed over, so the collider may belong to a
// body further up. Null means the collider is static.
BodyProxy* WorldImpl::resolve_body(const Collider& collider) const {
  for (const core::GameObject* o = &collider.game_object(); o; o = o->parent()) {
    for (const auto& component : o->components()) {
      if (const auto* rb = core::cached_cast<const Rigidbody>(component.get()); rb && rb->proxy())
        return rb->proxy();
    }
  }
  return nullptr;
}

ColliderProxy* WorldImpl::collider_of(const btCollisionObject* object, int child_index) const {
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodyProxy*>(object->getUserPointer());
  // Child indices follow the order of solids, as rebuild() adds them to the compound shape.
  if (child_index >= 0 && static_cast<std::size_t>(child_index) < b->solids.size())
    return b->solids[child_index];
  // Without a usable index the answer is clear only if the body has a single solid.
  return b->solids.size() == 1 ? b->solids.front() : nullptr;
}

// Keeps a replaced shape alive until the end of the next sync(), since a body's compound shape may
// still point at it until rebuild() makes a new one.
void WorldImpl::retire(std::unique_ptr<btCollisionShape> shape) {
  if (shape) retired_.push_back(std::move(shape));
}

// --- Colliders ---

void WorldImpl::add_collider(Collider& collider) {
  // A collider that already has a proxy is in a world, so adding it twice does nothing.
  if (collider.proxy()) return;
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->world = this;
  proxy->collider = &collider;
  proxy->id = collider.id();
  // A collider that is not a shape is handled as a wheel: it gets a pose and a place in its body's
  // list, but no Bullet object.
  proxy->wheel = !collider.is_shape();
  proxy->slot = colliders_.size();
  collider.set_proxy(proxy.get());
  colliders_.push_back(std::move(proxy));
  collider.transform().watch_pose(*this);
  // The local pointer was moved from above, so the proxy is reached through the list.
  attach(*colliders_.back());
}

void WorldImpl::remove_collider(Collider& collider) {
  ColliderProxy* proxy = collider.proxy();
  if (!proxy) return;
  // The proxy has to leave its body's lists and the Bullet world while it still exists, since both
  // hold plain pointers to it.
  detach(*proxy);
  forget_pairs(proxy->id);
  retire(std::move(proxy->shape));
  collider.set_proxy(nullptr);
  collider.transform().unwatch_pose();
  const std::size_t slot = proxy->slot;
  // The last proxy fills the gap, so removal does not shift the rest. Removing slot 1 of 4 moves
  // the proxy from slot 3 to slot 1, and its slot must be corrected to match.
  if (slot + 1 != colliders_.size()) {
    std::swap(colliders_[slot], colliders_.back());
    colliders_[slot]->slot = slot;
  }
  colliders_.pop_back();
}

void WorldImpl::collider_changed(Collider& collider) {
  if (ColliderProxy* proxy = collider.proxy()) {
    proxy->dirty = true;
    any_dirty_ = true;
  }
}

// Puts a proxy into the simulation as a wheel, as a solid of its body, or as a collision object of
// its own. The proxy must not be in any body's lists yet, or it would be entered twice; detach()
// sees to that.
void WorldImpl::attach(ColliderProxy& p) {
  Collider& c = *p.collider;
  p.dirty = false;
  p.body = resolve_body(c);
  const Pose pose = shape_pose(c);
  const core::Vec3 scale = c.transform().lossy_scale();
  if (!pose.finite() || !core::is_finite(scale)) {
    // The flag limits the log to one line for a run of bad poses.
    if (!p.refused) {
      refuse(c, c.class_name(),
             fmt::format("refused non-finite pose {}; the collider stays out of the simulation until it has "
                         "a finite one",
                         format_vec(pose.position)));
    }
    p.refused = true;
    // The transform may not report another change, so it is queued for pull_poses() to look at
    // again. There the refused flag leads to a full attach once the pose is finite.
    retry_.emplace_back(c.transform());
    return;
  }
  p.refused = false;
  p.scale = scale;
  // With a body, seen is relative to that body; without one it is a world pose. Code that reads it
  // has to know which case it is in.
  p.seen = p.body ? relative(p.body->seen, pose) : pose;
  if (p.wheel) {
    if (p.body) p.body->wheels.push_back(&p);
    return;
  }
  retire(std::move(p.shape));
  // The proxy owns the shape that make_shape() allocates. A null result leaves the collider
  // registered but out of Bullet.
  p.shape.reset(c.make_shape(scale));
  if (!p.shape) return;
  p.trigger = c.is_trigger();
  if (p.body && !p.trigger) {
    // A solid gets no collision object. It takes part through the body's compound shape, which
    // rebuild() makes during sync().
    p.body->solids.push_back(&p);
    p.body->dirty = true;
    any_dirty_ = true;
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(p.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setUserPointer(&p);
  object->setUserIndex(kColliderObject);
  // A collider without a body never moves in the simulation, and a pair of two such never touches,
  // so it may sleep and keep its bounds until game code moves it; one on a body stays awake for the
  // pairs it makes with them.
  object->forceActivationState(p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object->setWorldTransform(p.body ? p.body->seen.to_bt() * p.seen.to_bt() : pose.to_bt());
  if (p.body) p.body->triggers.push_back(&p);
  p.object = std::move(object);
  // Adding an object can call needBroadphaseCollision() at once, so the user pointer, user index,
  // body and trigger flag must all be set before this line.
  world.addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void WorldImpl::detach(ColliderProxy& p) {
  if (p.object) {
    world.removeCollisionObject(p.object.get());
    p.object.reset();
  }
  if (BodyProxy* b = p.body) {
    // Only solids are part of the compound shape, so only losing one of them calls for a rebuild.
    if (std::find(b->solids.begin(), b->solids.end(), &p) != b->solids.end()) {
      erase_value(b->solids, &p);
      b->dirty = true;
      any_dirty_ = true;
    }
    erase_value(b->triggers, &p);
    erase_value(b->wheels, &p);
  }
  p.body = nullptr;
  // The old index would point into a compound shape this collider is leaving.
  p.child_index = -1;
}

// --- Bodies ---

void WorldImpl::add_body(Rigidbody& rb) {
  if (rb.proxy()) return;
  // The negated comparison also catches NaN. The replacement is stored in the component, so later
  // rebuilds use it too.
  if (!(rb.mass_ > 0.0f) || !std::isfinite(rb.mass_)) {
    refuse(rb, "Rigidbody", fmt::format("refused mass {} (it must be a positive number); using 1", rb.mass_));
    rb.mass_ = 1.0f;
  }
  auto proxy = std::make_unique<BodyProxy>();
  BodyProxy& b = *proxy;
  b.world = this;
  b.rigidbody = &rb;
  b.slot = bodies_.size();
  b.seen = transform_pose(rb.transform());
  if (!b.seen.finite()) {
    refuse(rb, "Rigidbody",
           fmt::format("refused non-finite pose {}; the body starts at the origin",
                       format_vec(b.seen.position)));
    b.seen = Pose{};
    // The transform is corrected as well, so that both sides start from the same pose.
    rb.transform().set_position_and_rotation(b.seen.position, b.seen.rotation);
  }
  // A rigid body needs some shape from the start; rebuild() below replaces this one.
  b.shape = std::make_unique<btEmptyShape>();
  // No motion state is given, because poses are exchanged directly in rebuild(), teleport(),
  // move_kinematic() and write_back().
  b.body = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(rb.mass_, nullptr, b.shape.get()));
  b.body->setUserPointer(&b);
  b.body->setUserIndex(kBodyObject);
  // This must be set before the colliders below are looked at, since resolve_body() counts only
  // bodies that have a proxy.
  rb.proxy_ = &b;
  bodies_.push_back(std::move(proxy));
  rb.transform().watch_pose(*this);

  // Colliders below that were static, or moved with an outer body, now move with this one.
  for (Collider* c : rb.game_object().get_components_in_children<Collider>()) {
    if (ColliderProxy* cp = c->proxy(); cp && resolve_body(*c) != cp->body) {
      detach(*cp);
      attach(*cp);
    }
  }
  rebuild(b);
  if (!rb.is_kinematic_) {
    // The velocity is restored after rebuild(), which sets the factors used here, so nothing comes
    // back along a frozen axis.
    b.body->setLinearVelocity(to_bt(rb.parked_velocity_) * b.body->getLinearFactor());
    b.body->setAngularVelocity(to_bt(rb.parked_angular_velocity_) * b.body->getAngularFactor());
  }
  // Forces gathered while the body was out of the simulation are dropped, not released in its
  // first step.
  rb.pending_force_ = core::Vec3(0.0f);
  rb.pending_torque_ = core::Vec3(0.0f);
}

void WorldImpl::remove_body(Rigidbody& rb) {
  BodyProxy* proxy = rb.proxy();
  if (!proxy) return;
  BodyProxy& b = *proxy;
  // Kept in the component so that add_body() can give a non-kinematic body its motion back.
  rb.parked_velocity_ = to_vec(b.body->getLinearVelocity());
  rb.parked_angular_velocity_ = to_vec(b.body->getAngularVelocity());
  // A copy is needed because detach() removes entries from the body's own lists.
  std::vector<ColliderProxy*> members = b.solids;
  members.insert(members.end(), b.triggers.begin(), b.triggers.end());
  members.insert(members.end(), b.wheels.begin(), b.wheels.end());
  for (ColliderProxy* m : members) detach(*m);
  if (b.in_world) world.removeRigidBody(b.body.get());
  retire(std::move(b.shape));
  // Cleared before the colliders are attached again, so that resolve_body() passes over this body.
  rb.proxy_ = nullptr;
  rb.transform().unwatch_pose();
  const std::size_t slot = b.slot;
  // Holds the body until the function returns. If it was in the last slot, pop_back() removes just
  // the emptied pointer.
  std::unique_ptr<BodyProxy> owned = std::move(bodies_[slot]);
  if (slot + 1 != bodies_.size()) {
    bodies_[slot] = std::move(bodies_.back());
    bodies_[slot]->slot = slot;
  }
  bodies_.pop_back();
  // Colliders left behind are static again, or join the next body up.
  for (ColliderProxy* m : members) attach(*m);
}

void WorldImpl::body_changed(Rigidbody& rb) {
  if (BodyProxy* b = rb.proxy()) {
    b->dirty = true;
    any_dirty_ = true;
  }
}

void WorldImpl::apply_settings(BodyProxy& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  // Drag is converted for this step length, so the damping set below is right only for steps of
  // this size.
  const float dt = core::us_to_seconds(engine.clock().physics_step_us());
  body.setLinearFactor(linear_factor(rb.constraints_));
  body.setAngularFactor(angular_factor(rb.constraints_));
  // The factors limit what is added to a velocity later; motion already present along a newly
  // frozen axis has to be removed here.
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  body.setDamping(bullet_damping(rb.drag_, dt), bullet_damping(rb.angular_drag_, dt));
  body.setFriction(rb.friction_);
  int flags = body.getFlags();
  // Bullet hands the world's gravity to bodies when they are added and when it changes, and this
  // flag makes it leave a body out.
  if (rb.use_gravity_) {
    flags &= ~BT_DISABLE_WORLD_GRAVITY;
  } else {
    flags |= BT_DISABLE_WORLD_GRAVITY;
  }
  body.setFlags(flags);
  body.setGravity(rb.use_gravity_ && !b.kinematic ? world.getGravity() : btVector3(0, 0, 0));
}

// Brings the Bullet body in line with its component and its current solids: centre of mass,
// compound shape, mass, pose and settings. The body leaves the world and is added again, which
// makes Bullet drop its pairs and ask needBroadphaseCollision() afresh. The velocity is read first
// and given back at the end.
void WorldImpl::rebuild(BodyProxy& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  b.dirty = false;
  const btVector3 linear = body.getLinearVelocity();
  const btVector3 angular = body.getAngularVelocity();
  if (b.in_world) {
    world.removeRigidBody(&body);
    b.in_world = false;
  }
  // A non-finite pose is ignored here and the last good one stays in use.
  if (const Pose now = transform_pose(rb.transform()); now.finite()) b.seen = now;

  // The solids' frames in the body's frame, and the centre of mass from their bounds.
  Bounds solid_bounds;
  bool have_bounds = false;
  const core::Quat to_body = glm::inverse(b.seen.rotation);
  for (ColliderProxy* s : b.solids) {
    s->seen = relative(b.seen, shape_pose(*s->collider));
    const core::Transform& t = s->collider->transform();
    const Bounds local = s->collider->local_bounds();
    // All eight corners go through the transform, so the collider's scale and rotation count
    // before the points are brought into the body's frame.
    for (int i = 0; i < 8; ++i) {
      const core::Vec3 world_point = t.transform_point(local.corner(i));
      const core::Vec3 in_body = to_body * (world_point - b.seen.position);
      if (!have_bounds) {
        solid_bounds = {in_body, core::Vec3(0.0f)};
        have_bounds = true;
      } else {
        solid_bounds.encapsulate(in_body);
      }
    }
  }
  if (rb.automatic_center_of_mass_) {
    // The automatic centre is the middle of the joint bounds, not a weighting by volume. Solids
    // reaching from -1 to 1 and from 1 to 5 along X give bounds from -1 to 5 and a centre at 2.
    b.com = have_bounds ? to_bt(solid_bounds.center) : btVector3(0, 0, 0);
  } else {
    b.com = to_bt(rb.center_of_mass_);
  }

  std::unique_ptr<btCollisionShape> shape;
  if (b.solids.empty()) {
    shape = std::make_unique<btEmptyShape>();
  } else {
    // The first argument turns on Bullet's tree over the children, used here for more than 8
    // solids.
    auto compound = std::make_unique<btCompoundShape>(b.solids.size() > 8, static_cast<int>(b.solids.size()));
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
      ColliderProxy& s = *b.solids[i];
      // Bullet puts a body's origin at its centre of mass, so children are shifted by it. A solid
      // at x = 3 in a body whose centre is at x = 2 is placed at x = 1.
      compound->addChildShape(btTransform(to_bt(s.seen.rotation), to_bt(s.seen.position) - b.com),
                              s.shape.get());
      s.child_index = static_cast<int>(i);
    }
    shape = std::move(compound);
  }
  // The body must point at the new shape before the old one is given up.
  body.setCollisionShape(shape.get());
  retire(std::move(b.shape));
  b.shape = std::move(shape);

  b.kinematic = rb.is_kinematic_;
  const float mass = b.kinematic ? 0.0f : rb.mass_;
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) {
    // An empty shape is left out because Bullet asserts when asked for its inertia.
    if (!b.solids.empty()) b.shape->calculateLocalInertia(mass, inertia);
    // Flat or empty shapes would give a body that spins without limit.
    const btScalar floor = mass * 1e-3f;
    // A body of mass 10 gets at least 0.01 about each axis.
    inertia.setMax(btVector3(floor, floor, floor));
  }
  body.setMassProps(mass, inertia);
  // setMassProps() marks a body of mass 0 as static, so the flags are set after it; a kinematic
  // body must carry only the kinematic one.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.forceActivationState(DISABLE_DEACTIVATION);
  // Set both poses: a kinematic body would otherwise take the jump from its old pose as velocity.
  const btTransform placed = b.seen.to_bt() * b.pivot_to_com();
  body.setCenterOfMassTransform(placed);
  body.setInterpolationWorldTransform(placed);

  world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.in_world = true;
  // This follows addRigidBody(), which may give the body the world's gravity, and needs
  // b.kinematic to be up to date.
  apply_settings(b);
  if (b.kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body.setLinearVelocity(linear * body.getLinearFactor());
    body.setAngularVelocity(angular * body.getAngularFactor());
  }
  for (ColliderProxy* w : b.wheels) w->seen = relative(b.seen, shape_pose(*w->collider));
  place_triggers(b);
}

// Triggers on a body are separate objects that Bullet does not carry along, so this has to run
// after each change of the body's seen pose. Their bounds are updated by hand because the world
// does not refresh them in its step.
void WorldImpl::place_triggers(BodyProxy& b) {
  if (b.triggers.empty()) return;
  const btTransform pivot = b.seen.to_bt();
  for (ColliderProxy* t : b.triggers) {
    t->object->setWorldTransform(pivot * t->seen.to_bt());
    world.updateSingleAabb(t->object.get());
  }
}

void WorldImpl::teleport(BodyProxy& b) {
  // A pose set by game code is a teleport: the body keeps its velocity, and a kinematic one gets
  // none from the jump.
  btRigidBody& body = *b.body;
  // seen is the pose of the object's pivot, while Bullet wants that of the centre of mass.
  const btTransform t = b.seen.to_bt() * b.pivot_to_com();
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);
  if (b.in_world) world.updateSingleAabb(&body);
  place_triggers(b);
}

// Moves a kinematic body as motion, not as a jump. The interpolation pose is left where it was, so
// Bullet derives a velocity from the difference at the next step, and updating seen keeps the next
// pull from treating the move as a teleport.
void WorldImpl::move_kinematic(BodyProxy& b) {
  b.seen = transform_pose(b.rigidbody->transform());
  b.body->setWorldTransform(b.seen.to_bt() * b.pivot_to_com());
  if (b.in_world) world.updateSingleAabb(b.body.get());
  place_triggers(b);
}

// --- Keeping Bullet in line with game code ---

void WorldImpl::gather_moved(std::vector<core::Ref<core::Transform>>& from, std::vector<BodyProxy*>* bodies,
                             std::vector<ColliderProxy*>* colliders) {
  for (const core::Ref<core::Transform>& ref : from) {
    core::Transform* t = ref.get();
    // The transform may have been destroyed since it was queued.
    if (!t) continue;
    t->pose_noticed();
    for (const auto& component : t->game_object().components()) {
      if (bodies) {
        if (auto* rb = core::cached_cast<Rigidbody>(component.get());
            rb && rb->proxy() && rb->proxy()->world == this)
          bodies->push_back(rb->proxy());
      }
      if (colliders) {
        if (auto* c = core::cached_cast<Collider>(component.get());
            c && c->proxy() && c->proxy()->world == this)
          colliders->push_back(c->proxy());
      }
    }
  }
  // In the order of the world's own lists, as a walk over all of them would have met them.
  if (bodies) {
    std::sort(bodies->begin(), bodies->end(),
              [](const BodyProxy* a, const BodyProxy* b) { return a->slot < b->slot; });
    // One transform can be queued both as moved and for a retry, so duplicates occur; sorting has
    // put them side by side.
    bodies->erase(std::unique(bodies->begin(), bodies->end()), bodies->end());
  }
  if (colliders) {
    std::sort(colliders->begin(), colliders->end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->slot < b->slot; });
    colliders->erase(std::unique(colliders->begin(), colliders->end()), colliders->end());
  }
}

// Drops queued moves without reading them, so it may run only when the proxies already agree with
// the transforms.
void WorldImpl::forget_moves() {
  for (const core::Ref<core::Transform>& ref : moved_)
    if (const core::Transform* t = ref.get()) t->pose_noticed();
  moved_.clear();
}

void WorldImpl::pull_poses() {
  // What moved: the transforms that told of a change, with those still refused for a bad pose.
  // Bodies go first; a body put back where it was counts as moved for its colliders.
  taken_.swap(moved_);
  taken_.insert(taken_.end(), retry_.begin(), retry_.end());
  // Transforms whose pose is still bad are queued again by the functions below.
  retry_.clear();
  moved_bodies_.clear();
  moved_colliders_.clear();
  gather_moved(taken_, &moved_bodies_, &moved_colliders_);
  taken_.clear();
  pull_body_poses(moved_bodies_);
  if (!moved_.empty()) {
    taken_.swap(moved_);
    // Only colliders are wanted here: these moves come from bodies just put back, whose own poses
    // are already settled. They join the earlier list and are sorted and made unique with it.
    gather_moved(taken_, nullptr, &moved_colliders_);
    taken_.clear();
  }
  pull_collider_poses(moved_colliders_);
  // Recorded after the colliders are pulled, because that step compares against the old value.
  seen_hierarchy_ = core::Transform::hierarchy_epoch();
}

void WorldImpl::pull_body_poses(std::span<BodyProxy* const> bodies) {
  for (BodyProxy* bp : bodies) {
    BodyProxy& b = *bp;
    core::Transform& t = b.rigidbody->transform();
    const Pose now = transform_pose(t);
    if (!now.finite()) {
      if (!b.refused) {
        refuse(*b.rigidbody, "Rigidbody",
               fmt::format("refused non-finite pose {}; the body stays at {}", format_vec(now.position),
                           format_vec(b.seen.position)));
      }
      b.refused = true;
      retry_.emplace_back(t);
      // The body's last good pose is written back, and the retry entry above makes the next pull
      // visit it again and clear the refused flag.
      t.set_position_and_rotation(b.seen.position, b.seen.rotation);
      continue;
    }
    b.refused = false;
    if (now.same_as(b.seen)) continue;
    b.seen = now;
    // A dirty body is placed by rebuild() later in the same sync(), so moving it here would be
    // wasted.
    if (!b.dirty) teleport(b);
  }
}

void WorldImpl::pull_collider_poses(std::span<ColliderProxy* const> colliders) {
  // A collider comes under another body only by a change of parent somewhere.
  const bool reparented = seen_hierarchy_ != core::Transform::hierarchy_epoch();
  for (ColliderProxy* cp : colliders) {
    ColliderProxy& p = *cp;
    // A dirty collider is attached anew in sync(), which reads its pose then.
    if (p.dirty) continue;
    const Collider& c = *p.collider;
    if (reparented && resolve_body(c) != p.body) {
      p.dirty = any_dirty_ = true;
      continue;
    }
    const Pose pose = shape_pose(c);
    const core::Vec3 scale = c.transform().lossy_scale();
    if (!pose.finite() || !core::is_finite(scale)) {
      if (!p.refused) {
        refuse(c, c.class_name(),
               fmt::format("refused non-finite pose {}; the collider keeps its last good pose",
                           format_vec(pose.position)));
      }
      p.refused = true;
      retry_.emplace_back(c.transform());
      continue;
    }
    // A refused collider may never have been attached, and a new scale needs a new shape, so both
    // go through a full attach. Wheels have no shape, and their scale is not compared.
    if (p.refused || (!p.wheel && scale != p.scale)) {
      p.dirty = any_dirty_ = true;
      continue;
    }
    if (BodyProxy* b = p.body) {
      const Pose in_body = relative(b->seen, pose);
      // The relative pose is computed again from world poses each time, so it differs by rounding
      // even when only the body moved. A tolerant comparison keeps that from counting as a move.
      if (in_body.near(p.seen)) continue;
      p.seen = in_body;
      // A wheel needs no more than its stored pose, and a dirty body will place its solids in
      // rebuild().
      if (p.wheel || b->dirty) continue;
      if (p.child_index >= 0) {
        auto* compound = static_cast<btCompoundShape*>(b->shape.get());
        // The child is moved inside the existing shape, relative to the centre of mass that
        // rebuild() last worked out.
        compound->updateChildTransform(
            p.child_index, btTransform(to_bt(in_body.rotation), to_bt(in_body.position) - b->com));
        if (b->in_world) world.updateSingleAabb(b->body.get());
      } else if (p.object) {
        p.object->setWorldTransform(b->seen.to_bt() * in_body.to_bt());
        world.updateSingleAabb(p.object.get());
      }
    } else {
      if (pose.same_as(p.seen)) continue;
      p.seen = pose;
      if (p.object) {
        p.object->setWorldTransform(pose.to_bt());
        world.updateSingleAabb(p.object.get());
      }
    }
  }
}

// Applies what game code changed since the last call. Poses come first because they can mark
// proxies dirty, then colliders, because attaching or detaching a solid marks its body dirty, and
// bodies last.
void WorldImpl::sync() {
  if (!moved_.empty() || !retry_.empty()) pull_poses();
  if (any_dirty_) {
    // Cleared before the loops, so a mark made while they run is kept for the next sync().
    any_dirty_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
      ColliderProxy& p = *colliders_[i];
      if (!p.dirty) continue;
      detach(p);
      attach(p);
    }
    for (auto& b : bodies_)
      if (b->dirty) rebuild(*b);
  }
  // The shapes are freed only after the rebuilds, which replace the compound shapes that pointed
  // at them.
  retired_.clear();
  forget_moves();
}

// Hands the forces gathered by the components to Bullet, which uses them up in the coming step.
// They are cleared afterwards so that they act once; for a kinematic body they are dropped.
void WorldImpl::apply_pending_forces() {
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (b.kinematic) {
      b.pre_step_velocity = core::Vec3(0.0f);
    } else {
      if (rb.pending_force_ != core::Vec3(0.0f)) body.applyCentralForce(to_bt(rb.pending_force_));
      if (rb.pending_torque_ != core::Vec3(0.0f)) body.applyTorque(to_bt(rb.pending_torque_));
      // Bullet adds the forces to the velocity only inside stepSimulation(), so this is still the
      // value from before the step.
      b.pre_step_velocity = to_vec(body.getLinearVelocity());
    }
    rb.pending_force_ = core::Vec3(0.0f);
    rb.pending_torque_ = core::Vec3(0.0f);
  }
}

void WorldImpl::write_back() {
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    // A kinematic body follows its transform, so there is nothing to write back.
    if (!b.in_world || b.kinematic) continue;
    btRigidBody& body = *b.body;
    if (!is_finite(body.getWorldTransform()) || !is_finite(body.getLinearVelocity()) ||
        !is_finite(body.getAngularVelocity())) {
      refuse(
          *b.rigidbody, "Rigidbody",
          fmt::format("the simulation gave a non-finite pose or velocity; the body is put back at {} at rest",
                      format_vec(b.seen.position)));
      // The transform still holds the last good pose, so only the Bullet side is reset.
      body.setCenterOfMassTransform(b.seen.to_bt() * b.pivot_to_com());
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      continue;
    }
    // Undoes the centre of mass offset, since the transform holds the pivot.
    const btTransform pivot = b.pivot_world();
    core::Transform& t = b.rigidbody->transform();
    t.set_position_and_rotation(to_vec(pivot.getOrigin()), to_quat(pivot.getRotation()));
    // What the transform reads back, so that the next pull sees no move by game code.
    b.seen = transform_pose(t);
    place_triggers(b);
  }
}

void WorldImpl::step(float dt) {
  ++step_index_;
  // Game code's changes go in before the wheels and forces act on the bodies, so neither works on
  // a stale pose or shape.
  sync();
  simulate_wheels(dt);
  apply_pending_forces();
  // A substep limit of 0 makes Bullet run a single step of exactly dt, with no time carried over
  // and no interpolated poses.
  world.stepSimulation(dt, 0, dt);
  write_back();
  // The poses written back are the simulation's own, not moves to take in at the next sync.
  forget_moves();
  // Contacts are handled after write_back(), when the transforms already show the result of this
  // step.
  gather_contacts();
  deliver_contacts();
}

}  // namespace detail
}  // namespace sitework::physics

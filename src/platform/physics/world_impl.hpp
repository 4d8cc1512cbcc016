#pragma once

// The Bullet side of the physics world. Only sources of src/platform/physics include this; no
// Bullet header reaches any other area.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/raycast.hpp"

namespace sitework::physics {
class Collider;
class Rigidbody;
class WheelCollider;
}  // namespace sitework::physics

namespace sitework::physics::detail {

inline btVector3 to_bt(const core::Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline core::Vec3 to_vec(const btVector3& v) { return core::Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion to_bt(const core::Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline core::Quat to_quat(const btQuaternion& q) {
  core::Quat r;
  r.x = q.x();
  r.y = q.y();
  r.z = q.z();
  r.w = q.w();
  return r;
}
bool is_finite(const btTransform& t);
bool is_finite(const btVector3& v);

struct Pose {
  core::Vec3 position{0.0f};
  core::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  btTransform to_bt() const { return btTransform(detail::to_bt(rotation), detail::to_bt(position)); }
  bool finite() const { return core::is_finite(position) && core::is_finite(rotation); }
  bool same_as(const Pose& o) const { return position == o.position && rotation == o.rotation; }
  // Poses relative to a moving body are recomputed from floats, so they are compared with room.
  bool near(const Pose& o) const;
};
Pose relative(const Pose& frame, const Pose& world);

// What a Bullet collision object's user index says it belongs to.
enum ObjectKind : int { kUnknownObject = 0, kColliderObject = 1, kBodyObject = 2 };

class WorldImpl;
struct BodyProxy;

struct ColliderProxy {
  WorldImpl* world = nullptr;
  Collider* collider = nullptr;
  std::uint64_t id = 0;
  // The body it moves with, whether or not it has a usable shape.
  BodyProxy* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  // Its own Bullet object: static solids and every trigger. Solids of a body live in its compound.
  std::unique_ptr<btCollisionObject> object;
  core::Vec3 scale{1.0f};
  // The shape frame's world pose, or its pose in the body's frame while attached.
  Pose seen;
  int child_index = -1;
  std::size_t slot = 0;
  bool trigger = false;
  bool wheel = false;
  bool dirty = false;
  bool refused = false;  // a bad pose was reported and has not been mended yet
};

struct BodyProxy {
  WorldImpl* world = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<ColliderProxy*> solids;
  std::vector<ColliderProxy*> triggers;
  std::vector<ColliderProxy*> wheels;
  // Centre of mass in the body's own frame; the Bullet body sits there.
  btVector3 com{0, 0, 0};
  // World pose of the body's transform, as last read or written.
  Pose seen;
  core::Vec3 pre_step_velocity{0.0f};
  std::size_t slot = 0;
  bool in_world = false;
  bool dirty = false;
  bool kinematic = false;  // as given to Bullet
  bool refused = false;

  btTransform pivot_to_com() const { return btTransform(btQuaternion::getIdentity(), com); }
  btTransform pivot_world() const {
    return body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -com);
  }
};

// Whether two sides may touch, for the broadphase and again for reporting: never a collider against
// its own body; a trigger needs a rigid body on one side (kinematic counts); solid contacts need a
// moving one.
inline bool contact_allowed(const BodyProxy* a, bool a_trigger, const BodyProxy* b, bool b_trigger) {
  if (a && a == b) return false;
  if (a_trigger || b_trigger) return a || b;
  return (a && !a->kinematic) || (b && !b->kinematic);
}

// A contact to report, copied out of Bullet before any handler runs (handlers may change the world).
struct ContactEvent {
  enum class Phase { Enter, Stay, Exit };
  enum class Kind { Trigger, Collision };
  Phase phase = Phase::Enter;
  Kind kind = Kind::Trigger;
  core::Ref<Collider> a;
  core::Ref<Collider> b;
  core::Vec3 velocity_a{0.0f};
  core::Vec3 velocity_b{0.0f};
  // Normals point from b toward a.
  std::array<ContactPoint, Collision::kMaxContacts> points{};
  int point_count = 0;
};

struct PairKey {
  std::uint64_t lo;
  std::uint64_t hi;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    return std::hash<std::uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
  }
};
struct PairState {
  core::Ref<Collider> a;
  core::Ref<Collider> b;
  std::int64_t seen_step = -1;
  ContactEvent::Kind kind = ContactEvent::Kind::Trigger;
};

class WorldImpl final : public btOverlapFilterCallback, public core::PoseWatcher {
 public:
  explicit WorldImpl(core::Engine& engine);
  ~WorldImpl() override;
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  void pose_may_have_changed(core::Transform& transform) override { moved_.emplace_back(transform); }

  void add_collider(Collider& collider);
  void remove_collider(Collider& collider);
  void collider_changed(Collider& collider);
  void add_body(Rigidbody& body);
  void remove_body(Rigidbody& body);
  void body_changed(Rigidbody& body);
  // Constraints, drag, gravity and friction, which Bullet takes without re-adding the body.
  void apply_settings(BodyProxy& body);
  // Places a kinematic body where its transform now is, keeping the interpolation start so that
  // Bullet derives the velocity of the move.
  void move_kinematic(BodyProxy& body);

  void sync();
  void step(float dt);
  bool raycast(const core::Vec3& origin, const core::Vec3& direction, float max_distance, RaycastHit* hit,
               const RaycastOptions& options);
  // The nearest hit between two points, without syncing first (the world is already in step).
  ColliderProxy* nearest_hit(const btVector3& from, const btVector3& to, const RaycastOptions& options,
                             const core::Vec3& origin, btVector3& normal, btScalar& fraction);

  ColliderProxy* collider_of(const btCollisionObject* object, int child_index) const;
  std::size_t pair_count() const { return pairs_.size(); }

  core::Engine& engine;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;

 private:
  void attach(ColliderProxy& proxy);
  void detach(ColliderProxy& proxy);
  void rebuild(BodyProxy& body);
  void teleport(BodyProxy& body);
  void place_triggers(BodyProxy& body);
  void pull_poses();
  void pull_body_poses(std::span<BodyProxy* const> bodies);
  void pull_collider_poses(std::span<ColliderProxy* const> colliders);
  // The bodies or colliders on the transforms taken from the moved list, in the world's own order.
  void gather_moved(std::vector<core::Ref<core::Transform>>& from, std::vector<BodyProxy*>* bodies,
                    std::vector<ColliderProxy*>* colliders);
  // Everything moved so far counts as seen.
  void forget_moves();
  void apply_pending_forces();
  void write_back();
  BodyProxy* resolve_body(const Collider& collider) const;
  void retire(std::unique_ptr<btCollisionShape> shape);

  void simulate_wheels(float dt);
  void simulate_wheel(BodyProxy& body, ColliderProxy& proxy, float dt, float share, float wheel_count);

  void gather_contacts();
  void deliver_contacts();
  void forget_pairs(std::uint64_t collider_id);

  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::unordered_map<PairKey, PairState, PairKeyHash> pairs_;
  std::vector<ContactEvent> events_;
  std::vector<ContactEvent> delivering_;
  // Shapes no longer used but maybe still referenced by a compound until its body is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> retired_;
  // Watched transforms that told of a change since the last sync, and those of proxies refused for
  // a bad pose, which are looked at again every sync until they have a good one.
  std::vector<core::Ref<core::Transform>> moved_;
  std::vector<core::Ref<core::Transform>> retry_;
  std::vector<core::Ref<core::Transform>> taken_;
  std::vector<BodyProxy*> moved_bodies_;
  std::vector<ColliderProxy*> moved_colliders_;
  std::uint64_t seen_hierarchy_ = 0;
  std::int64_t step_index_ = 0;
  bool any_dirty_ = false;
};

// Log lines for refused values name the component's class and its object.
void refuse(const core::Component& component, std::string_view class_name, std::string_view what);
std::string format_vec(const core::Vec3& v);

}  // namespace sitework::physics::detail

/*
 * Answers ray queries against the current engine's world. The free functions go through
 * PhysicsWorld::current(); WorldImpl::raycast checks the ray, brings Bullet up to date with sync()
 * and hands a finite segment to nearest_hit. There Bullet calls back into NearestRay, first to
 * filter objects and then with the hits, and the closest accepted collider is kept. The hit comes
 * back as a fraction of the segment, which WorldImpl::raycast turns into a distance and a point.
 */
#include "platform/physics/raycast.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

namespace {
// Rays longer than this are cut; it keeps "infinite" rays finite for Bullet.
constexpr float kLongestRay = 1e6f;
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attached_rigidbody() : nullptr; }

core::Transform* RaycastHit::transform() const {
  if (!collider) return nullptr;
  if (Rigidbody* rb = rigidbody()) return &rb->transform();
  return &collider->transform();
}

bool raycast(const core::Vec3& origin, const core::Vec3& direction, RaycastHit& hit, float max_distance,
             const RaycastOptions& options) {
  return PhysicsWorld::current().raycast(origin, direction, max_distance, &hit, options);
}

bool raycast(const core::Vec3& origin, const core::Vec3& direction, float max_distance,
             const RaycastOptions& options) {
  return PhysicsWorld::current().raycast(origin, direction, max_distance, nullptr, options);
}

namespace detail {

namespace {

struct NearestRay final : btCollisionWorld::RayResultCallback {
  NearestRay(const WorldImpl& w, const RaycastOptions& o, const core::Vec3& from)
      : world(w), options(o), origin(from) {}

  // Replaces Bullet's own filter without calling it, so collision groups and masks play no part in
  // these rays.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == kBodyObject) {
      const auto* b = static_cast<const BodyProxy*>(object->getUserPointer());
      return !b->solids.empty() && b->rigidbody != options.ignore_body;
    }
    if (object->getUserIndex() != kColliderObject) return false;
    const auto* c = static_cast<const ColliderProxy*>(object->getUserPointer());
    if (c->trigger && !options.hit_triggers) return false;
    // With no ignore_body nothing is dropped here; with one, a collider that has no body is still
    // seen.
    return !(options.ignore_body && c->body && c->body->rigidbody == options.ignore_body);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
    // For a compound shape Bullet puts the child's index in m_triangleIndex; -1 stands for a hit
    // without shape info.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* c = world.collider_of(result.m_collisionObject, child);
    // A shape around the ray's start is not what the ray looks for.
    if (!c || c->collider->contains_point(origin)) return m_closestHitFraction;
    // Lowering the closest fraction makes Bullet pass over anything farther, so best ends as the
    // nearest hit in whatever order objects are visited.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    best = c;
    normal = normal_in_world
                 ? result.m_hitNormalLocal
                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  const WorldImpl& world;
  const RaycastOptions& options;
  core::Vec3 origin;
  ColliderProxy* best = nullptr;
  btVector3 normal{0, 0, 0};
};

}  // namespace

ColliderProxy* WorldImpl::nearest_hit(const btVector3& from, const btVector3& to,
                                      const RaycastOptions& options, const core::Vec3& origin,
                                      btVector3& normal, btScalar& fraction) {
  NearestRay ray(*this, options, origin);
  world.rayTest(from, to, ray);
  if (!ray.best) return nullptr;
  normal = ray.normal.fuzzyZero() ? btVector3(0, 0, 0) : ray.normal.normalized();
  fraction = ray.m_closestHitFraction;
  return ray.best;
}

bool WorldImpl::raycast(const core::Vec3& origin, const core::Vec3& direction, float max_distance,
                        RaycastHit* hit, const RaycastOptions& options) {
  // Cleared before the checks, so a refused ray or a miss leaves no old hit behind.
  if (hit) *hit = RaycastHit{};
  if (!core::is_finite(origin) || !core::is_finite(direction) || std::isnan(max_distance) ||
      !(max_distance > 0.0f))
    return false;
  const float length = glm::length(direction);
  // Negating the comparison also catches NaN. Finite components can still overflow when squared
  // (1e30 does), hence the second test.
  if (!(length > 1e-12f) || !std::isfinite(length)) return false;
  sync();
  const float distance = std::min(max_distance, kLongestRay);
  const core::Vec3 unit = direction / length;
  const btVector3 from = to_bt(origin);
  const btVector3 to = to_bt(origin + unit * distance);
  btVector3 normal;
  btScalar fraction = 1;
  ColliderProxy* best = nearest_hit(from, to, options, origin, normal, fraction);
  if (!best) return false;
  if (hit) {
    hit->collider = best->collider;
    // The fraction belongs to the cut segment: 0.25 of 40 is 10. Multiplying by an infinite
    // max_distance would give infinity.
    hit->distance = fraction * distance;
    hit->point = origin + unit * hit->distance;
    hit->normal = to_vec(normal);
  }
  return true;
}

}  // namespace detail
}  // namespace sitework::physics

/*
 * Turns the vertices of a mesh into a Bullet convex hull for the physics world. hull_points()
 * picks the mesh, checks that its points span a volume and keeps the outcome, good or bad, until
 * the mesh's id or vertex count changes. make_shape() and local_bounds() both read that list, so
 * an empty one means no shape and empty bounds. The setters build nothing themselves; they report
 * the change through shape_changed().
 */
#include "platform/physics/mesh_collider.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/world_impl.hpp"
#include "platform/render/mesh_filter.hpp"

namespace sitework::physics {

namespace {

// Hull points sit this far inside Bullet's collision margin; small rocks would grow visibly with
// Bullet's default of 4 cm.
constexpr float kHullMargin = 0.01f;

// Why the points cannot enclose a volume, or an empty string when they can.
std::string convex_problem(const std::vector<core::Vec3>& points) {
  if (points.size() < 4) return fmt::format("{} points", points.size());
  for (const core::Vec3& p : points)
    if (!core::is_finite(p)) return fmt::format("a non-finite point {}", detail::format_vec(p));
  // Gives the index and the value of the largest distance. The strict comparison keeps the first
  // of several equally far points.
  const auto farthest = [&](auto&& distance) {
    std::size_t best = 0;
    float best_d = -1.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const float d = distance(points[i]);
      if (d > best_d) {
        best_d = d;
        best = i;
      }
    }
    return std::pair(best, best_d);
  };
  const core::Vec3 p0 = points.front();
  const auto [i1, d1] = farthest([&](const core::Vec3& p) { return glm::length(p - p0); });
  // The tolerance grows with the mesh: if the farthest point is 2 units from the first, the others
  // must leave the line or plane by more than 0.0002.
  const float tolerance = std::max(d1, 1e-6f) * 1e-4f;
  // This must come before the normalize below, which would divide by zero for points that
  // coincide.
  if (d1 <= 1e-6f) return "all points in one place";
  const core::Vec3 axis = glm::normalize(points[i1] - p0);
  // The cross product with a unit axis has the length of the point's distance from the line
  // through p0.
  const auto [i2, d2] = farthest([&](const core::Vec3& p) { return glm::length(glm::cross(p - p0, axis)); });
  if (d2 <= tolerance) return "all points on one line";
  const core::Vec3 normal = glm::normalize(glm::cross(points[i1] - p0, points[i2] - p0));
  const auto [i3, d3] = farthest([&](const core::Vec3& p) { return std::abs(glm::dot(p - p0, normal)); });
  if (d3 <= tolerance) return "all points in one plane";
  return {};
}

}  // namespace

void MeshCollider::bind(core::ClassBuilder<MeshCollider>& c) {
  c.field("convex", &MeshCollider::convex_);
  c.field("shared_mesh", &MeshCollider::shared_mesh_);
}

void MeshCollider::set_convex(bool convex) {
  convex_ = convex;
  shape_changed();
}

void MeshCollider::set_shared_mesh(core::Ref<render::Mesh> mesh) {
  shared_mesh_ = mesh;
  // Clearing the flag makes the points be judged again, and a refusal logged again, even if the
  // same mesh is set twice.
  cached_ = false;
  shape_changed();
}

const render::Mesh* MeshCollider::mesh() const {
  if (const render::Mesh* own = shared_mesh_.get()) return own;
  const auto* filter = game_object().get_component<render::MeshFilter>();
  return filter ? filter->shared_mesh() : nullptr;
}

const std::vector<core::Vec3>& MeshCollider::hull_points() const {
  const render::Mesh* m = mesh();
  const std::uint64_t id = m ? m->id() : 0;
  const std::size_t count = m ? m->vertex_count() : 0;
  if (cached_ && id == cached_mesh_id_ && count == cached_vertex_count_) return points_;
  // The outcome is marked as cached before the checks, so a missing or refused mesh is remembered
  // with empty points and logged once, not on each call.
  cached_ = true;
  cached_mesh_id_ = id;
  cached_vertex_count_ = count;
  points_.clear();
  if (!m) {
    detail::refuse(*this, class_name(), "has no mesh; the collider stays out of the simulation");
    return points_;
  }
  const std::string problem = convex_problem(m->vertices());
  if (!problem.empty()) {
    const std::string& name = m->path().empty() ? m->name() : m->path();
    detail::refuse(*this, class_name(),
                   fmt::format("mesh \"{}\" cannot make a convex shape ({}); the collider stays out of the "
                               "simulation",
                               name, problem));
    return points_;
  }
  points_ = m->vertices();
  return points_;
}

Bounds MeshCollider::local_bounds() const {
  const std::vector<core::Vec3>& points = hull_points();
  if (points.empty()) return {};
  // Starting from the first point with no size keeps the local origin out of the box when the mesh
  // lies away from it.
  Bounds b{points.front(), core::Vec3(0.0f)};
  for (const core::Vec3& p : points) b.encapsulate(p);
  return b;
}

btCollisionShape* MeshCollider::make_shape(const core::Vec3& scale) const {
  const std::vector<core::Vec3>& points = hull_points();
  if (points.empty()) return nullptr;
  auto* hull = new btConvexHullShape();
  // Passing false puts off the bounds update, which recalcLocalAabb() then does once for the whole
  // hull.
  for (const core::Vec3& p : points) hull->addPoint(detail::to_bt(p), false);
  hull->recalcLocalAabb();
  // The scale goes on the shape, so the cached points stay unscaled and serve any scale.
  hull->setLocalScaling(detail::to_bt(scale));
  hull->setMargin(kHullMargin);
  return hull;
}

bool MeshCollider::contains_point(const core::Vec3& world_point) const {
  const detail::ColliderProxy* p = proxy();
  if (!p || !p->shape) return Collider::contains_point(world_point);
  const core::Transform& t = transform();
  // The frame has no scale because make_shape() has already put it in the shape.
  const btTransform frame(detail::to_bt(t.rotation()), detail::to_bt(t.position()));
  btGjkEpaSolver2::sResults results;
  const auto* convex = static_cast<const btConvexShape*>(p->shape.get());
  // The distance is negative inside the hull, so a point exactly on the surface counts as outside.
  return btGjkEpaSolver2::SignedDistance(detail::to_bt(world_point), 0, convex, frame, results) < 0;
}

}  // namespace sitework::physics

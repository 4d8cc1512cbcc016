/*
 * Keeps a box's size, beside the inherited center, in local space and turns it into a Bullet shape
 * for a given scale. set_size and fit_to_mesh end in shape_changed, which tells the world while
 * the collider is in it.
 */
#include "platform/physics/box_collider.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/world_impl.hpp"
#include "platform/render/mesh_filter.hpp"

namespace sitework::physics {

namespace {
// Bullet cannot collide a box without thickness; flat boxes keep a sliver.
constexpr float kThinnest = 1e-4f;
}  // namespace

void BoxCollider::bind(core::ClassBuilder<BoxCollider>& c) {
  c.field("center", &BoxCollider::center_);
  c.field("size", &BoxCollider::size_);
}

void BoxCollider::set_size(const core::Vec3& size) {
  if (!core::is_finite(size)) {
    detail::refuse(*this, class_name(), fmt::format("refused non-finite size {}", detail::format_vec(size)));
    return;
  }
  size_ = size;
  shape_changed();
}

bool BoxCollider::fit_to_mesh() {
  const auto* filter = game_object().get_component<render::MeshFilter>();
  const render::Mesh* mesh = filter ? filter->shared_mesh() : nullptr;
  // An empty mesh counts as no mesh; leaving here keeps the old center and size.
  if (!mesh || mesh->vertex_count() == 0) return false;
  const render::Bounds b = mesh->bounds();
  center_ = b.center();
  size_ = b.size();
  shape_changed();
  return true;
}

btCollisionShape* BoxCollider::make_shape(const core::Vec3& scale) const {
  // Bullet takes half sizes, and a mirrored scale must not make them negative: size (2, 0, 1) at
  // scale (1, 1, -3) gives (1, 0.0001, 1.5).
  const core::Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, core::Vec3(kThinnest));
  return new btBoxShape(detail::to_bt(half));
}

}  // namespace sitework::physics

#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/render/mesh.hpp"

namespace sitework::physics {

// A collider shaped by a mesh. It is always simulated as the mesh's convex hull; `convex` is kept
// for content (the engine wants it set on triggers and moving bodies, and our levels set it).
// Without a mesh of its own it takes the one its object's mesh filter shows, as a mesh collider
// added at run time does.
class MeshCollider : public Collider {
 public:
  bool convex() const { return convex_; }
  void set_convex(bool convex);
  render::Mesh* shared_mesh() const { return shared_mesh_.get(); }
  void set_shared_mesh(core::Ref<render::Mesh> mesh);

  bool contains_point(const core::Vec3& world_point) const override;
  std::string_view class_name() const override { return "MeshCollider"; }
  btCollisionShape* make_shape(const core::Vec3& scale) const override;
  Bounds local_bounds() const override;

  static void bind(core::ClassBuilder<MeshCollider>& c);

 private:
  const render::Mesh* mesh() const;
  // The mesh's points, or empty (with one log line per mesh) when they cannot make a convex shape.
  const std::vector<core::Vec3>& hull_points() const;

  core::Ref<render::Mesh> shared_mesh_;
  bool convex_ = false;

  mutable bool cached_ = false;
  mutable std::uint64_t cached_mesh_id_ = 0;
  mutable std::size_t cached_vertex_count_ = 0;
  mutable std::vector<core::Vec3> points_;
};

}  // namespace sitework::physics

#pragma once

#include <memory>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/math.hpp"

namespace sitework::render {

// One list of triangles of a mesh: indices into the vertex lists, three per triangle.
struct SubMesh {
  std::vector<int> triangles;
  static void bind(core::ClassBuilder<SubMesh>& c);
};

struct Bounds {
  core::Vec3 min{0.0f};
  core::Vec3 max{0.0f};
  core::Vec3 center() const { return (min + max) * 0.5f; }
  core::Vec3 size() const { return max - min; }
};

// Vertex positions, normals and texture coordinates with one or more triangle lists. Loaded from
// content or built at run time (see RuntimeAssets).
class Mesh : public core::Asset {
 public:
  const std::vector<core::Vec3>& vertices() const { return vertices_; }
  const std::vector<core::Vec3>& normals() const { return normals_; }
  const std::vector<core::Vec2>& uv() const { return uv_; }
  std::size_t vertex_count() const { return vertices_.size(); }
  void set_vertices(std::vector<core::Vec3> vertices) { vertices_ = std::move(vertices); }
  void set_normals(std::vector<core::Vec3> normals) { normals_ = std::move(normals); }
  void set_uv(std::vector<core::Vec2> uv) { uv_ = std::move(uv); }

  int sub_mesh_count() const { return static_cast<int>(sub_meshes_.size()); }
  void set_sub_mesh_count(int count);
  // The triangles of one sub-mesh; of all sub-meshes in order when sub_mesh is negative.
  std::vector<int> triangles(int sub_mesh = -1) const;
  // Refused with a warning when the list is not whole triangles or points past the vertices.
  bool set_triangles(std::vector<int> triangles, int sub_mesh = 0);

  void clear();
  // Smooth normals from the triangles, one per vertex.
  void recalculate_normals();
  Bounds bounds() const;

  // The first problem with the mesh's data, or an empty string.
  std::string check() const;
  std::string on_loaded() override;

  std::unique_ptr<Mesh> clone() const;

  static void bind(core::ClassBuilder<Mesh>& c);

 private:
  std::vector<core::Vec3> vertices_;
  std::vector<core::Vec3> normals_;
  std::vector<core::Vec2> uv_;
  std::vector<SubMesh> sub_meshes_;
};

}  // namespace sitework::render

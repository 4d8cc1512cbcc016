/*
 * Builds, checks and copies triangle meshes. The triangle lists index into the shared vertex list,
 * so vertices go in first and set_triangles tests each list against them. Content takes another
 * path: the bound fields are filled directly, then on_loaded runs the same index test over the
 * whole mesh.
 */
#include "platform/render/mesh.hpp"

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"

namespace sitework::render {

void SubMesh::bind(core::ClassBuilder<SubMesh>& c) { c.field("triangles", &SubMesh::triangles); }

void Mesh::bind(core::ClassBuilder<Mesh>& c) {
  c.field("vertices", &Mesh::vertices_)
      .field("normals", &Mesh::normals_)
      .field("uv", &Mesh::uv_)
      .field("sub_meshes", &Mesh::sub_meshes_);
}

namespace {
// Returns the first problem, or an empty string; an empty list passes. With 3 vertices, {0, 1, 3}
// fails because the highest valid index is 2.
std::string check_triangles(const std::vector<int>& triangles, std::size_t vertex_count) {
  if (triangles.size() % 3 != 0) return fmt::format("{} indices are not whole triangles", triangles.size());
  for (int index : triangles) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertex_count)
      return fmt::format("index {} is outside the {} vertices", index, vertex_count);
  }
  return {};
}
}  // namespace

// A negative count acts as 0. Shrinking drops the lists at the end, growing adds empty ones.
void Mesh::set_sub_mesh_count(int count) { sub_meshes_.resize(static_cast<std::size_t>(std::max(count, 0))); }

std::vector<int> Mesh::triangles(int sub_mesh) const {
  if (sub_mesh >= 0) {
    if (sub_mesh >= sub_mesh_count()) return {};
    return sub_meshes_[static_cast<std::size_t>(sub_mesh)].triangles;
  }
  // Every sub-mesh indexes the same vertices, so the lists are joined without shifting any index.
  std::vector<int> all;
  for (const SubMesh& s : sub_meshes_) all.insert(all.end(), s.triangles.begin(), s.triangles.end());
  return all;
}

bool Mesh::set_triangles(std::vector<int> triangles, int sub_mesh) {
  const std::string problem =
      sub_mesh < 0 ? "no sub-mesh " + std::to_string(sub_mesh) : check_triangles(triangles, vertices_.size());
  if (!problem.empty()) {
    core::log_warning(fmt::format("Mesh \"{}\": triangles refused: {}", name(), problem));
    return false;
  }
  // Setting sub-mesh 2 on a mesh that has one list grows it to three and leaves list 1 empty.
  if (sub_mesh >= sub_mesh_count()) set_sub_mesh_count(sub_mesh + 1);
  sub_meshes_[static_cast<std::size_t>(sub_mesh)].triangles = std::move(triangles);
  return true;
}

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  sub_meshes_.clear();
}

// Each triangle adds its unnormalised cross product to its three corners, so larger triangles
// weigh more, and a vertex used by two sub-meshes blends both. Corners (0,0,0), (0,0,1), (1,0,0)
// give (0,1,0). Indices are used unchecked here, so they must fit the current vertices.
void Mesh::recalculate_normals() {
  std::vector<core::Vec3> sums(vertices_.size(), core::Vec3(0.0f));
  for (const SubMesh& s : sub_meshes_) {
    for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
      const auto a = static_cast<std::size_t>(s.triangles[i]);
      const auto b = static_cast<std::size_t>(s.triangles[i + 1]);
      const auto c = static_cast<std::size_t>(s.triangles[i + 2]);
      // Clockwise triangles face the viewer in a left-handed frame.
      const core::Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += n;
      sums[b] += n;
      sums[c] += n;
    }
  }
  for (core::Vec3& n : sums) {
    const float len = glm::length(n);
    // A vertex without triangles, or whose sum cancels out, has length 0; it gets the up vector
    // instead of a division by zero.
    n = len > 0.0f ? n / len : core::Vec3(0, 1, 0);
  }
  normals_ = std::move(sums);
}

Bounds Mesh::bounds() const {
  Bounds b;
  if (vertices_.empty()) return b;
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  b.min = b.max = vertices_.front();
  for (const core::Vec3& v : vertices_) {
    b.min = glm::min(b.min, v);
    b.max = glm::max(b.max, v);
  }
  return b;
}

// Normals and texture coordinates may be absent, but when present there must be one per vertex.
std::string Mesh::check() const {
  if (!normals_.empty() && normals_.size() != vertices_.size())
    return fmt::format("{} normals for {} vertices", normals_.size(), vertices_.size());
  if (!uv_.empty() && uv_.size() != vertices_.size())
    return fmt::format("{} texture coordinates for {} vertices", uv_.size(), vertices_.size());
  for (std::size_t i = 0; i < sub_meshes_.size(); ++i) {
    const std::string problem = check_triangles(sub_meshes_[i].triangles, vertices_.size());
    if (!problem.empty()) return fmt::format("sub-mesh {}: {}", i, problem);
  }
  return {};
}

std::string Mesh::on_loaded() { return check(); }

// The caller owns the result; RuntimeAssets::copy_mesh hands it to the store. The class info is
// set by hand because make_unique bypasses the registry.
std::unique_ptr<Mesh> Mesh::clone() const {
  auto copy = std::make_unique<Mesh>();
  copy->set_class_info(core::ClassRegistry::instance().find<Mesh>());
  copy->set_name(name() + " (Instance)");
  copy->vertices_ = vertices_;
  copy->normals_ = normals_;
  copy->uv_ = uv_;
  copy->sub_meshes_ = sub_meshes_;
  return copy;
}

}  // namespace sitework::render

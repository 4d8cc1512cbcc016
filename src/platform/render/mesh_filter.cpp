/*
 * Tracks whether the filter shows a shared mesh or its own, and copies a shared one on the first
 * call to mesh(). The two handles being equal is what marks the mesh as own.
 */
#include "platform/render/mesh_filter.hpp"

#include "platform/core/field_types.hpp"
#include "platform/render/runtime_assets.hpp"

namespace sitework::render {

void MeshFilter::bind(core::ClassBuilder<MeshFilter>& c) { c.field("mesh", &MeshFilter::mesh_); }

void MeshFilter::set_shared_mesh(core::Ref<Mesh> mesh) {
  mesh_ = mesh;
  // Forgetting the copy makes the next mesh() call duplicate the new shared mesh.
  own_copy_ = nullptr;
}

Mesh* MeshFilter::mesh() {
  Mesh* current = mesh_.get();
  if (!current || current == own_copy_.get()) return current;
  Mesh& copy = RuntimeAssets::current().copy_mesh(*current);
  mesh_ = &copy;
  own_copy_ = &copy;
  return &copy;
}

void MeshFilter::set_mesh(core::Ref<Mesh> mesh) {
  mesh_ = mesh;
  // Setting both handles lets mesh() return this mesh without copying it.
  own_copy_ = mesh;
}

}  // namespace sitework::render

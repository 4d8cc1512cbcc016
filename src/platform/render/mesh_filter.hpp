#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/render/mesh.hpp"

namespace sitework::render {

// Holds the mesh an object shows. The shared mesh is the asset itself; mesh() gives the filter its
// own copy first, so that changing it leaves every other user of the asset alone.
class MeshFilter : public core::Component {
 public:
  Mesh* shared_mesh() const { return mesh_.get(); }
  void set_shared_mesh(core::Ref<Mesh> mesh);
  Mesh* mesh();
  void set_mesh(core::Ref<Mesh> mesh);

  static void bind(core::ClassBuilder<MeshFilter>& c);

 private:
  core::Ref<Mesh> mesh_;
  core::Ref<Mesh> own_copy_;
};

}  // namespace sitework::render

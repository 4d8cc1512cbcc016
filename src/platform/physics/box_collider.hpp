#pragma once

#include "platform/physics/centered_collider.hpp"

namespace sitework::physics {

class BoxCollider : public CenteredCollider {
 public:
  core::Vec3 size() const { return size_; }
  void set_size(const core::Vec3& size);
  // Sizes the box to the mesh the object renders, as the engine does for a box added to a mesh
  // object at run time; false (nothing changed) when the object has no mesh.
  bool fit_to_mesh();

  std::string_view class_name() const override { return "BoxCollider"; }
  btCollisionShape* make_shape(const core::Vec3& scale) const override;
  Bounds local_bounds() const override { return {center_, glm::abs(size_) * 0.5f}; }

  static void bind(core::ClassBuilder<BoxCollider>& c);

 private:
  core::Vec3 size_{1.0f};
};

}  // namespace sitework::physics

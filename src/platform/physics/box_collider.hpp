#pragma once

#include "platform/physics/collider.hpp"

namespace sitework::physics {

class BoxCollider : public Collider {
 public:
  core::Vec3 center() const { return center_; }
  void set_center(const core::Vec3& center);
  core::Vec3 size() const { return size_; }
  void set_size(const core::Vec3& size);
  // Sizes the box to the mesh the object renders, as the engine does for a box added to a mesh
  // object at run time; false (nothing changed) when the object has no mesh.
  bool fit_to_mesh();

  bool contains_point(const core::Vec3& world_point) const override;
  std::string_view class_name() const override { return "BoxCollider"; }
  btCollisionShape* make_shape(const core::Vec3& scale) const override;
  Bounds local_bounds() const override { return {center_, glm::abs(size_) * 0.5f}; }
  core::Vec3 shape_center() const override { return center_; }

  static void bind(core::ClassBuilder<BoxCollider>& c);

 private:
  core::Vec3 center_{0.0f};
  core::Vec3 size_{1.0f};
};

}  // namespace sitework::physics

#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/render/material.hpp"

namespace sitework::render {

// Draws its object with a list of materials, one per sub-mesh; drawn only while enabled on an
// active object. The shared materials are the assets; material() and materials() first give the
// renderer its own copies (made once), which are separate materials from then on.
class Renderer : public core::Component {
 public:
  bool is_visible() const { return is_active_and_enabled(); }

  Material* shared_material() const;
  void set_shared_material(core::Ref<Material> material);
  const std::vector<core::Ref<Material>>& shared_materials() const { return materials_; }
  void set_shared_materials(std::vector<core::Ref<Material>> materials);

  // The renderer's own copy of its first material (null when it has none).
  Material* material();
  // Uses this material as the renderer's own, without copying it.
  void set_material(core::Ref<Material> material);
  // Own copies of every material.
  std::vector<Material*> materials();

  static void bind(core::ClassBuilder<Renderer>& c);

 private:
  bool is_own(const Material* material) const;
  Material* own_copy_of(std::size_t index);

  std::vector<core::Ref<Material>> materials_;
  std::vector<core::Ref<Material>> own_copies_;
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};

}  // namespace sitework::render

/*
 * Manages a renderer's material slots and swaps a shared material for a private copy when one is
 * asked for. materials_ holds what is in use, while own_copies_ remembers which materials belong
 * to this renderer, so each is copied no more than once.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>

#include "platform/core/field_types.hpp"
#include "platform/render/runtime_assets.hpp"

namespace sitework::render {

void Renderer::bind(core::ClassBuilder<Renderer>& c) { c.field("materials", &Renderer::materials_); }

Material* Renderer::shared_material() const {
  return materials_.empty() ? nullptr : materials_.front().get();
}

void Renderer::set_shared_material(core::Ref<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = material;
}

void Renderer::set_shared_materials(std::vector<core::Ref<Material>> materials) {
  materials_ = std::move(materials);
}

bool Renderer::is_own(const Material* material) const {
  return std::any_of(own_copies_.begin(), own_copies_.end(),
                     [&](const auto& r) { return r.get() == material; });
}

// Needs a valid index; an empty slot gives null. Ownership is judged per material, but copying is
// per slot: if two slots share one asset, each ends up with a different copy.
Material* Renderer::own_copy_of(std::size_t index) {
  Material* current = materials_[index].get();
  if (!current || is_own(current)) return current;
  Material& copy = RuntimeAssets::current().copy_material(*current);
  materials_[index] = &copy;
  own_copies_.emplace_back(&copy);
  return &copy;
}

Material* Renderer::material() { return materials_.empty() ? nullptr : own_copy_of(0); }

void Renderer::set_material(core::Ref<Material> material) {
  set_shared_material(material);
  // Recording it as own makes material() return it as it is.
  own_copies_.push_back(material);
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  out.reserve(materials_.size());
  for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(own_copy_of(i));
  return out;
}

}  // namespace sitework::render

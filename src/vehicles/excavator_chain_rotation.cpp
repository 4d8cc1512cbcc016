/*
 * Sets the main texture's offset on this object's own mesh renderer to the count that its base
 * class works out.
 */
#include "vehicles/excavator_chain_rotation.hpp"

#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

void ExcavatorChainRotation::check_content() const {
  PartLookups(*this).part_of<render::MeshRenderer>(&game_object(), "MeshRenderer", "mesh renderer");
}

void ExcavatorChainRotation::turn(float count) {
  auto* renderer =
      PartLookups(*this).part_of<render::MeshRenderer>(&game_object(), "MeshRenderer", "mesh renderer");
  if (!renderer) return;
  // The count replaces the last offset rather than adding to it.
  if (render::Material* material = renderer->material())
    material->set_texture_offset(render::Material::kMainTexture, {0.0f, count});
}

}  // namespace sitework::game

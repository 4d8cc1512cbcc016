#include "vehicles/excavator_chain_rotation.hpp"

#include <cmath>

#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "vehicles/active_vehicle_motion.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

void ExcavatorChainRotation::bind(core::ClassBuilder<ExcavatorChainRotation>& c) {
  c.field("Excavator", &ExcavatorChainRotation::Excavator)
      .field("speed", &ExcavatorChainRotation::speed)
      .field("direction", &ExcavatorChainRotation::direction)
      .field("controable", &ExcavatorChainRotation::controable)
      .field("temp", &ExcavatorChainRotation::temp)
      .field("roundtemp", &ExcavatorChainRotation::roundtemp);
}

void ExcavatorChainRotation::on_start() {
  const PartLookups lookups(*this);
  controable = can_control_of(Excavator, lookups, "Excavator");
  lookups.part_of<render::MeshRenderer>(&game_object(), "MeshRenderer", "mesh renderer");
}

void ExcavatorChainRotation::on_fixed_update() {
  if (!controable) return;
  const auto motion = active_vehicle_motion();
  if (!motion) return;
  speed = motion->speed;
  direction = motion->direction;
  if (speed <= 0) return;
  // The offset grows with the time the game has run, not with the distance driven, as it always
  // has: the track runs faster the longer the level lasts.
  temp = -static_cast<float>(direction) * 0.1f * static_cast<float>(speed) * core::Time::time();
  // Halves round to the even tenth.
  roundtemp = std::nearbyint(temp * 10.0f) / 10.0f * 0.5f;
  auto* renderer =
      PartLookups(*this).part_of<render::MeshRenderer>(&game_object(), "MeshRenderer", "mesh renderer");
  if (!renderer) return;
  if (render::Material* material = renderer->material())
    material->set_texture_offset(render::Material::kMainTexture, {0.0f, roundtemp});
}

}  // namespace sitework::game

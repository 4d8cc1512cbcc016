/*
 * Switches all the snow particle systems together on trigger events, using the last remembered
 * zone to decide whether leaving one ends the spray.
 */
#include "roadclean/player_effects.hpp"

#include <cstddef>

#include "platform/core/game_object.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::roadclean {

namespace {
bool is_snow(const physics::Collider& zone) { return zone.game_object().compare_tag("Snow"); }
}  // namespace

void PlayerEffects::bind(core::ClassBuilder<PlayerEffects>& c) {
  c.field("snow", &PlayerEffects::snow).field("lastCollider", &PlayerEffects::lastCollider);
}

void PlayerEffects::on_trigger_enter(physics::Collider& other) {
  if (!is_snow(other)) return;
  // The first system stands for all of them: while it plays, entering another zone changes
  // nothing, not even lastCollider.
  const render::ParticleSystem* first = scene::require_element(snow, 0, *this, "snow");
  if (!first || !first->is_stopped()) return;
  each_system([](render::ParticleSystem& system) { system.play(); });
  lastCollider = &other;
}

void PlayerEffects::on_trigger_exit(physics::Collider& other) {
  if (!is_snow(other)) return;
  // Enter A, enter B, leave A: A is still remembered, so the spray goes on. Leaving B then differs
  // from A and stops it.
  if (lastCollider.get() != &other) each_system([](render::ParticleSystem& system) { system.stop(); });
  lastCollider = &other;
}

template <class Action>
void PlayerEffects::each_system(Action action) {
  for (std::size_t i = 0; i < snow.size(); ++i)
    if (render::ParticleSystem* system = scene::require_element(snow, i, *this, "snow")) action(*system);
}

}  // namespace sitework::roadclean

/*
 * Turns pick-ups touched by the truck into short-lived effects. The trigger handler picks an
 * element of power_particles by the pick-up's tag, hides the pick-up and schedules coin_imagefunc,
 * which clears the whole list.
 */
#include "tasks/big_truck_manager.hpp"

#include <string_view>

#include "platform/physics/collider.hpp"
#include "tasks/prop_checks.hpp"

namespace sitework::game {

namespace {

constexpr std::string_view kField = "Big_Truck_Manager.power_particles";

}  // namespace

void Big_Truck_Manager::bind(core::ClassBuilder<Big_Truck_Manager>& c) {
  c.field("power_particles", &Big_Truck_Manager::power_particles)
      .field("Current", &Big_Truck_Manager::Current);
  // Registered under the name that the delayed invoke in on_trigger_enter uses; the two strings
  // must match.
  c.method("coin_imagefunc", &Big_Truck_Manager::coin_imagefunc);
}

void Big_Truck_Manager::on_create() { check_prop_elements(*this, power_particles, kEffects, kField); }

void Big_Truck_Manager::show(std::size_t effect) const {
  if (core::GameObject* shown = prop_element(*this, power_particles, effect, kField)) shown->set_active(true);
}

void Big_Truck_Manager::on_trigger_enter(physics::Collider& other) {
  core::GameObject& pickup = other.game_object();
  if (pickup.compare_tag("coin")) {
    // Shown before the step, so Current runs 0, 1, 2 and back to 0.
    show(static_cast<std::size_t>(Current));
    if (++Current >= static_cast<int>(kCoinEffects)) Current = 0;
  } else if (pickup.compare_tag("Diamond")) {
    show(kDiamondEffect);
  } else if (pickup.compare_tag("Coin")) {
    show(kBigCoinEffect);
  } else {
    // Other objects stay active and start no timer.
    return;
  }
  pickup.set_active(false);
  invoke("coin_imagefunc", 2.0f);
}

void Big_Truck_Manager::coin_imagefunc() {
  for (const auto& effect : power_particles)
    if (effect) effect->set_active(false);
}

}  // namespace sitework::game

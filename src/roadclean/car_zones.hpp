#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "roadclean/ai_car.hpp"

namespace sitework::roadclean {

// What holds a traffic car in place: the player car driving into it frees the car, and it bursts.
class CarObstacle : public core::Component {
 public:
  core::Ref<AICar> myCar;
  core::Ref<core::GameObject> explosion;

  void on_trigger_enter(physics::Collider& other) override;

  static void bind(core::ClassBuilder<CarObstacle>& c);
};

// The zone around a stuck car: the player car leaving it without having freed the car makes the
// car sad.
class CarSad : public core::Component {
 public:
  core::Ref<AICar> aICar;

  void on_trigger_exit(physics::Collider& other) override;

  static void bind(core::ClassBuilder<CarSad>& c) { c.field("aICar", &CarSad::aICar); }
};

}  // namespace sitework::roadclean

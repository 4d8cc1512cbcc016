#pragma once

#include "platform/anim/animator.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/particle_system.hpp"

namespace sitework::roadclean {

// The player's snow-clearing car: it drives forward by itself, the player only steers. Leaving
// the finish wins the run; running into a car loses it.
class CarController : public core::Component {
 public:
  float maxSpeed = 10.0f;
  float speed = 0.0f;
  float turnSpeed = 10.0f;
  bool fakeMovement = false;
  core::Ref<anim::Animator> anim;
  core::Ref<render::ParticleSystem> crashSmoke;
  core::Ref<render::ParticleSystem> gasSmoke;
  core::Vec3 rotOffset{0.0f};
  core::Vec3 move{0.0f};
  core::Ref<physics::Rigidbody> rb;
  bool finished = false;

  void on_create() override;
  void on_update() override;
  void on_fixed_update() override;
  void on_trigger_exit(physics::Collider& other) override;
  void on_collision_enter(const physics::Collision& collision) override;

  void StartMoving();
  void ResetCar();

  static void bind(core::ClassBuilder<CarController>& c);

 private:
  void set_trigger(const char* name);
};

}  // namespace sitework::roadclean

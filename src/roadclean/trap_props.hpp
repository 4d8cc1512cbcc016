#pragma once

#include "platform/anim/animator.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::roadclean {

// Starts the trap's animation when the player car arrives in its zone.
class TrapActivator : public core::Component {
 public:
  core::Ref<anim::Animator> anim;

  void on_trigger_enter(physics::Collider& other) override;

  static void bind(core::ClassBuilder<TrapActivator>& c);
};

// Pushes the player car back, once per entry into its zone.
class ApplyForceOnHit : public core::Component {
 public:
  float force = 20.0f;

  void on_trigger_enter(physics::Collider& other) override;

  static void bind(core::ClassBuilder<ApplyForceOnHit>& c);
};

// A breakable prop: anything driving into it (traffic cars too) breaks it with a hit sound and an
// effect, and the prop goes a moment later.
class BreakOnHit : public core::Component {
 public:
  core::Ref<core::GameObject> effect;

  void on_trigger_enter(physics::Collider& other) override;

  static void bind(core::ClassBuilder<BreakOnHit>& c);
};

// The crash sound on any collision.
class SoundOnHit : public core::Component {
 public:
  void on_collision_enter(const physics::Collision& collision) override;
};

}  // namespace sitework::roadclean

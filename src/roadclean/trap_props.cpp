/*
 * Reacts when something touches a road prop or enters its zone. The animation trap and the push
 * zone filter on the player's tag first, while the breakable prop and the crash sound answer
 * whatever sets them off. Scene references and the audio manager are checked at the moment of use,
 * so a gap drops that one effect and the handler carries on.
 */
#include "roadclean/trap_props.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/force_mode.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/audio_manager.hpp"

namespace sitework::roadclean {

namespace {
constexpr float kBreakSeconds = 0.05f;

bool is_player(const physics::Collider& other) { return other.game_object().compare_tag("Player"); }
}  // namespace

void TrapActivator::bind(core::ClassBuilder<TrapActivator>& c) { c.field("anim", &TrapActivator::anim); }

void TrapActivator::on_trigger_enter(physics::Collider& other) {
  if (!is_player(other)) return;
  if (anim::Animator* trap = scene::require(anim, *this, "anim")) trap->set_trigger("Activate");
}

void ApplyForceOnHit::bind(core::ClassBuilder<ApplyForceOnHit>& c) {
  c.field("force", &ApplyForceOnHit::force);
}

// World backward, as a continuous force acting in the next physics step.
void ApplyForceOnHit::on_trigger_enter(physics::Collider& other) {
  if (!is_player(other)) return;
  // A collider with no rigidbody attached gets no push. The push lies along world z, so turning
  // the zone does not turn it.
  if (physics::Rigidbody* body = other.attached_rigidbody())
    body->add_force(core::Vec3(0.0f, 0.0f, -force), physics::ForceMode::Force);
}

void BreakOnHit::bind(core::ClassBuilder<BreakOnHit>& c) { c.field("effect", &BreakOnHit::effect); }

void BreakOnHit::on_trigger_enter(physics::Collider&) {
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->Hit();
  // The copy takes the prop's position but not its rotation.
  if (core::GameObject* burst = scene::require(effect, *this, "effect"))
    scene::instantiate(*burst, transform().position(), core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Outside both checks: the prop goes even with the sound or the effect missing.
  core::destroy(game_object(), kBreakSeconds);
}

void SoundOnHit::on_collision_enter(const physics::Collision&) {
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->Crash();
}

}  // namespace sitework::roadclean

/*
 * Simulates the timing of a particle effect with a small state machine and two clocks. time_s_
 * runs while the system plays, and linger_s_ counts down how long particles already out remain
 * after emission ends. The public controls apply a per-system step to one system or to those found
 * below its object, and on_update advances the clocks.
 */
#include "platform/render/particle_system.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace sitework::render {

void ParticleSystem::bind(core::ClassBuilder<ParticleSystem>& c) {
  c.field("play_on_awake", &ParticleSystem::play_on_awake_)
      .field("looping", &ParticleSystem::looping_)
      .field("duration", &ParticleSystem::duration_)
      .field("start_lifetime", &ParticleSystem::start_lifetime_)
      .field("start_delay", &ParticleSystem::start_delay_)
      .field("simulation_speed", &ParticleSystem::simulation_speed_)
      .field("use_unscaled_time", &ParticleSystem::use_unscaled_time_);
}

std::span<const core::EnumName> enum_names(ParticleStopBehavior) {
  static constexpr core::EnumName kNames[] = {{"StopEmitting", 0}, {"StopEmittingAndClear", 1}};
  return kNames;
}

template <class F>
void ParticleSystem::each(bool with_children, F&& f) {
  if (!with_children) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : game_object().get_components_in_children<ParticleSystem>()) f(*p);
}

// Resumes a paused system where it was and leaves an emitting one alone. In any other case,
// including a system whose emission has ended but whose particles remain, it restarts from time 0.
void ParticleSystem::play_self() {
  if (!is_active_and_enabled()) return;
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing && emitting_) return;
  state_ = State::Playing;
  emitting_ = true;
  time_s_ = 0.0f;
}

void ParticleSystem::stop_self(ParticleStopBehavior behavior) {
  // The full lifetime is granted only if emission was still on; otherwise a second stop would
  // extend a countdown already under way.
  if (state_ != State::Stopped && emitting_) linger_s_ = start_lifetime_;
  state_ = State::Stopped;
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) linger_s_ = 0.0f;
}

void ParticleSystem::play(bool with_children) {
  each(with_children, [](ParticleSystem& p) { p.play_self(); });
}

void ParticleSystem::stop(bool with_children, ParticleStopBehavior behavior) {
  each(with_children, [behavior](ParticleSystem& p) { p.stop_self(behavior); });
}

void ParticleSystem::pause(bool with_children) {
  each(with_children, [](ParticleSystem& p) {
    if (p.state_ == State::Playing) p.state_ = State::Paused;
  });
}

void ParticleSystem::clear(bool with_children) {
  each(with_children, [](ParticleSystem& p) { p.linger_s_ = 0.0f; });
}

void ParticleSystem::on_enable() {
  if (play_on_awake_) play_self();
}

void ParticleSystem::on_disable() {
  // An effect switched off with its object is gone at once; it starts afresh when switched on.
  state_ = State::Stopped;
  emitting_ = false;
  linger_s_ = 0.0f;
}

void ParticleSystem::on_update() {
  const float dt =
      (use_unscaled_time_ ? core::Time::unscaledDeltaTime() : core::Time::deltaTime()) * simulation_speed_;
  if (state_ == State::Paused) return;
  // Runs before the Playing test so that particles also fade out after stop(), when the state is
  // already Stopped.
  if (linger_s_ > 0.0f) linger_s_ = std::max(0.0f, linger_s_ - dt);
  if (state_ != State::Playing) return;
  time_s_ += dt;
  // With looping off, no delay, duration 5 and lifetime 5, emission ends at time 5 and the system
  // stops at about 10. The delay lengthens the total: a delay of 2 moves the end of emission to 7.
  if (emitting_ && !looping_ && time_s_ >= start_delay_ + duration_) {
    emitting_ = false;
    linger_s_ = start_lifetime_;
  }
  if (!emitting_ && linger_s_ <= 0.0f) state_ = State::Stopped;
}

}  // namespace sitework::render

#pragma once

#include <span>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_types.hpp"

namespace sitework::render {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A particle effect, headless: whether it plays, emits and still shows particles. A looping system
// emits until stopped; a system that does not loop emits for its duration and stops by itself once
// the last particles have lived their lifetime. Stopping ends emission at once (is_stopped is true
// from then on) while the particles already out live on for their lifetime (is_alive).
class ParticleSystem : public core::Component {
 public:
  void play(bool with_children = true);
  void stop(bool with_children = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void pause(bool with_children = true);
  void clear(bool with_children = true);

  bool is_playing() const { return state_ == State::Playing; }
  bool is_paused() const { return state_ == State::Paused; }
  bool is_stopped() const { return state_ == State::Stopped; }
  bool is_emitting() const { return state_ == State::Playing && emitting_; }
  bool is_alive() const { return state_ != State::Stopped || linger_s_ > 0.0f; }
  // Seconds since it started playing.
  float time() const { return time_s_; }

  bool looping() const { return looping_; }
  void set_looping(bool looping) { looping_ = looping; }
  float duration() const { return duration_; }
  void set_duration(float seconds) { duration_ = seconds; }

  void on_enable() override;
  void on_disable() override;
  void on_update() override;

  static void bind(core::ClassBuilder<ParticleSystem>& c);

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void each(bool with_children, F&& f);
  void play_self();
  void stop_self(ParticleStopBehavior behavior);

  bool play_on_awake_ = true;
  bool looping_ = true;
  float duration_ = 5.0f;
  float start_lifetime_ = 5.0f;
  float start_delay_ = 0.0f;
  float simulation_speed_ = 1.0f;
  bool use_unscaled_time_ = false;

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_s_ = 0.0f;
  float linger_s_ = 0.0f;
};

std::span<const core::EnumName> enum_names(ParticleStopBehavior);

}  // namespace sitework::render

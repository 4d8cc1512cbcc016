#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/core/component.hpp"

namespace sitework::anim {

enum class UpdateMode { Normal, UnscaledTime };
std::span<const core::EnumName> enum_names(UpdateMode);

// An animation state machine on an object, driven by its controller asset. It runs while enabled
// on an active object, once per frame in the animation phase, in scaled time (or unscaled).
//
// - Becoming enabled (the first time, or after being disabled or its object deactivated) starts
//   afresh: parameters at their defaults, the default state from its start. Enabling it while it
//   is enabled changes nothing. While disabled it keeps its pose and its state.
// - play(state) goes on from the current point when the state is the one playing, and starts it
//   from its start otherwise; play(state, t) starts at normalized time t.
// - A state that does not loop stops at its end, or at its start when played backwards.
// - Names that the controller does not have log a warning naming the object and the name, and the
//   call does nothing.
class Animator : public core::Component {
 public:
  AnimatorController* controller() const { return controller_.get(); }
  void set_controller(core::Ref<AnimatorController> controller);

  void play(std::string_view state);
  void play(std::string_view state, float normalized_time);

  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool has_parameter(std::string_view name) const;
  bool has_state(std::string_view name) const;

  // The state playing now; empty when there is none.
  const std::string& current_state() const;
  bool is_in_state(std::string_view name) const {
    return !current_state().empty() && current_state() == name;
  }
  // Within the current pass of the state: 0 at its start, 1 at its end.
  float normalized_time() const;
  // Playing a state that does not loop and has not come to its end yet (its start, when it plays
  // backwards): what it moves is still on its way. A state held at speed 0 is not on its way.
  bool in_one_shot() const;

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  UpdateMode update_mode() const { return update_mode_; }
  void set_update_mode(UpdateMode mode) { update_mode_ = mode; }

  // One step of the machine by this many seconds (the animation phase calls it).
  void advance(float seconds);

  void on_enable() override;
  void on_disable() override;

  static void bind(core::ClassBuilder<Animator>& c);

 private:
  struct Parameter {
    std::string name;
    ParameterType type;
    float value;
  };
  void restart();
  void enter(int state, float normalized_time);
  // The state's index, or -1 after a warning when it cannot be played.
  int playable_state(std::string_view state);
  Parameter* parameter(std::string_view name, ParameterType type, const char* action);
  const Parameter* parameter(std::string_view name, ParameterType type, const char* action) const;
  void warn(std::string_view what) const;
  float state_speed(const AnimatorState& state) const;
  bool take_transition();
  bool holds(const AnimatorCondition& condition) const;
  // False when an event changed the state (the rest of the step belongs to the new state).
  bool fire_events(const AnimatorState& state, double from, double to, bool include_from);
  void send(const AnimationEvent& event);
  void apply_tracks(const AnimatorState& state);

  core::Ref<AnimatorController> controller_;
  float speed_ = 1.0f;
  UpdateMode update_mode_ = UpdateMode::Normal;

  std::vector<Parameter> parameters_;
  int state_ = -1;
  // Normalized time of the current state; for a looping state it counts the passes.
  double time_ = 0.0;
  // The state was just entered: an event at its entry time still fires.
  bool entered_ = false;
  std::uint64_t entries_ = 0;
};

}  // namespace sitework::anim

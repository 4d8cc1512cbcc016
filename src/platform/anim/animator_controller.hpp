#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/math.hpp"

namespace sitework::anim {

enum class ParameterType { Float, Int, Bool, Trigger };
std::span<const core::EnumName> enum_names(ParameterType);

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float default_value = 0.0f;  // bools and triggers: 0 is false
  static void bind(core::ClassBuilder<AnimatorParameter>& c);
};

// A method called by name on the components of the animator's object when the state's time passes
// `time` (normalized: 0 is the state's start, 1 its end).
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  int argument = 0;
  static void bind(core::ClassBuilder<AnimationEvent>& c);
};

enum class TrackProperty { LocalPosition, LocalEulerAngles, LocalScale, Active, Enabled };
std::span<const core::EnumName> enum_names(TrackProperty);

// Keys for one property of one object under the animator ("" is the animator's own object, else a
// path of child names). Times are normalized like event times; values in between are interpolated
// in a straight line, except the active flag and a component's enabled flag (on from 0.5), which
// step. An enabled track switches the object's first component of the class `component` names.
struct AnimationTrack {
  std::string path;
  TrackProperty property = TrackProperty::LocalPosition;
  std::vector<float> times;
  std::vector<core::Vec3> values;
  std::string component;
  static void bind(core::ClassBuilder<AnimationTrack>& c);
  core::Vec3 sample(float normalized_time) const;
};

// A state: its length in seconds at speed 1, whether it loops, its speed, optionally multiplied by
// a float parameter (a speed of -1 plays it backwards).
struct AnimatorState {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  std::string speed_parameter;
  std::vector<AnimationEvent> events;
  std::vector<AnimationTrack> tracks;
  static void bind(core::ClassBuilder<AnimatorState>& c);
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
std::span<const core::EnumName> enum_names(ConditionMode);

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
  static void bind(core::ClassBuilder<AnimatorCondition>& c);
};

// A change of state, taken at once (no blending) when all its conditions hold and, with an exit
// time, once the state's normalized time has reached it. `from` empty or "Any" means any state.
// A trigger that a taken transition tests is used up.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool has_exit_time = false;
  float exit_time = 1.0f;
  static void bind(core::ClassBuilder<AnimatorTransition>& c);
};

// An animation state machine as content gives it.
class AnimatorController : public core::Asset {
 public:
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

  int state_index(std::string_view name) const;
  // The state played when the machine starts: the named default state, else the first.
  int default_state_index() const;
  const AnimatorParameter* find_parameter(std::string_view name) const;

  // For controllers built in code.
  void add_parameter(AnimatorParameter parameter) { parameters_.push_back(std::move(parameter)); }
  void add_state(AnimatorState state) { states_.push_back(std::move(state)); }
  void add_transition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
  void set_default_state(std::string name) { default_state_ = std::move(name); }

  // The first problem with the controller (a name that does not resolve), or an empty string.
  std::string check() const;
  std::string on_loaded() override;

  static void bind(core::ClassBuilder<AnimatorController>& c);

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::string default_state_;
};

}  // namespace sitework::anim

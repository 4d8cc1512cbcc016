/*
 * Holds the data side of the state machine: the bindings through which content fills it, the
 * look-ups by name and the sampling of tracks. Transitions, conditions and speed parameters refer
 * to states and parameters by name, so the look-ups join the pieces at run time. After loading,
 * check walks these links and describes the first one that is broken.
 */
#include "platform/anim/animator_controller.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace sitework::anim {

// The argument only picks the overload; its value is not used. The numbers have to match the
// enumerators, since the animator finds a type's name by comparing them.
std::span<const core::EnumName> enum_names(ParameterType) {
  static constexpr core::EnumName kNames[] = {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}};
  return kNames;
}
std::span<const core::EnumName> enum_names(TrackProperty) {
  static constexpr core::EnumName kNames[] = {
      {"LocalPosition", 0}, {"LocalEulerAngles", 1}, {"LocalScale", 2}, {"Active", 3}, {"Enabled", 4}};
  return kNames;
}
std::span<const core::EnumName> enum_names(ConditionMode) {
  static constexpr core::EnumName kNames[] = {{"If", 0},   {"IfNot", 1},  {"Greater", 2},
                                              {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}};
  return kNames;
}

void AnimatorParameter::bind(core::ClassBuilder<AnimatorParameter>& c) {
  c.field("name", &AnimatorParameter::name)
      .field("type", &AnimatorParameter::type)
      .field("default_value", &AnimatorParameter::default_value);
}
void AnimationEvent::bind(core::ClassBuilder<AnimationEvent>& c) {
  c.field("time", &AnimationEvent::time)
      .field("method", &AnimationEvent::method)
      .field("argument", &AnimationEvent::argument);
}
void AnimationTrack::bind(core::ClassBuilder<AnimationTrack>& c) {
  c.field("path", &AnimationTrack::path)
      .field("property", &AnimationTrack::property)
      .field("component", &AnimationTrack::component)
      .field("times", &AnimationTrack::times)
      .field("values", &AnimationTrack::values);
}
void AnimatorState::bind(core::ClassBuilder<AnimatorState>& c) {
  c.field("name", &AnimatorState::name)
      .field("length", &AnimatorState::length)
      .field("loop", &AnimatorState::loop)
      .field("speed", &AnimatorState::speed)
      .field("speed_parameter", &AnimatorState::speed_parameter)
      .field("events", &AnimatorState::events)
      .field("tracks", &AnimatorState::tracks);
}
void AnimatorCondition::bind(core::ClassBuilder<AnimatorCondition>& c) {
  c.field("parameter", &AnimatorCondition::parameter)
      .field("mode", &AnimatorCondition::mode)
      .field("threshold", &AnimatorCondition::threshold);
}
void AnimatorTransition::bind(core::ClassBuilder<AnimatorTransition>& c) {
  c.field("from", &AnimatorTransition::from)
      .field("to", &AnimatorTransition::to)
      .field("conditions", &AnimatorTransition::conditions)
      .field("has_exit_time", &AnimatorTransition::has_exit_time)
      .field("exit_time", &AnimatorTransition::exit_time);
}
void AnimatorController::bind(core::ClassBuilder<AnimatorController>& c) {
  c.field("parameters", &AnimatorController::parameters_)
      .field("states", &AnimatorController::states_)
      .field("transitions", &AnimatorController::transitions_)
      .field("default_state", &AnimatorController::default_state_);
}

core::Vec3 AnimationTrack::sample(float t) const {
  // Lists of unequal length are read only as far as both reach, so a key without its partner is
  // ignored.
  const std::size_t n = std::min(times.size(), values.size());
  if (n == 0) return core::Vec3(0.0f);
  // Times before the first key hold its value, and times past the last key fall through to the
  // final return. The search relies on the times being in ascending order.
  if (t <= times.front() || n == 1) return values.front();
  for (std::size_t i = 1; i < n; ++i) {
    if (t > times[i]) continue;
    // Switches are not blended. A mix from 0 to 1 would cross the 0.5 threshold in apply_tracks
    // halfway between the keys and flip too early.
    if (property == TrackProperty::Active || property == TrackProperty::Enabled) return values[i - 1];
    const float span = times[i] - times[i - 1];
    // With keys at 0 and 1 going from 0 to 4, t = 0.25 gives f = 0.25 and a value of 1.
    const float f = span > 0.0f ? (t - times[i - 1]) / span : 1.0f;
    return glm::mix(values[i - 1], values[i], f);
  }
  return values[n - 1];
}

// With duplicate names the first one is found, so a later state of the same name cannot be reached
// by name.
int AnimatorController::state_index(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::default_state_index() const {
  if (!default_state_.empty()) {
    const int i = state_index(default_state_);
    // A default name that matches no state falls through to the first state, though check reports
    // it.
    if (i >= 0) return i;
  }
  return states_.empty() ? -1 : 0;
}

// The pointer leads into the controller's own list and holds only while that list is unchanged.
const AnimatorParameter* AnimatorController::find_parameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

// Stops at the first problem, so one message may hide others; an empty string means none was
// found.
std::string AnimatorController::check() const {
  // The same wildcard rule as in the animator's take_transition; the two have to stay alike.
  auto is_any = [](const std::string& from) { return from.empty() || from == "Any"; };
  if (!default_state_.empty() && state_index(default_state_) < 0)
    return fmt::format("default state \"{}\" does not exist", default_state_);
  for (const AnimatorState& s : states_) {
    if (!s.speed_parameter.empty() && !find_parameter(s.speed_parameter))
      return fmt::format("state \"{}\": speed parameter \"{}\" does not exist", s.name, s.speed_parameter);
    for (const AnimationTrack& t : s.tracks) {
      if (t.times.size() != t.values.size())
        return fmt::format("state \"{}\": track \"{}\" has {} times and {} values", s.name, t.path,
                           t.times.size(), t.values.size());
      // Only tracks that switch a component use the class name. The class must already be
      // registered when this runs, or the track is reported.
      if (t.property == TrackProperty::Enabled && !core::ClassRegistry::instance().find(t.component))
        return fmt::format("state \"{}\": track \"{}\" switches \"{}\", which is no component class", s.name,
                           t.path, t.component);
    }
  }
  for (const AnimatorTransition& t : transitions_) {
    if (!is_any(t.from) && state_index(t.from) < 0)
      return fmt::format("transition from unknown state \"{}\"", t.from);
    // The target has no wildcard, so an empty name is reported unless a state bears it.
    if (state_index(t.to) < 0) return fmt::format("transition to unknown state \"{}\"", t.to);
    // Such a condition would never hold, and its transition would never be taken.
    for (const AnimatorCondition& c : t.conditions)
      if (!find_parameter(c.parameter))
        return fmt::format("transition to \"{}\": parameter \"{}\" does not exist", t.to, c.parameter);
  }
  return {};
}

std::string AnimatorController::on_loaded() { return check(); }

}  // namespace sitework::anim

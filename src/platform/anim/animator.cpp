/*
 * Runs the state machine that a controller asset describes. Each advance moves the normalized
 * time, fires the events passed on the way, poses the tracks and then tries one transition, in
 * that order. The controller is only read; parameter values, the current state and its time live
 * in the animator and are rebuilt by restart. Entering a state goes through enter, whose entry
 * counter tells a running step that an event has changed the state under it.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/anim/animation_system.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"

namespace sitework::anim {

namespace {
// current_state returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;

const char* type_name(ParameterType type) {
  for (const core::EnumName& n : enum_names(type))
    if (n.value == static_cast<int>(type)) return n.name;
  return "";
}
}  // namespace

std::span<const core::EnumName> enum_names(UpdateMode) {
  static constexpr core::EnumName kNames[] = {{"Normal", 0}, {"UnscaledTime", 1}};
  return kNames;
}

void Animator::bind(core::ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller_)
      .field("speed", &Animator::speed_)
      .field("update_mode", &Animator::update_mode_);
}

void Animator::warn(std::string_view what) const {
  core::log_warning(fmt::format("Animator on \"{}\": {}", game_object().name(), what));
}

void Animator::set_controller(core::Ref<AnimatorController> controller) {
  controller_ = controller;
  restart();
}

// Copies the parameter defaults before entering the first state. Without a controller, or with one
// that has no states, state_ stays -1 and advance does nothing.
void Animator::restart() {
  parameters_.clear();
  state_ = -1;
  time_ = 0.0;
  const AnimatorController* c = controller_.get();
  if (!c) return;
  for (const AnimatorParameter& p : c->parameters()) parameters_.push_back({p.name, p.type, p.default_value});
  const int first = c->default_state_index();
  if (first >= 0) enter(first, 0.0f);
}

void Animator::enter(int state, float normalized_time) {
  state_ = state;
  time_ = normalized_time;
  // Makes the next advance include an event lying exactly at the entry time, which the usual open
  // start of the interval would leave out.
  entered_ = true;
  ++entries_;
}

void Animator::on_enable() {
  restart();
  AnimationSystem::current().add(*this);
}

void Animator::on_disable() {
  if (AnimationSystem* system = AnimationSystem::current_if_any()) system->remove(*this);
}

int Animator::playable_state(std::string_view state) {
  const AnimatorController* c = controller_.get();
  if (!c) {
    warn(fmt::format("no controller to play \"{}\"", state));
    return -1;
  }
  const int index = c->state_index(state);
  if (index < 0) warn(fmt::format("no state \"{}\"", state));
  return index;
}

void Animator::play(std::string_view state) {
  const int index = playable_state(state);
  if (index < 0 || index == state_) return;
  enter(index, 0.0f);
}

void Animator::play(std::string_view state, float normalized_time) {
  const int index = playable_state(state);
  if (index >= 0) enter(index, normalized_time);
}

Animator::Parameter* Animator::parameter(std::string_view name, ParameterType type, const char* action) {
  // Shares the const look-up. Casting const away is valid because this overload is only called on
  // a non-const animator.
  return const_cast<Parameter*>(static_cast<const Animator*>(this)->parameter(name, type, action));
}

const Animator::Parameter* Animator::parameter(std::string_view name, ParameterType type,
                                               const char* action) const {
  for (const Parameter& p : parameters_) {
    if (p.name != name) continue;
    if (p.type != type) {
      warn(fmt::format("cannot {} \"{}\": it is a {} parameter, not a {} one", action, name,
                       type_name(p.type), type_name(type)));
      return nullptr;
    }
    return &p;
  }
  // Before the first enable the parameters are not set up yet; the controller still says which exist.
  const AnimatorController* c = controller_.get();
  // A parameter the controller does have gives no warning here: before the first enable a set is
  // dropped and a get returns zero or false.
  if (!c || !c->find_parameter(name)) warn(fmt::format("no parameter \"{}\"", name));
  return nullptr;
}

void Animator::set_float(std::string_view name, float value) {
  if (Parameter* p = parameter(name, ParameterType::Float, "set")) p->value = value;
}
float Animator::get_float(std::string_view name) const {
  const Parameter* p = parameter(name, ParameterType::Float, "read");
  return p ? p->value : 0.0f;
}
void Animator::set_integer(std::string_view name, int value) {
  // All types share one float, so whole numbers are exact only up to 16777216; 16777217 reads back
  // as 16777216.
  if (Parameter* p = parameter(name, ParameterType::Int, "set")) p->value = static_cast<float>(value);
}
int Animator::get_integer(std::string_view name) const {
  const Parameter* p = parameter(name, ParameterType::Int, "read");
  return p ? static_cast<int>(std::lround(p->value)) : 0;
}
void Animator::set_bool(std::string_view name, bool value) {
  if (Parameter* p = parameter(name, ParameterType::Bool, "set")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::get_bool(std::string_view name) const {
  const Parameter* p = parameter(name, ParameterType::Bool, "read");
  return p && p->value != 0.0f;
}
void Animator::set_trigger(std::string_view name) {
  // Stays set until a transition that names it is taken, or until reset_trigger or a restart
  // clears it.
  if (Parameter* p = parameter(name, ParameterType::Trigger, "set")) p->value = 1.0f;
}
void Animator::reset_trigger(std::string_view name) {
  if (Parameter* p = parameter(name, ParameterType::Trigger, "reset")) p->value = 0.0f;
}

bool Animator::has_parameter(std::string_view name) const {
  const AnimatorController* c = controller_.get();
  return c && c->find_parameter(name);
}

bool Animator::has_state(std::string_view name) const {
  const AnimatorController* c = controller_.get();
  return c && c->state_index(name) >= 0;
}

const std::string& Animator::current_state() const {
  const AnimatorController* c = controller_.get();
  if (!c || state_ < 0 || state_ >= static_cast<int>(c->states().size())) return kNoState;
  return c->states()[static_cast<std::size_t>(state_)].name;
}

float Animator::normalized_time() const {
  const AnimatorController* c = controller_.get();
  if (!c || state_ < 0) return 0.0f;
  if (!c->states()[static_cast<std::size_t>(state_)].loop) return static_cast<float>(time_);
  // Drops the finished passes: 2.25 gives 0.25, and -0.25, reached when playing backwards, gives
  // 0.75.
  return static_cast<float>(time_ - std::floor(time_));
}

bool Animator::in_one_shot() const {
  const AnimatorController* c = controller_.get();
  if (!c || state_ < 0 || state_ >= static_cast<int>(c->states().size()) || !is_active_and_enabled())
    return false;
  const AnimatorState& state = c->states()[static_cast<std::size_t>(state_)];
  if (state.loop) return false;
  const float speed = state_speed(state);
  return speed > 0.0f ? time_ < 1.0 : speed < 0.0f && time_ > 0.0;
}

float Animator::state_speed(const AnimatorState& state) const {
  // The factors multiply, so a negative one reverses play: state speed 2, animator speed 0.5 and a
  // parameter at -1 give -1. A parameter that is not set up leaves the product unchanged.
  float s = state.speed * speed_;
  if (!state.speed_parameter.empty()) {
    for (const Parameter& p : parameters_)
      if (p.name == state.speed_parameter) s *= p.value;
  }
  return s;
}

bool Animator::holds(const AnimatorCondition& condition) const {
  for (const Parameter& p : parameters_) {
    if (p.name != condition.parameter) continue;
    switch (condition.mode) {
      case ConditionMode::If: return p.value != 0.0f;
      case ConditionMode::IfNot: return p.value == 0.0f;
      case ConditionMode::Greater: return p.value > condition.threshold;
      case ConditionMode::Less: return p.value < condition.threshold;
      case ConditionMode::Equals: return p.value == condition.threshold;
      case ConditionMode::NotEqual: return p.value != condition.threshold;
    }
  }
  // An unknown parameter fails every mode, IfNot and NotEqual included.
  return false;
}

// The first transition in list order that passes every test wins, and at most one is taken per
// step, so the order in the controller is a priority.
bool Animator::take_transition() {
  const AnimatorController& c = *controller_;
  for (const AnimatorTransition& t : c.transitions()) {
    const bool any = t.from.empty() || t.from == "Any";
    if (!any && c.state_index(t.from) != state_) continue;
    const int target = c.state_index(t.to);
    // A transition from any state does not re-enter the state already playing, which would
    // otherwise restart it on each step while its conditions hold.
    if (target < 0 || (any && target == state_)) continue;
    // For a looping state time_ counts passes, so an exit time of 0.8 holds back only the first
    // pass; at 1.1 the test is already met.
    if (t.has_exit_time && time_ < t.exit_time) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimatorCondition& k) { return holds(k); }))
      continue;
    // Triggers are used up only by the transition that is taken, and only those its conditions
    // name; others stay set. A transition without conditions passes the test above.
    for (const AnimatorCondition& k : t.conditions)
      for (Parameter& p : parameters_)
        if (p.name == k.parameter && p.type == ParameterType::Trigger) p.value = 0.0f;
    enter(target, 0.0f);
    return true;
  }
  return false;
}

void Animator::send(const AnimationEvent& event) {
  // Every component of the object that has the method gets the call, enabled or not.
  std::vector<core::Ref<core::Component>> receivers;
  // Receivers are gathered before any call, because a called method may add or remove components.
  // One destroyed by an earlier call is then skipped through its reference.
  for (const auto& c : game_object().components()) {
    const core::ClassInfo* info = c->class_info();
    if (info && info->find_method(event.method)) receivers.emplace_back(c.get());
  }
  if (receivers.empty()) {
    warn(fmt::format("event \"{}\" has no receiver", event.method));
    return;
  }
  for (const auto& r : receivers)
    if (core::Component* c = r.get()) c->call_method(event.method, event.argument);
}

bool Animator::fire_events(const AnimatorState& state, double from, double to, bool include_from) {
  if (state.events.empty() || (from == to && !include_from)) return true;
  struct Due {
    double at;
    std::size_t index;
  };
  std::vector<Due> due;
  // The interval leaves out its start and takes in its end, so steps that meet at an event's time
  // fire it once. Looping from 0.8 to 1.6 with an event at 0.5 checks 0.5 and 1.5 and fires only
  // 1.5.
  const bool forward = to >= from;
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  // A looping state passes each event once per pass; a long step is capped at a few passes.
  const double first_pass = state.loop ? std::floor(lo) : 0.0;
  // Both bounds are included, so at most 17 passes are looked at: a step from 0.2 to 40 covers
  // passes 0 to 16 and leaves out later events.
  const double last_pass = state.loop ? std::min(std::floor(hi), first_pass + 16.0) : 0.0;
  for (double pass = first_pass; pass <= last_pass; pass += 1.0) {
    for (std::size_t i = 0; i < state.events.size(); ++i) {
      const double at = pass + state.events[i].time;
      const bool at_from = at == from;
      const bool inside = forward ? (at > from && at <= to) : (at < from && at >= to);
      if (inside || (at_from && include_from)) due.push_back({at, i});
    }
  }
  // Events may be listed in any order, so they are sorted in the direction of play; those at the
  // same time keep their listed order.
  std::stable_sort(due.begin(), due.end(),
                   [forward](const Due& a, const Due& b) { return forward ? a.at < b.at : a.at > b.at; });
  // A receiver may destroy this animator, so the reference is tested before any member is read.
  // The entry count also reveals a re-entry into the same state, which comparing state_ would
  // miss.
  const core::Ref<Animator> self(this);
  const std::uint64_t entries = entries_;
  for (const Due& d : due) {
    send(state.events[d.index]);
    if (!self || entries_ != entries || !is_active_and_enabled()) return false;
  }
  return true;
}

void Animator::apply_tracks(const AnimatorState& state) {
  if (state.tracks.empty()) return;
  const float t = normalized_time();
  for (const AnimationTrack& track : state.tracks) {
    // An empty path means the animator's own object. A child that is not found is skipped without
    // a warning.
    core::GameObject* target = track.path.empty() ? &game_object() : game_object().find_child(track.path);
    if (!target) continue;
    const core::Vec3 v = track.sample(t);
    core::Transform& tr = target->transform();
    switch (track.property) {
      case TrackProperty::LocalPosition:
        // A finished state is still stepped every frame; the comparison keeps it from writing the
        // same position again.
        if (tr.local_position() != v) tr.set_local_position(v);
        break;
      case TrackProperty::LocalEulerAngles: {
        const core::Quat q = core::euler_to_quat(v);
        if (tr.local_rotation() != q) tr.set_local_rotation(q);
        break;
      }
      case TrackProperty::LocalScale:
        if (tr.local_scale() != v) tr.set_local_scale(v);
        break;
      case TrackProperty::Active: target->set_active(v.x >= 0.5f); break;
      case TrackProperty::Enabled:
        if (const core::ClassInfo* cls = core::ClassRegistry::instance().find(track.component))
          if (core::Component* c = core::find_component_of_class(*target, *cls)) c->set_enabled(v.x >= 0.5f);
        break;
    }
  }
}

void Animator::advance(float seconds) {
  const AnimatorController* c = controller_.get();
  if (!c || state_ < 0 || state_ >= static_cast<int>(c->states().size())) return;
  const auto& state = c->states()[static_cast<std::size_t>(state_)];
  const double from = time_;
  const bool include_from = entered_;
  // Cleared before the events run, because an event that plays another state sets it again for
  // that state's first step.
  entered_ = false;
  if (state.length > 0.0f) {
    // Seconds become a share of the state's length: 0.1 s at speed 1 in a 2 s state adds 0.05.
    time_ += static_cast<double>(seconds) * state_speed(state) / state.length;
  } else {
    // A state without length is over as soon as it plays.
    time_ = state_speed(state) >= 0.0f ? 1.0 : 0.0;
  }
  // Once clamped at an end, from and time_ are equal on later steps, so an event at that end does
  // not repeat.
  if (!state.loop) time_ = std::clamp(time_, 0.0, 1.0);
  if (!fire_events(state, from, time_, include_from)) return;
  apply_tracks(state);
  // Comes last, so the old state still shows its pose for this step; the new state's tracks first
  // apply on the next advance.
  take_transition();
}

}  // namespace sitework::anim

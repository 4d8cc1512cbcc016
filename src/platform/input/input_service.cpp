/*
 * Builds one input frame per engine frame and answers queries about axes, buttons and keys from
 * it. Holds set by callers wait in their own store until sample() merges them with one-frame
 * presses, the input source and the on-screen controls, in that order. Controls also write
 * straight into the current frame, so their holds can be read before the next sample. The frame
 * before is kept, so that a press can be told from a hold.
 */
#include "platform/input/input_service.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/axis_settings.hpp"

namespace sitework::input {

namespace {

// Returns the target itself once it is within one step, so the value neither overshoots nor
// trembles around it.
float move_toward(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}

// One frame of easing: snap through zero when the held side changes, as the engine's axes do.
float ease(float current, float target, const AxisSettings& s, float dt) {
  // With a rate of 3 and a frame of 0.02 seconds the step is 0.06, so a full axis is back at 0 in
  // 17 frames.
  if (target == 0.0f) return move_toward(current, 0.0f, s.gravity * dt);
  // At 0.4 with -1 now held, the value drops to 0 and reaches -0.06 in the same frame.
  if (current != 0.0f && (current > 0.0f) != (target > 0.0f)) current = 0.0f;
  return move_toward(current, target, s.sensitivity * dt);
}

constexpr Key kMouseButtons[] = {Key::Mouse0, Key::Mouse1, Key::Mouse2};

}  // namespace

InputService::InputService(core::Engine& engine) : engine_(engine) {
  // The hook captures this object, so the destructor has to remove it; the engine must outlive the
  // service.
  hook_ = engine.add_hook(core::Phase::Input, [this] { sample(); });
}

InputService::~InputService() { engine_.remove_hook(hook_); }

InputService& InputService::current() { return core::Engine::current().service<InputService>(); }

void InputService::hold_axis(std::string_view name, float value) {
  // A refused value leaves the axis as it was held before.
  if (!std::isfinite(value)) {
    core::log_warning(fmt::format("Input: refused value {} for axis \"{}\"", value, name));
    return;
  }
  held_.hold(name, value);
}

void InputService::release_axis(std::string_view name) {
  if (auto it = held_.axes.find(name); it != held_.axes.end()) held_.axes.erase(it);
}

void InputService::hold_key(Key key) { held_.hold(key); }
void InputService::release_key(Key key) { held_.keys.erase(key); }
// Kept apart from the held keys, because sample() empties this store after merging it into one
// frame.
void InputService::press_key(Key key) { pressed_.hold(key); }

void InputService::hold_touch(int finger, core::Vec2 at) {
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
    core::log_warning(fmt::format("Input: refused point ({}, {}) for finger {}", at.x, at.y, finger));
    return;
  }
  held_.touch(finger, at);
}

void InputService::lift_touch(int finger) { held_.touches.erase(finger); }

void InputService::hold_control_axis(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    core::log_warning(fmt::format("Input: refused value {} for axis \"{}\"", value, name));
    return;
  }
  control_axes_.insert_or_assign(std::string(name), value);
  frame_.hold(name, value);
}

void InputService::release_control_axis(std::string_view name) {
  const auto it = control_axes_.find(name);
  if (it == control_axes_.end()) return;
  control_axes_.erase(it);
  // Back to what the other sources hold this frame.
  if (const float* held = held_.find(name)) {
    frame_.hold(name, *held);
  } else if (auto in_frame = frame_.axes.find(name); in_frame != frame_.axes.end()) {
    frame_.axes.erase(in_frame);
  }
}

void InputService::hold_control_key(Key key) {
  // Counted, since several controls may hold one key: with two holders, the first release leaves 1
  // and the key stays down.
  ++control_keys_[key];
  frame_.hold(key);
}

void InputService::release_control_key(Key key) {
  const auto it = control_keys_.find(key);
  if (it == control_keys_.end()) return;
  if (--it->second > 0) return;
  control_keys_.erase(it);
  if (!held_.keys.contains(key)) frame_.keys.erase(key);
}

void InputService::sample() {
  // Must come first, before the frame is rebuilt, or button_down() would have nothing to compare
  // with.
  previous_ = std::move(frame_);
  frame_ = held_;
  frame_.keys.insert(pressed_.keys.begin(), pressed_.keys.end());
  pressed_ = {};
  if (source_) source_->sample(frame_, static_cast<double>(engine_.clock().unscaled_us()) / 1e6);
  // Applied after the source, so a control's value wins over a script's for the same axis.
  for (const auto& [name, value] : control_axes_) frame_.hold(name, value);
  for (const auto& [key, holders] : control_keys_) frame_.hold(key);
  // The source writes into the frame directly, past the checks in hold_axis(). Easing toward NaN
  // would lower the value by a step each frame without end, so such values go before the easing
  // below.
  for (auto it = frame_.axes.begin(); it != frame_.axes.end();) {
    if (std::isfinite(it->second)) {
      ++it;
      continue;
    }
    core::log_warning(fmt::format("Input: refused value {} for axis \"{}\"", it->second, it->first));
    it = frame_.axes.erase(it);
  }
  std::erase_if(frame_.touches, [](const auto& touch) {
    const core::Vec2 at = touch.second;
    if (std::isfinite(at.x) && std::isfinite(at.y)) return false;
    core::log_warning(fmt::format("Input: refused point ({}, {}) for finger {}", at.x, at.y, touch.first));
    return true;
  });
  const float dt = core::us_to_seconds(engine_.clock().unscaled_delta_us());
  for (const AxisSettings& s : all_axis_settings()) {
    // Starts a new axis at 0 and leaves an existing value alone, so easing continues from the last
    // frame.
    auto [it, inserted] = smoothed_.try_emplace(std::string(s.name), 0.0f);
    it->second = ease(it->second, raw_in(frame_, s.name), s, dt);
  }
}

// A value held by name wins over keys, even when it is 0. Otherwise keys give 1, -1, or 0 when
// both sides are down. The frame is a parameter so that the previous one can be read by the same
// rules.
float InputService::raw_in(const InputFrame& frame, std::string_view name) const {
  if (const float* held = frame.find(name)) return *held;
  const AxisSettings* s = axis_settings(name);
  if (!s) return 0.0f;
  const auto down = [&](Key a, Key b) { return frame.keys.contains(a) || frame.keys.contains(b); };
  return (down(s->positive, s->alt_positive) ? 1.0f : 0.0f) -
         (down(s->negative, s->alt_negative) ? 1.0f : 0.0f);
}

float InputService::axis_raw(std::string_view name) const { return raw_in(frame_, name); }

float InputService::axis(std::string_view name) const {
  // Axes without settings have no eased value and read raw, as does every axis before the first
  // sample.
  if (auto it = smoothed_.find(name); it != smoothed_.end()) return it->second;
  return axis_raw(name);
}

bool InputService::button_down(std::string_view name) const {
  // True when the value leaves zero; going straight from -1 to 1 is not a new press.
  return raw_in(frame_, name) != 0.0f && raw_in(previous_, name) == 0.0f;
}

bool EngineInput::mouse_button(int button) {
  // The range is tested first, as the number indexes the table of three buttons.
  return button >= 0 && button < 3 && InputService::current().key(kMouseButtons[button]);
}

bool EngineInput::mouse_button_down(int button) {
  return button >= 0 && button < 3 && InputService::current().key_down(kMouseButtons[button]);
}

}  // namespace sitework::input

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/input/input_frame.hpp"

namespace sitework::input {

// The input of one engine, sampled once per frame (the Input phase, before the per-frame calls)
// from what tests hold here and from the input source.
class InputService : public core::Service {
 public:
  explicit InputService(core::Engine& engine);
  ~InputService() override;

  static InputService& current();

  // Asked every frame; not owned. Null for none.
  void set_source(InputSource* source) { source_ = source; }

  // Holds that last until released (tests, tools).
  void hold_axis(std::string_view name, float value);
  void release_axis(std::string_view name);
  void hold_key(Key key);
  void release_key(Key key);
  // Held for the next sampled frame only.
  void press_key(Key key);

  // The axis as the frame gives it, or from the keys for the standard axes ("Horizontal" from
  // the arrows and A/D, "Vertical" from the arrows and W/S, "Jump" from Space).
  float axis_raw(std::string_view name) const;
  // Eased toward the raw value as the engine's axes are (see axis_settings.hpp).
  float axis(std::string_view name) const;
  // An axis used as a button: held while its raw value is not zero.
  bool button(std::string_view name) const { return axis_raw(name) != 0.0f; }
  bool button_down(std::string_view name) const;
  // The taps of this frame, for the interface to deliver.
  const std::vector<std::string>& taps() const { return frame_.taps; }
  const std::vector<core::Vec2>& point_taps() const { return frame_.point_taps; }
  bool key(Key k) const { return frame_.keys.contains(k); }
  bool key_down(Key k) const { return frame_.keys.contains(k) && !previous_.keys.contains(k); }
  bool key_up(Key k) const { return !frame_.keys.contains(k) && previous_.keys.contains(k); }

 private:
  void sample();
  float raw_in(const InputFrame& frame, std::string_view name) const;

  core::Engine& engine_;
  int hook_ = 0;
  InputSource* source_ = nullptr;
  InputFrame held_;
  InputFrame pressed_;
  InputFrame frame_;
  InputFrame previous_;
  std::map<std::string, float, std::less<>> smoothed_;
};

// The touch-input package's virtual axes and keys.
struct TouchInput {
  static float axis(std::string_view name) { return InputService::current().axis(name); }
  static float axis_raw(std::string_view name) { return InputService::current().axis_raw(name); }
  static bool button(std::string_view name) { return InputService::current().button(name); }
  static bool button_down(std::string_view name) { return InputService::current().button_down(name); }
  static bool key(Key k) { return InputService::current().key(k); }
  static bool key_down(Key k) { return InputService::current().key_down(k); }
  static bool key_up(Key k) { return InputService::current().key_up(k); }
};

// The engine's own keyboard and mouse (developer aids).
struct EngineInput {
  static float axis(std::string_view name) { return InputService::current().axis(name); }
  static float axis_raw(std::string_view name) { return InputService::current().axis_raw(name); }
  static bool key(Key k) { return InputService::current().key(k); }
  static bool key_down(Key k) { return InputService::current().key_down(k); }
  static bool key_up(Key k) { return InputService::current().key_up(k); }
  // Buttons 0 (left), 1 (right) and 2 (middle).
  static bool mouse_button(int button);
  static bool mouse_button_down(int button);
};

}  // namespace sitework::input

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
  // A finger put on the screen, or moved, at a point in screen pixels; it stays until lifted.
  void hold_touch(int finger, core::Vec2 at);
  void lift_touch(int finger);

  // What the on-screen controls hold while a finger works them. They write during the frame (the
  // pointer pass follows the sampling), so a write counts at once for this frame and stays for
  // the next ones until released; it wins over every other source. A key held by two controls
  // stays down until both let go.
  void hold_control_axis(std::string_view name, float value);
  void release_control_axis(std::string_view name);
  void hold_control_key(Key key);
  void release_control_key(Key key);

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
  // The fingers on the screen in this frame and in the one before.
  const std::map<int, core::Vec2>& touches() const { return frame_.touches; }
  const std::map<int, core::Vec2>& previous_touches() const { return previous_.touches; }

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
  std::map<std::string, float, std::less<>> control_axes_;
  std::map<Key, int> control_keys_;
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

#pragma once

#include <string>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace sitework::game {

// Developer aids: no game component refers to them, and a scene carries them only while the game
// is being worked on.

// Keeps the developer aids out of a scene unless the host allows them. The aids are its children,
// which the content leaves switched off: with the aids allowed they come on as the switch is
// created; without, the switch goes with them, and none of them is ever created.
class DebugAidsSwitch : public core::Component {
 public:
  static void bind(core::ClassBuilder<DebugAidsSwitch>&) {}

  void on_create() override;
};

// Loads the scene again when R is pressed.
class Reset : public core::Component {
 public:
  core::Vec3 curPos{0.0f};
  core::Ref<core::Transform> _tr;

  static void bind(core::ClassBuilder<Reset>& c);

  void on_create() override;
  void on_update() override;
};

// The frame time, smoothed, and the frame rate in the screen's upper-left corner.
class FPSDisplay : public core::Component {
 public:
  float deltaTime = 0.0f;

  static void bind(core::ClassBuilder<FPSDisplay>& c);

  void on_update() override;
  void on_gui() override;

  // What the label reads now.
  std::string text() const;
};

// Log wrappers for the game's own debug lines.
struct GameLogger {
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void Print(const std::string& message) { Log(message); }
};

// A camera flown with the mouse and keyboard: look around while the right mouse button is held,
// move with the vertical and horizontal axes, faster while Left Shift is held.
class FreeflightCamera : public core::Component {
 public:
  float speedNormal = 10.0f;
  float speedFast = 50.0f;
  float mouseSensitivityX = 5.0f;
  float mouseSensitivityY = 5.0f;
  float rotY = 0.0f;

  static void bind(core::ClassBuilder<FreeflightCamera>& c);

  void on_start() override;
  void on_update() override;
};

// Shows the first `ea` stars one by one, `delay` seconds apart, then stops; the Down Arrow key
// starts them over.
class starFxController : public core::Component {
 public:
  static inline core::Ref<starFxController> myStarFxController;

  std::vector<core::Ref<core::GameObject>> starFX;
  int ea = 0;
  int currentEa = 0;
  float delay = 0.0f;
  float currentDelay = 0.0f;
  bool isEnd = false;

  static void bind(core::ClassBuilder<starFxController>& c);

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void Reset();

 private:
  static constexpr std::size_t kStars = 3;
};

}  // namespace sitework::game

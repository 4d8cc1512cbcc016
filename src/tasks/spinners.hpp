#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"

namespace sitework::game {

// Spins its object: about its own axes at localRotationSpeed, then about the world axes at
// worldRotationSpeed (degrees per second). With unscaledTime it keeps turning while a dialog has
// stopped time. executeInEditMode is kept for content; there is no editor here to run in.
class Rotator : public core::Component {
 public:
  core::Vec3 localRotationSpeed{0.0f};
  core::Vec3 worldRotationSpeed{0.0f};
  bool executeInEditMode = false;
  bool unscaledTime = false;

  static void bind(core::ClassBuilder<Rotator>& c);

  void on_update() override { rotate(); }

  void rotate();
};

// A prop that turns about its own z axis faster every frame: 0, 30, 60, ... degrees.
class ObjectRotaion : public core::Component {
 public:
  float rotation = 0.0f;

  static void bind(core::ClassBuilder<ObjectRotaion>& c);

  void on_update() override;
};

// The road roller's drum: every physics step, while the vehicle may be driven and moves forward or
// back, it turns about its own x axis by the rolled amount. That amount grows with the game time
// as well as the speed, so the drum turns faster the longer the level runs.
class RoadRollerRotation : public core::Component {
 public:
  core::Ref<core::GameObject> Excavator;
  int speed = 0;
  int direction = 0;
  bool controable = false;
  float temp = 0.0f;
  float roundtemp = 0.0f;

  static void bind(core::ClassBuilder<RoadRollerRotation>& c);

  void on_create() override;
  void on_start() override;
  void on_fixed_update() override;
};

}  // namespace sitework::game

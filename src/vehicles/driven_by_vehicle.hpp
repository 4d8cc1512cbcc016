#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// A part that turns with the vehicle the player drives (a crawler track, a roller drum): every
// physics step while that vehicle moves, a count that grows with its speed and with the time the
// game has run, in steps of 0.05, which each part shows its own way. It stands while the vehicle
// stands, and never runs when `Excavator` (the vehicle whose flag is read) could not be driven as
// the level started.
class DrivenByVehicle : public core::Component {
 public:
  core::Ref<core::GameObject> Excavator;
  int speed = 0;
  int direction = 0;
  bool controable = false;
  float temp = 0.0f;
  float roundtemp = 0.0f;

  void on_start() override;
  void on_fixed_update() override;

 protected:
  template <class T>
  static void bind_shared(core::ClassBuilder<T>& c) {
    c.field("Excavator", &T::Excavator)
        .field("speed", &T::speed)
        .field("direction", &T::direction)
        .field("controable", &T::controable)
        .field("temp", &T::temp)
        .field("roundtemp", &T::roundtemp);
  }
  // Shows the new count; runs only while the vehicle moves.
  virtual void turn(float count) = 0;
  virtual void check_content() const {}
};

}  // namespace sitework::game

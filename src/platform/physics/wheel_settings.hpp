#pragma once

#include "platform/core/class_registry.hpp"

namespace sitework::physics {

// The wheel's suspension spring: stiffness, damping and the rest point (0 fully extended, 1 fully
// compressed) at which it carries its share of the body's weight.
struct SuspensionSpring {
  float spring = 35000.0f;
  float damper = 4500.0f;
  float target_position = 0.5f;

  static void bind(core::ClassBuilder<SuspensionSpring>& c) {
    c.field("spring", &SuspensionSpring::spring);
    c.field("damper", &SuspensionSpring::damper);
    c.field("target_position", &SuspensionSpring::target_position);
  }
};

// Grip of a tyre in one direction: up to the extremum slip the force grows to extremum value times
// the load; beyond it, it falls toward the asymptote. Stiffness scales the whole curve.
struct WheelFrictionCurve {
  float extremum_slip = 0.4f;
  float extremum_value = 1.0f;
  float asymptote_slip = 0.8f;
  float asymptote_value = 0.5f;
  float stiffness = 1.0f;

  static void bind(core::ClassBuilder<WheelFrictionCurve>& c) {
    c.field("extremum_slip", &WheelFrictionCurve::extremum_slip);
    c.field("extremum_value", &WheelFrictionCurve::extremum_value);
    c.field("asymptote_slip", &WheelFrictionCurve::asymptote_slip);
    c.field("asymptote_value", &WheelFrictionCurve::asymptote_value);
    c.field("stiffness", &WheelFrictionCurve::stiffness);
  }
};

}  // namespace sitework::physics

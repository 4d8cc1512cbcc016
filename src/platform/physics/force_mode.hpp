#pragma once

namespace sitework::physics {

// How a force or torque is applied; the numbers are the engine's, so content and ports keep them.
enum class ForceMode {
  Force = 0,           // continuous, scaled by mass and the step length
  Impulse = 1,         // instant, scaled by mass
  VelocityChange = 2,  // instant, ignores mass
  Acceleration = 5,    // continuous, ignores mass
};

}  // namespace sitework::physics

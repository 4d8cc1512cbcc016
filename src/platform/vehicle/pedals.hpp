#pragma once

#include <string_view>

namespace sitework::vehicle {

// What a driver presses, and the on-screen controls of the touch layout by the names an input
// source holds them under (0..1; the steering wheel -1 left .. 1 right).
struct Pedals {
  float gas = 0.0f;
  float brake = 0.0f;
  float handbrake = 0.0f;
  float steer = 0.0f;
};

inline constexpr std::string_view kGasPedal = "Gas";
inline constexpr std::string_view kBrakePedal = "Brake";
inline constexpr std::string_view kHandbrakeLever = "Handbrake";
inline constexpr std::string_view kSteeringWheel = "Steer";

}  // namespace sitework::vehicle

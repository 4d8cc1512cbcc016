#include "host/roadclean_pilot.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/screen_view.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/game_manager.hpp"

namespace sitework::host {

namespace {

using roadclean::CarController;
using roadclean::GameManager;

// The car keeps within x = -6 .. 6 and is 2 wide and 4 long.
constexpr float kCarHalfWidth = 1.0f;
constexpr float kCarHalfLength = 2.0f;
constexpr float kReach = 6.0f + kCarHalfWidth;
constexpr float kLaneLimit = 5.5f;
constexpr float kClearance = 1.5f;
constexpr float kLookAhead = 34.0f;
// Degrees of heading per unit off the line, and of steering input per degree off that heading.
// The car's yaw target sums the input and its body follows the target with a lag; these keep
// both loops well damped at the car's speed of 10.
constexpr float kHeadingPerUnit = 9.0f;
constexpr float kMaxHeading = 35.0f;
constexpr float kInputPerDegree = 0.012f;
constexpr float kMaxInput = 0.6f;

ui::Button* button_calling(core::Engine& engine, std::string_view method) {
  for (ui::Button* button : ui::pressable_in_order(engine)) {
    for (const ui::ButtonBinding& binding : button->bindings())
      if (binding.component == "GameManager" && binding.method == method) return button;
  }
  return nullptr;
}

// Where to drive past the nearest car ahead that the car could touch; nothing when the road
// ahead is clear.
std::optional<float> line_past_next_car(const core::Vec3& car) {
  const physics::Collider* next = nullptr;
  for (core::GameObject* object : core::GameObject::find_all_with_tag("Car")) {
    const physics::Collider* collider = object->get_component<physics::Collider>();
    if (!collider || !collider->enabled()) continue;
    const physics::Bounds b = collider->bounds();
    const bool ahead = b.max().z > car.z - kCarHalfLength && b.min().z < car.z + kLookAhead;
    const bool reachable = b.min().x < kReach && b.max().x > -kReach;
    if (ahead && reachable && (!next || b.min().z < next->bounds().min().z)) next = collider;
  }
  if (!next) return std::nullopt;
  const physics::Bounds b = next->bounds();
  const float left = b.min().x - kCarHalfWidth - kClearance;
  const float right = b.max().x + kCarHalfWidth + kClearance;
  const bool left_fits = left >= -kLaneLimit;
  const bool right_fits = right <= kLaneLimit;
  if (left_fits && right_fits) return std::abs(left - car.x) < std::abs(right - car.x) ? left : right;
  if (left_fits) return left;
  if (right_fits) return right;
  return b.center.x > 0.0f ? -kLaneLimit : kLaneLimit;
}

float steering_toward(const CarController& car, float line) {
  const core::Transform& pose = car.transform();
  const core::Vec3 forward = pose.forward();
  const float heading = std::atan2(forward.x, forward.z) * core::kRadToDeg;
  const float wanted = std::clamp((line - pose.position().x) * kHeadingPerUnit, -kMaxHeading, kMaxHeading);
  return std::clamp((wanted - heading) * kInputPerDegree, -kMaxInput, kMaxInput);
}

}  // namespace

RoadCleanPilot::Move RoadCleanPilot::next(core::Engine& engine) const {
  Move move;
  const GameManager* run = GameManager::instance.get();
  if (!run) return move;
  if (run->playerLost) {
    move.press = button_calling(engine, "SecondChance");
    return move;
  }
  if (!run->gameStarted) {
    move.press = button_calling(engine, "StartGame");
    return move;
  }
  const CarController* car = run->player.get();
  if (!car || run->playerWon || car->finished) return move;
  const float line = line_past_next_car(car->transform().position()).value_or(0.0f);
  move.horizontal = steering_toward(*car, line);
  return move;
}

}  // namespace sitework::host

#include "host/roadclean_pilot.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/screen_view.hpp"
#include "roadclean/ai_car.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/car_shop.hpp"
#include "roadclean/car_zones.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/ui_manager.hpp"

namespace sitework::host {

namespace {

using roadclean::AICar;
using roadclean::CarChooseButton;
using roadclean::CarController;
using roadclean::CarObstacle;
using roadclean::GameManager;
using roadclean::SetupButtonManager;

// The car keeps within x = -6 .. 6 and is 2 wide and 4 long.
constexpr float kCarHalfWidth = 1.0f;
constexpr float kCarHalfLength = 2.0f;
constexpr float kReach = 6.0f + kCarHalfWidth;
constexpr float kLaneLimit = 5.5f;
constexpr float kClearance = 1.5f;
constexpr float kLookAhead = 34.0f;
// Where to drive to touch a pile: a unit into the ones the level places (their inner edge is at
// 5), and far enough from the kerb that the car, even turned, stays clear of the stuck car beside.
constexpr float kPileOverlap = 1.0f;
// How far across the car gets per unit along the road, with room to settle on the line.
constexpr float kAcrossPerUnit = 0.4f;
// Degrees of heading per unit off the line, and of steering input per degree off that heading.
// The car's yaw target sums the input and its body follows the target with a lag; these keep
// both loops well damped at the car's speed of 10.
constexpr float kHeadingPerUnit = 9.0f;
constexpr float kMaxHeading = 35.0f;
constexpr float kInputPerDegree = 0.012f;
constexpr float kMaxInput = 0.6f;

ui::Button* button_calling(core::Engine& engine, std::string_view component, std::string_view method) {
  for (ui::Button* button : ui::pressable_in_order(engine)) {
    for (const ui::ButtonBinding& binding : button->bindings())
      if (binding.component == component && binding.method == method) return button;
  }
  return nullptr;
}

ui::Button* usable(const core::GameObject* object) {
  if (!object || !object->active_in_hierarchy()) return nullptr;
  ui::Button* button = object->get_component<ui::Button>();
  return button && button->can_be_used() ? button : nullptr;
}

bool shown(const core::Ref<core::GameObject>& object) { return object && object->active_in_hierarchy(); }

// The shop's wishes: the first car not owned yet once the wallet holds its price, then the newest
// car owned if it is not the one that drives.
struct ShopWish {
  CarChooseButton* buy = nullptr;
  CarChooseButton* choose = nullptr;
  bool any() const { return buy || choose; }
};

ShopWish shop_wish(const GameManager& run) {
  ShopWish wish;
  const SetupButtonManager* shop = SetupButtonManager::instance.get();
  if (!shop) return wish;
  CarChooseButton* newest_owned = nullptr;
  for (const core::Ref<CarChooseButton>& ref : shop->buttonList) {
    CarChooseButton* face = ref.get();
    if (!face || !face->set) continue;
    if (face->owned()) {
      newest_owned = face;
    } else {
      if (run.coins >= face->set->cost) wish.buy = face;
      break;
    }
  }
  if (!wish.buy && newest_owned && newest_owned->set->carName != SetupButtonManager::choosen_car())
    wish.choose = newest_owned;
  return wish;
}

// Before the start: into the shop while it has something to do, then back and off.
ui::Button* waiting_press(core::Engine& engine, const GameManager& run) {
  const ShopWish wish = shop_wish(run);
  const roadclean::UIManager* screen = roadclean::UIManager::instance.get();
  if (screen && shown(screen->shopPanel)) {
    if (wish.buy) return usable(wish.buy->locked.get());
    if (wish.choose) return usable(&wish.choose->game_object());
    return button_calling(engine, "UIManager", "CloseShop");
  }
  if (wish.any()) {
    if (ui::Button* open = button_calling(engine, "UIManager", "OpenShop")) return open;
  }
  return button_calling(engine, "GameManager", "StartGame");
}

// Where to drive past a car on the road: beside it on the nearer side where there is room.
float line_past(const physics::Bounds& b, float car_x) {
  const float left = b.min().x - kCarHalfWidth - kClearance;
  const float right = b.max().x + kCarHalfWidth + kClearance;
  const bool left_fits = left >= -kLaneLimit;
  const bool right_fits = right <= kLaneLimit;
  if (left_fits && right_fits) return std::abs(left - car_x) < std::abs(right - car_x) ? left : right;
  if (left_fits) return left;
  if (right_fits) return right;
  return b.center.x > 0.0f ? -kLaneLimit : kLaneLimit;
}

bool clears(const physics::Bounds& b, float line) {
  return line + kCarHalfWidth + kClearance <= b.min().x || line - kCarHalfWidth - kClearance >= b.max().x;
}

float steering_toward(const CarController& car, float line) {
  const core::Transform& pose = car.transform();
  const core::Vec3 forward = pose.forward();
  const float heading = std::atan2(forward.x, forward.z) * core::kRadToDeg;
  const float wanted = std::clamp((line - pose.position().x) * kHeadingPerUnit, -kMaxHeading, kMaxHeading);
  return std::clamp((wanted - heading) * kInputPerDegree, -kMaxInput, kMaxInput);
}

}  // namespace

void RoadCleanPilot::look_at_road(GameManager& run) {
  road_of_ = &run;
  cars_.clear();
  piles_.clear();
  for (core::GameObject* object : core::GameObject::find_all_with_tag("Car")) {
    if (physics::Collider* collider = object->get_component<physics::Collider>())
      cars_.push_back({collider, object->get_component<AICar>(), collider->bounds()});
  }
  if (const core::GameObject* level = core::GameObject::find("Level")) {
    for (CarObstacle* pile : level->get_components_in_children<CarObstacle>()) {
      const physics::Collider* zone = pile->get_component<physics::Collider>();
      if (pile->myCar && zone) piles_.push_back({pile, zone->bounds()});
    }
  }
}

// The nearest pile still there that the car can reach in time, unless a car on the road stands
// in the way.
float RoadCleanPilot::line_to_drive(float car_x, float car_z) const {
  std::optional<physics::Bounds> next_car;
  for (const Car& seen : cars_) {
    const physics::Collider* collider = seen.collider.get();
    if (!collider || !collider->enabled() || !collider->game_object().active_in_hierarchy()) continue;
    const AICar* traffic = seen.traffic.get();
    const physics::Bounds b = traffic && traffic->almostFree ? collider->bounds() : seen.at_rest;
    const bool ahead = b.max().z > car_z - kCarHalfLength && b.min().z < car_z + kLookAhead;
    const bool reachable = b.min().x < kReach && b.max().x > -kReach;
    if (ahead && reachable && (!next_car || b.min().z < next_car->min().z)) next_car = b;
  }

  std::optional<float> pile_line;
  float pile_z = 0.0f;
  for (const Pile& seen : piles_) {
    const CarObstacle* pile = seen.pile.get();
    if (!pile || pile->game_object().pending_destroy()) continue;
    const physics::Bounds& b = seen.zone;
    if (b.max().z < car_z || b.min().z > car_z + kLookAhead) continue;
    const float line = std::clamp(b.center.x < 0.0f ? b.max().x - kPileOverlap + kCarHalfWidth
                                                    : b.min().x + kPileOverlap - kCarHalfWidth,
                                  -kLaneLimit, kLaneLimit);
    const float across = std::abs(line - car_x);
    if (across > kAcrossPerUnit * (b.center.z - car_z) + kPileOverlap) continue;
    const bool nearer =
        !pile_line || b.center.z < pile_z - kCarHalfLength ||
        (std::abs(b.center.z - pile_z) <= kCarHalfLength && across < std::abs(*pile_line - car_x));
    if (nearer) {
      pile_line = line;
      pile_z = b.center.z;
    }
  }

  if (!next_car) return pile_line.value_or(0.0f);
  // A pile past a car in the way is taken on the side the car passes it; one on the other side
  // only when the car gets there before it comes level with the car in the way.
  const physics::Bounds& in_way = *next_car;
  if (pile_line && clears(in_way, *pile_line)) {
    const bool same_side = (*pile_line < in_way.center.x) == (car_x < in_way.center.x);
    if (same_side || pile_z + kCarHalfLength + kClearance < in_way.min().z) return *pile_line;
  }
  return line_past(in_way, car_x);
}

RoadCleanPilot::Move RoadCleanPilot::next(core::Engine& engine) {
  Move move;
  GameManager* run = GameManager::instance.get();
  if (!run) return move;
  if (road_of_.get() != run) look_at_road(*run);
  if (run->playerLost) {
    move.press = button_calling(engine, "GameManager", "SecondChance");
    return move;
  }
  if (!run->gameStarted) {
    move.press = waiting_press(engine, *run);
    return move;
  }
  const CarController* car = run->player.get();
  if (!car || run->playerWon || car->finished) return move;
  const core::Vec3 position = car->transform().position();
  move.horizontal = steering_toward(*car, line_to_drive(position.x, position.z));
  return move;
}

}  // namespace sitework::host

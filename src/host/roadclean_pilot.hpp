#pragma once

#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/bounds.hpp"
#include "platform/physics/collider.hpp"

namespace sitework::ui {
class Button;
}
namespace sitework::roadclean {
class AICar;
class CarObstacle;
class GameManager;
}  // namespace sitework::roadclean

namespace sitework::host {

// The autopilot's play of the road-clean mode, as a person plays it: before the start it buys the
// next car of the shop once the wallet holds its price and drives the newest car it owns; on the
// road it frees the stuck cars by driving into the snow piles that hold them, steers around the
// wrecks and the freed cars, and drives through the finish; after a crash it takes the second
// chance. It looks only at what a player sees: the buttons on the screen, the wallet and prices,
// and where the car, the piles and the cars on the road are.
class RoadCleanPilot {
 public:
  static constexpr std::string_view kScene = "MainSceneRoadClean";

  struct Move {
    // A button to press now (the start, the shop's, the second chance), or null.
    ui::Button* press = nullptr;
    // What to hold on the "Horizontal" axis this frame; 0 whenever the car is not being driven.
    float horizontal = 0.0f;
  };

  // Once per frame while the road-clean scene is the active one.
  Move next(core::Engine& engine);

 private:
  // What stands on this run's road, looked at once when the run comes up: the level is built in
  // its first frame and only loses piles after that.
  void look_at_road(roadclean::GameManager& run);
  float line_to_drive(float car_x, float car_z) const;

  // A car on the road, or a pile, with where it stood when the pilot looked: a car that has not
  // been freed is still there (the level never moves it), so only the freed ones are looked at
  // again in each frame.
  struct Car {
    core::Ref<physics::Collider> collider;
    core::Ref<roadclean::AICar> traffic;  // null for a wreck
    physics::Bounds at_rest;
  };
  struct Pile {
    core::Ref<roadclean::CarObstacle> pile;
    physics::Bounds zone;
  };

  core::Ref<roadclean::GameManager> road_of_;
  std::vector<Car> cars_;
  std::vector<Pile> piles_;
};

}  // namespace sitework::host

#pragma once

#include "platform/camera/state_driven_camera.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::roadclean {

class CarController;
class SnowCleaner;

// Puts the chosen car's model on the player car: the car's steering animation, the camera's
// choice of view and the trail's plough all come from the model in use.
class CarSetUpManager : public core::Component {
 public:
  static inline core::Ref<CarSetUpManager> instance;

  core::Ref<camera::StateDrivenCamera> cameraState;
  core::Ref<core::Transform> player;
  core::Ref<CarController> carController;
  core::Ref<SnowCleaner> snowCleaner;
  core::Ref<core::GameObject> currentCar;

  void on_create() override;

  void UpdateCar(const core::GameObject& newCar);

  static void bind(core::ClassBuilder<CarSetUpManager>& c);
};

}  // namespace sitework::roadclean

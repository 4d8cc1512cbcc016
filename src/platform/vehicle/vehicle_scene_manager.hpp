#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::vehicle {

class VehicleController;

// Knows the active player vehicle: the one whose controller was most recently enabled, with
// can-control set, on an active object. When it stops being that, the one enabled before it that
// is still eligible takes over.
class VehicleSceneManager : public core::Service {
 public:
  explicit VehicleSceneManager(core::Engine&) {}

  static VehicleSceneManager& current();

  VehicleController* active_player_vehicle() const;

  // Called by a controller each time it is enabled.
  void controller_enabled(VehicleController& controller);

 private:
  // Oldest enabling first.
  mutable std::vector<core::Ref<VehicleController>> order_;
};

}  // namespace sitework::vehicle

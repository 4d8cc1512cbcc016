#pragma once

#include "vehicles/driven_by_vehicle.hpp"

namespace sitework::game {

// Scrolls the texture of a crawler track with the driven vehicle, so that the track seems to run.
class ExcavatorChainRotation : public DrivenByVehicle {
 public:
  static void bind(core::ClassBuilder<ExcavatorChainRotation>& c) { bind_shared(c); }

 protected:
  void turn(float count) override;
  void check_content() const override;
};

}  // namespace sitework::game

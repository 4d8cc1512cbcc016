#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// The heavy truck's pick-ups: a "coin" shows one of three coin effects in turn, a "Diamond" and a
// "Coin" each their own; the pick-up goes and 2 s later every effect is hidden. Two pick-ups within
// 2 s are both hidden by the first hide. Element 3 of power_particles is never shown.
class Big_Truck_Manager : public core::Component {
 public:
  std::vector<core::Ref<core::GameObject>> power_particles;
  int Current = 0;

  static void bind(core::ClassBuilder<Big_Truck_Manager>& c);

  void on_create() override;
  void on_trigger_enter(physics::Collider& other) override;

  void coin_imagefunc();

 private:
  // The effects the pick-ups show: the three coin effects, then the diamond's and the big coin's.
  static constexpr std::size_t kCoinEffects = 3;
  static constexpr std::size_t kDiamondEffect = 4;
  static constexpr std::size_t kBigCoinEffect = 5;
  static constexpr std::size_t kEffects = 6;

  void show(std::size_t effect) const;
};

}  // namespace sitework::game

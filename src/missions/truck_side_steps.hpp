#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/math.hpp"

namespace sitework::physics {
class Rigidbody;
}

namespace sitework::game {

// On the trash truck: at each "Trash" point it drives into, the truck is put on the point's pose
// (child 1), held by its body alone, and empties the container: the flipper at 2 s, the press
// with the bags at 5 s (the bags follow the press from 6.5 s on), driving back at 8 s. Each point
// fires once; the truck stays ready for the next.
class TrashTruckManager : public MissionStep {
 public:
  static constexpr std::string_view kZoneTag = "Trash";
  // The child of a trash point that gives the truck's pose there.
  static constexpr std::size_t kPoseChild = 1;

  core::Ref<core::GameObject> TrashContainer;
  core::Ref<core::GameObject> Flipper_Anim;
  core::Ref<core::GameObject> Press_Anim;
  core::Ref<core::GameObject> Truck_Cam;
  core::Ref<core::GameObject> TrashBagParent;
  core::Ref<core::GameObject> Transform_Cube;

  static void bind(core::ClassBuilder<TrashTruckManager>& c);

  std::string_view fire_tag() const override { return kZoneTag; }
  bool on_vehicle() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Flipper_Anim_Func();
  void Press_Anim_Func();
  void Child_Form();
  void Kinematic_False();
};

// On a truck: at a "loading" point it is turned and placed onto its loading position (its height
// kept), with the controls away and the brake on, and 2 s later it rolls on by itself at 0.7 gas.
// The controls are left away for the step that takes the truck over.
class TruckLoading : public MissionStep {
 public:
  static constexpr std::string_view kZoneTag = "loading";

  core::Vec3 playertargetPos{0.0f};
  core::Vec3 playertargetRos{0.0f};
  core::Ref<physics::Rigidbody> rb;

  static void bind(core::ClassBuilder<TruckLoading>& c);

  std::string_view fire_tag() const override { return kZoneTag; }
  bool on_vehicle() const override { return true; }
  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Car_Move();
};

}  // namespace sitework::game

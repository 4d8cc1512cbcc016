#pragma once

#include <vector>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/routine.hpp"

namespace sitework::game {

class FreeLookCam1;
class FreeLookCam2;

// The excavator's bucket base (tagged "Base") in operation mode: touching the sand pile plays the
// dig animation and stops the rigs; at content index 5 a timed routine then puts the rigs back,
// fills the bucket, drops the load into the truck and, after the second load, ends the level.
class Excavator_Digger : public MissionStep {
 public:
  static constexpr std::string_view kSandTag = "sand";
  static constexpr std::string_view kBaseTag = "Base";

  core::Ref<core::GameObject> Bucket_Snow;
  core::Ref<core::GameObject> Dust_particle;
  core::Ref<core::GameObject> Excavator_Animator;
  core::Ref<core::GameObject> Sand;
  std::vector<core::Ref<core::GameObject>> Truck_Snow;
  core::Ref<core::GameObject> FillAgain_Text;
  int counter = 0;

  static void bind(core::ClassBuilder<Excavator_Digger>& c);

  std::string_view fire_tag() const override { return kSandTag; }
  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  // For an animation event of the content.
  void Success_Condition();
  void Success();

  core::Routine SnowThings();

 private:
  // The rigs on the operation-mode object that carries them (element 2 of the level setup's list).
  core::GameObject* rig_holder() const;
  FreeLookCam1* arm_rig() const;
  FreeLookCam2* boom_rig() const;
  // The rigs' angles at the start of operation, and again before each load.
  void start_angles(float boom_yaw, float arm_yaw) const;
  void operation_objects(bool on) const;
  void dig_colliders(bool on) const;
};

}  // namespace sitework::game

#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The trailer hook-up that ends level 2: the small truck gives way to the animated truck of the
// cut-scene, its wheels stop after 3 s, the attach button comes up after 5 s, and pressing it
// hooks the trailer up and ends the level 3 s later. Driving never comes back.
class Level2Cinematics_Success : public MissionStep {
 public:
  core::Ref<core::GameObject> Small_Truck;
  core::Ref<core::GameObject> Truck_Anim;
  core::Ref<core::GameObject> DrivingCamera;
  core::Ref<core::GameObject> DrivingControls;
  core::Ref<core::GameObject> Tire1;
  core::Ref<core::GameObject> Tire2;
  core::Ref<core::GameObject> Attach_Trailer_Button;
  core::Ref<core::GameObject> Trailer_Model;
  core::Ref<core::GameObject> Box_Connector;

  static void bind(core::ClassBuilder<Level2Cinematics_Success>& c);

  bool cancels_on_disable() const override { return true; }
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Particles();
  void Attach_Button();
  void Attach_Button_Function();
  void Success();

 private:
  void stop_tyre(const core::Ref<core::GameObject>& tyre, std::string_view field) const;
};

// A cut-scene on the way in level 3: the cut-scene camera takes over for 8 s with the truck held,
// then driving comes back with the truck placed further on.
class Level3Cinematics : public MissionStep {
 public:
  core::Ref<core::GameObject> DrivingControls;
  core::Ref<core::GameObject> DrivingCamera;
  core::Ref<core::GameObject> Cut_Scene_Camera;
  core::Ref<core::GameObject> Truck;
  core::Ref<core::GameObject> Truck_Transform;

  static void bind(core::ClassBuilder<Level3Cinematics>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void CutScene_Cam_Anim();
  void CutScene_False();
};

}  // namespace sitework::game

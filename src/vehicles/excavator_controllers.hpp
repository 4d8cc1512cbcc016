#pragma once

#include <vector>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The excavator's button levels: one on-screen button at a time leads the player through a pass of
// hand down, bucket close, hand up, swing left, bucket open and swing right, each press playing one
// animation and, 2 s later, showing the next button, until the load is in the truck once (content
// index 5) or twice (index 6).
class ExcavatorControllers : public MissionStep {
 public:
  core::Ref<core::GameObject> Bucket;
  core::Ref<core::GameObject> Excavator_Hand;
  core::Ref<core::GameObject> Full_Arm_Excavator;
  core::Ref<core::GameObject> Excavator_Hand_Button_Down;
  core::Ref<core::GameObject> Bucket_Close;
  core::Ref<core::GameObject> Excavator_Hand_Button_UP;
  core::Ref<core::GameObject> Full_Arm_Excavator_Left;
  core::Ref<core::GameObject> Bucket_Open;
  core::Ref<core::GameObject> Full_Arm_Excavator_Right;
  core::Ref<core::GameObject> Bucket_Snow;
  core::Ref<core::GameObject> Snow_Particles;
  core::Ref<core::GameObject> Truck_Snow;
  std::vector<core::Ref<core::GameObject>> MudPosition;
  int counter = 0;

  static void bind(core::ClassBuilder<ExcavatorControllers>& c);

  void check_content() const override;
  void on_start() override;

  // The buttons.
  void Excavator_Hand_Down_Function();
  void Bucket_Close_Function();
  void Excavator_Hand_Up_Function();
  void Full_Arm_Excavator_Left_Function();
  void Bucket_Open_Function();
  void Full_Arm_Excavator_Right_Function();

  // Delayed-call targets.
  void Close_Bucket_Button();
  void Hand_UP_Button();
  void Left_Button();
  void Bucket_Open_Button();
  void Right_Button();
  void Success();

  // An object of the chain by its field and its field's name.
  struct Named {
    core::Ref<core::GameObject> ExcavatorControllers::*slot;
    const char* name;
  };
  // One press of the chain: the state played on an object, the button hidden, the object shown
  // with it (if any) and the call that shows the next button.
  struct Press {
    Named animated;
    const char* state;
    Named button;
    Named shown;
    const char* next;
  };

 private:
  core::GameObject* object(const Named& named) const { return need(this->*named.slot, named.name); }
  void press(const Press& step);
  void reveal(const Named& button) const { set_active(object(button), true); }
};

}  // namespace sitework::game

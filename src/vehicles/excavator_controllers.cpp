/*
 * Runs the excavator's button chain as presses and delayed calls. A button's handler hands its
 * constant Press to press(), which plays the state, hides the button and schedules a call by name;
 * that call shows the next button, whose press goes on from there. The last press has no such
 * call: its handler counts the load and picks what follows by level. The count in counter tells
 * the passes apart.
 */
#include "vehicles/excavator_controllers.hpp"

#include "flow/game_dialogs.hpp"
#include "flow/global_scripts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {

namespace {

using EC = ExcavatorControllers;
using Named = EC::Named;

// The levels of the chain: one pass at the first, two at the second.
constexpr int kOnePassLevel = 5;
constexpr int kTwoPassLevel = 6;
// Every button shows 2 s after the press before it; the level ends 4 s after the last load.
constexpr float kNextButtonDelay = 2.0f;
constexpr float kSuccessDelay = 4.0f;

constexpr Named kBucket{&EC::Bucket, "Bucket"};
constexpr Named kHand{&EC::Excavator_Hand, "Excavator_Hand"};
constexpr Named kArm{&EC::Full_Arm_Excavator, "Full_Arm_Excavator"};
constexpr Named kHandDown{&EC::Excavator_Hand_Button_Down, "Excavator_Hand_Button_Down"};
constexpr Named kBucketClose{&EC::Bucket_Close, "Bucket_Close"};
constexpr Named kHandUp{&EC::Excavator_Hand_Button_UP, "Excavator_Hand_Button_UP"};
constexpr Named kLeft{&EC::Full_Arm_Excavator_Left, "Full_Arm_Excavator_Left"};
constexpr Named kBucketOpen{&EC::Bucket_Open, "Bucket_Open"};
constexpr Named kRight{&EC::Full_Arm_Excavator_Right, "Full_Arm_Excavator_Right"};
constexpr Named kBucketSnow{&EC::Bucket_Snow, "Bucket_Snow"};
constexpr Named kSnowParticles{&EC::Snow_Particles, "Snow_Particles"};
constexpr Named kTruckSnow{&EC::Truck_Snow, "Truck_Snow"};
// An empty slot marks a press that shows nothing extra; press() tests it before the lookup, since
// object() would follow a null member pointer.
constexpr Named kNone{nullptr, nullptr};

constexpr EC::Press kHandDownPress{kHand, "handdown", kHandDown, kBucketSnow, "Close_Bucket_Button"};
constexpr EC::Press kBucketClosePress{kBucket, "BucketAnimationclose", kBucketClose, kNone, "Hand_UP_Button"};
constexpr EC::Press kHandUpPress{kHand, "handup", kHandUp, kNone, "Left_Button"};
constexpr EC::Press kLeftPress{kArm, "Excavator_Arm_Left", kLeft, kNone, "Bucket_Open_Button"};
// The particles go on with this press and off in Right_Button 2 s later, so they show for about
// that long.
constexpr EC::Press kBucketOpenPress{kBucket, "BucketAnimationopen", kBucketOpen, kSnowParticles,
                                     "Right_Button"};
constexpr EC::Press kRightPress{kArm, "Excavator_Arm_Right", kRight, kNone, nullptr};

}  // namespace

void EC::bind(core::ClassBuilder<EC>& c) {
  // Fields are registered from the same pairs the lookups use, so slot and name are written in one
  // place; kNone stays out, having neither.
  for (const Named n : {kBucket, kHand, kArm, kHandDown, kBucketClose, kHandUp, kLeft, kBucketOpen, kRight,
                        kBucketSnow, kSnowParticles, kTruckSnow})
    c.field(n.name, n.slot);
  c.field("MudPosition", &EC::MudPosition).field("counter", &EC::counter);
  c.method("Excavator_Hand_Down_Function", &EC::Excavator_Hand_Down_Function)
      .method("Bucket_Close_Function", &EC::Bucket_Close_Function)
      .method("Excavator_Hand_Up_Function", &EC::Excavator_Hand_Up_Function)
      .method("Full_Arm_Excavator_Left_Function", &EC::Full_Arm_Excavator_Left_Function)
      .method("Bucket_Open_Function", &EC::Bucket_Open_Function)
      .method("Full_Arm_Excavator_Right_Function", &EC::Full_Arm_Excavator_Right_Function)
      .method("Close_Bucket_Button", &EC::Close_Bucket_Button)
      .method("Hand_UP_Button", &EC::Hand_UP_Button)
      .method("Left_Button", &EC::Left_Button)
      .method("Bucket_Open_Button", &EC::Bucket_Open_Button)
      .method("Right_Button", &EC::Right_Button)
      .method("Success", &EC::Success);
}

void EC::check_content() const {
  for (const Named n : {kBucket, kHand, kArm})
    part_of<anim::Animator>(object(n), n.name, "animation state machine");
  for (const Named n : {kHandDown, kBucketClose, kHandUp, kLeft, kBucketOpen, kRight, kBucketSnow,
                        kSnowParticles, kTruckSnow})
    object(n);
  // Element 0 is not read here: counter + 1 picks element 1 for the first load and element 2 for
  // the second.
  if (GlobalScripts::CurrLevelIndex == kTwoPassLevel) {
    element_of(MudPosition, 1, "MudPosition");
    element_of(MudPosition, 2, "MudPosition");
  }
  dialogs();
}

void EC::on_start() { reveal(kHandDown); }

void EC::press(const Press& step) {
  play_state(object(step.animated), step.animated.name, step.state);
  set_active(object(step.button), false);
  if (step.shown.slot) set_active(object(step.shown), true);
  // Each non-null name is one that bind registers; keep the two in step when renaming.
  if (step.next) invoke(step.next, kNextButtonDelay);
}

void EC::Excavator_Hand_Down_Function() { press(kHandDownPress); }
void EC::Bucket_Close_Function() { press(kBucketClosePress); }
void EC::Excavator_Hand_Up_Function() { press(kHandUpPress); }
void EC::Full_Arm_Excavator_Left_Function() { press(kLeftPress); }
void EC::Bucket_Open_Function() { press(kBucketOpenPress); }

void EC::Full_Arm_Excavator_Right_Function() {
  press(kRightPress);
  // Holds the count before this load: 0 on the first press, 1 on the second. At index 6 the first
  // press makes counter 1 and shows the hand-down button at once, with no 2 s wait; the second
  // makes it 2, schedules the end and leaves that button hidden.
  const int loads_before = counter++;
  if (GlobalScripts::CurrLevelIndex == kTwoPassLevel) {
    // The second load ends the level; after the first, the chain starts its second pass.
    if (loads_before == 1) invoke("Success", kSuccessDelay);
    set_active(object(kHandDown), loads_before != 1);
  } else if (GlobalScripts::CurrLevelIndex == kOnePassLevel && loads_before == 0) {
    // "Right_Button" has scheduled the end already; this second call only repeats the result.
    invoke("Success", kSuccessDelay);
  }
}

void EC::Close_Bucket_Button() { reveal(kBucketClose); }
void EC::Hand_UP_Button() { reveal(kHandUp); }
void EC::Left_Button() { reveal(kLeft); }
void EC::Bucket_Open_Button() { reveal(kBucketOpen); }

void EC::Right_Button() {
  reveal(kRight);
  set_active(object(kBucketSnow), false);
  set_active(object(kSnowParticles), false);
  core::GameObject* load = object(kTruckSnow);
  set_active(load, true);
  // Runs before the right swing is pressed, so counter still excludes the load just dropped: 0
  // puts it at element 1, 1 at element 2. Any other count leaves the truck load where it is.
  if (GlobalScripts::CurrLevelIndex == kTwoPassLevel && load && (counter == 0 || counter == 1)) {
    // The load of the first pass lies at the first pose, the second pass's at the second.
    if (core::GameObject* pose =
            element_of(MudPosition, static_cast<std::size_t>(counter) + 1, "MudPosition")) {
      load->transform().set_position(pose->transform().position());
      load->transform().set_local_scale(pose->transform().local_scale());
    }
  }
  // The one-pass level is timed from the showing of the last button, not from its press, so the
  // result comes even if the player never swings back.
  if (GlobalScripts::CurrLevelIndex == kOnePassLevel) invoke("Success", kSuccessDelay);
}

void EC::Success() {
  success_end();
  core::log_info("Mission Success");
}

}  // namespace sitework::game

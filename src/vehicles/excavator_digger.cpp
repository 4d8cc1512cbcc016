/*
 * Counts digs and, at content index 5, plays out each load on a timer. Touching the pile starts a
 * dig: the touched object is kept in Sand, the animation plays, both dig colliders and the
 * operation objects go off and counter rises. SnowThings then works from Sand and counter, and
 * turns colliders and objects on again at its end, which is what allows the next dig. At other
 * levels the routine is not started, and Success_Condition tests the count instead.
 */
#include "vehicles/excavator_digger.hpp"

#include "flow/global_scripts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/routines.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/collider.hpp"
#include "vehicles/excavator_rigs.hpp"

namespace sitework::game {

namespace {

// The level whose dig runs the timed loading; at the others the content's animation events do.
constexpr int kLoadingLevel = 5;
// The level whose excavator starts turned a little toward its pile.
constexpr int kTurnedStartLevel = 32;
constexpr float kStartYaw = 90.0f;
constexpr float kTurnedBoomYaw = 65.0f;
constexpr float kTurnedArmYaw = 67.0f;
constexpr std::size_t kRigHolder = 2;
constexpr int kLoadsToFinish = 2;

// How the pile looks after each load.
constexpr core::Vec3 kPileAfterFirst{0.8f, 1.2f, 1.1f};
constexpr core::Vec3 kPileAfterSecond{0.5f, 1.0f, 0.8f};

}  // namespace

void Excavator_Digger::bind(core::ClassBuilder<Excavator_Digger>& c) {
  c.field("Bucket_Snow", &Excavator_Digger::Bucket_Snow)
      .field("Dust_particle", &Excavator_Digger::Dust_particle)
      .field("Excavator_Animator", &Excavator_Digger::Excavator_Animator)
      .field("Sand", &Excavator_Digger::Sand)
      .field("Truck_Snow", &Excavator_Digger::Truck_Snow)
      .field("FillAgain_Text", &Excavator_Digger::FillAgain_Text)
      .field("counter", &Excavator_Digger::counter);
  c.method("Success_Condition", &Excavator_Digger::Success_Condition)
      .method("Success", &Excavator_Digger::Success);
}

void Excavator_Digger::check_content() const {
  if (const FreeLookCam1* arm = arm_rig()) arm->check_content();
  if (const FreeLookCam2* boom = boom_rig()) boom->check_content();
  if (ConstructionManager* manager = construction()) {
    for (std::size_t i = 0; i < manager->ExcavatorObjs.size(); ++i)
      element_of(manager->ExcavatorObjs, i, "ExcavatorObjs");
  }
  part_of<anim::Animator>(need(Excavator_Animator, "Excavator_Animator"), "Excavator_Animator",
                          "animation state machine");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  // The fields below are read only by SnowThings, which is started at this level alone, so other
  // levels need not fill them.
  if (GlobalScripts::CurrLevelIndex != kLoadingLevel) return;
  need(Bucket_Snow, "Bucket_Snow");
  need(Dust_particle, "Dust_particle");
  need(FillAgain_Text, "FillAgain_Text");
  part_of<anim::Animator>(element_of(Truck_Snow, 0, "Truck_Snow"), "Truck_Snow", "animation state machine");
  element_of(Truck_Snow, 1, "Truck_Snow");
  dialogs();
}

core::GameObject* Excavator_Digger::rig_holder() const {
  ConstructionManager* manager = construction();
  return manager ? element_of(manager->ExcavatorObjs, kRigHolder, "ExcavatorObjs") : nullptr;
}

FreeLookCam1* Excavator_Digger::arm_rig() const {
  return part_of<FreeLookCam1>(rig_holder(), "ExcavatorObjs", "FreeLookCam1 rig");
}

FreeLookCam2* Excavator_Digger::boom_rig() const {
  return part_of<FreeLookCam2>(rig_holder(), "ExcavatorObjs", "FreeLookCam2 rig");
}

// Both rigs or neither: with one missing, the other keeps its angles too, so boom and arm are not
// set apart.
void Excavator_Digger::start_angles(float boom_yaw, float arm_yaw) const {
  FreeLookCam2* boom = boom_rig();
  FreeLookCam1* arm = arm_rig();
  if (!boom || !arm) return;
  boom->m_LookAngle = boom_yaw;
  arm->m_TiltAngle = kRigStartTilt;
  arm->m_LookAngle = arm_yaw;
  arm->TiltAngle1 = kRigStartTilt;
}

void Excavator_Digger::on_start() {
  const bool turned = GlobalScripts::CurrLevelIndex == kTurnedStartLevel;
  start_angles(turned ? kTurnedBoomYaw : kStartYaw, turned ? kTurnedArmYaw : kStartYaw);
}

void Excavator_Digger::operation_objects(bool on) const {
  ConstructionManager* manager = construction();
  if (!manager) return;
  for (std::size_t i = 0; i < manager->ExcavatorObjs.size(); ++i)
    set_active(element_of(manager->ExcavatorObjs, i, "ExcavatorObjs"), on);
}

// Off while a load is dug, so that the pile cannot be dug again meanwhile.
void Excavator_Digger::dig_colliders(bool on) const {
  if (auto* pile = part_of<physics::CapsuleCollider>(need(Sand, "Sand"), "Sand", "capsule collider"))
    pile->set_enabled(on);
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(on);
}

void Excavator_Digger::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other) || !game_object().compare_tag(kBaseTag)) return;
  // Set before dig_colliders, which finds the pile's capsule through this field; SnowThings reads
  // it again after its first wait.
  Sand = &other.game_object();
  core::GameObject* animated = need(Excavator_Animator, "Excavator_Animator");
  if (auto* dig = part_of<anim::Animator>(animated, "Excavator_Animator", "animation state machine")) {
    dig->set_enabled(true);
    dig->play("Play", 0.0f);
  }
  dig_colliders(false);
  ++counter;
  // The rig holder is element 2 of this list, so the object carrying the rigs goes off with the
  // rest.
  operation_objects(false);
  if (GlobalScripts::CurrLevelIndex == kLoadingLevel) start_routine(SnowThings());
}

core::Routine Excavator_Digger::SnowThings() {
  // Taken once, before the waits, so the whole run belongs to one load. The waits add up to 12 s:
  // the bucket load shows at 3 s, dust at 8, the truck load at 9, bucket and dust go at 10, and
  // digging opens again at 12. A third load would match neither flag and change neither pile nor
  // truck.
  const bool first = counter == 1;
  const bool second = counter == kLoadsToFinish;
  co_await core::wait_seconds(3.0f);

  // The operation objects were switched off by the dig, so the rigs are set to 90 before they are
  // switched on again. The turned start plays no part, as the routine runs at index 5, not 32.
  start_angles(kStartYaw, kStartYaw);
  // Only the pile's first child shrinks; the touched object keeps its scale.
  if (core::GameObject* pile = child_of(need(Sand, "Sand"), 0, "Sand")) {
    if (first) pile->transform().set_local_scale(kPileAfterFirst);
    if (second) pile->transform().set_local_scale(kPileAfterSecond);
  }
  set_active(need(Bucket_Snow, "Bucket_Snow"), true);
  co_await core::wait_seconds(5.0f);

  set_active(need(Dust_particle, "Dust_particle"), true);
  co_await core::wait_seconds(1.0f);

  core::GameObject* truck_load = element_of(Truck_Snow, 0, "Truck_Snow");
  if (first) {
    set_active(element_of(Truck_Snow, 1, "Truck_Snow"), true);
    set_active(truck_load, true);
    play_state(truck_load, "Truck_Snow", "Sand_Truck");
  } else if (second) {
    play_state(truck_load, "Truck_Snow", "SandTruckNExt");
  }
  co_await core::wait_seconds(1.0f);

  set_active(need(Bucket_Snow, "Bucket_Snow"), false);
  set_active(need(Dust_particle, "Dust_particle"), false);
  if (first) set_active(need(FillAgain_Text, "FillAgain_Text"), true);
  co_await core::wait_seconds(2.0f);

  set_active(need(FillAgain_Text, "FillAgain_Text"), false);
  animation_start(need(Excavator_Animator, "Excavator_Animator"), "Excavator_Animator", false);
  // Colliders and rigs come back only after the last wait; sooner, the bucket could start another
  // dig while this load is still running.
  dig_colliders(true);
  operation_objects(true);
  if (second) Success();
}

void Excavator_Digger::Success_Condition() {
  // An exact match: nothing happens after one load, nor once a third has raised counter to 3.
  if (counter == kLoadsToFinish) Success();
}

void Excavator_Digger::Success() { success_end(); }

}  // namespace sitework::game

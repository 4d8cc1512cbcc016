/*
 * Runs two truck steps that start when the truck enters a tagged trigger, each pairing an
 * immediate set-up with work timed through invoke. TrashTruckManager poses and holds the truck,
 * then runs flipper, press, bag attachment and release as separate timed methods. TruckLoading
 * places the truck, brakes it and lets Car_Move drive it on. Both switch the trigger point off
 * once hit, and check_content makes the look-ups they depend on ahead of time.
 */
#include "missions/truck_side_steps.hpp"

#include "platform/anim/animator.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/rigidbody_constraints.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::game {

// --- TrashTruckManager.

void TrashTruckManager::bind(core::ClassBuilder<TrashTruckManager>& c) {
  using T = TrashTruckManager;
  c.field("TrashContainer", &T::TrashContainer)
      .field("Flipper_Anim", &T::Flipper_Anim)
      .field("Press_Anim", &T::Press_Anim)
      .field("Truck_Cam", &T::Truck_Cam)
      .field("TrashBagParent", &T::TrashBagParent)
      .field("Transform_Cube", &T::Transform_Cube);
  // The invoke calls name the timed steps by these same strings, so a renamed method has to change
  // in both places.
  c.method("Flipper_Anim_Func", &T::Flipper_Anim_Func)
      .method("Press_Anim_Func", &T::Press_Anim_Func)
      .method("Child_Form", &T::Child_Form)
      .method("Kinematic_False", &T::Kinematic_False);
}

// The trash points are looked over with the level they belong to.
void TrashTruckManager::check_content() const {
  // The results are dropped here, since the later steps look the parts up again. Transform_Cube is
  // left out because it is taken from a trash point only when one is hit.
  part_of<physics::Rigidbody>(&game_object(), "Rigidbody", "rigid body");
  need(TrashContainer, "TrashContainer");
  part_of<anim::Animator>(need(Flipper_Anim, "Flipper_Anim"), "Flipper_Anim", "animation state machine");
  part_of<anim::Animator>(need(Press_Anim, "Press_Anim"), "Press_Anim", "animation state machine");
  need(Truck_Cam, "Truck_Cam");
  need(TrashBagParent, "TrashBagParent");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

void TrashTruckManager::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject& point = other.game_object();
  // Overwritten at each point, so the pose comes from the point just hit. It is read before the
  // point is switched off below.
  Transform_Cube = child_of(&point, kPoseChild, "Transform_Cube");
  snap(&game_object(), Transform_Cube.get());
  point.set_active(false);
  set_active(need(TrashContainer, "TrashContainer"), true);
  // Held by its body only: its controller and sounds stay as they are.
  if (auto* body = part_of<physics::Rigidbody>(&game_object(), "Rigidbody", "rigid body"))
    body->set_is_kinematic(true);
  camera_hand_over(need(Truck_Cam, "Truck_Cam"));
  controls_hand_over();
  // All three delays count from this moment, so changing one does not shift the others.
  invoke("Flipper_Anim_Func", 2.0f);
  invoke("Press_Anim_Func", 5.0f);
  invoke("Kinematic_False", 8.0f);
}

void TrashTruckManager::Flipper_Anim_Func() {
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), false);
  animation_start(need(Flipper_Anim, "Flipper_Anim"), "Flipper_Anim");
}

void TrashTruckManager::Press_Anim_Func() {
  set_active(need(TrashBagParent, "TrashBagParent"), true);
  animation_start(need(Press_Anim, "Press_Anim"), "Press_Anim");
  // Counted from the press start: 5 + 1.5 = 6.5 s after the trigger, which leaves 1.5 s before
  // Kinematic_False hides the bags at 8 s.
  invoke("Child_Form", 1.5f);
}

// From here on the bags move with the press, at this trash point and every later one.
void TrashTruckManager::Child_Form() {
  attach(need(TrashBagParent, "TrashBagParent"), need(Press_Anim, "Press_Anim"), "Press_Anim");
}

void TrashTruckManager::Kinematic_False() {
  if (auto* body = part_of<physics::Rigidbody>(&game_object(), "Rigidbody", "rigid body"))
    body->set_is_kinematic(false);
  camera_hand_over(need(Truck_Cam, "Truck_Cam"), false);
  controls_hand_over(false);
  set_active(need(TrashContainer, "TrashContainer"), false);
  // The bags and the container go dark here so that the next trash point can show them again, each
  // at its own moment.
  set_active(need(TrashBagParent, "TrashBagParent"), false);
}

// --- TruckLoading.

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kRollOnGas = 0.7f;

}  // namespace

void TruckLoading::bind(core::ClassBuilder<TruckLoading>& c) {
  c.field("playertargetPos", &TruckLoading::playertargetPos)
      .field("playertargetRos", &TruckLoading::playertargetRos)
      .field("rb", &TruckLoading::rb);
  c.method("Car_Move", &TruckLoading::Car_Move);
}

void TruckLoading::check_content() const {
  part_of<physics::Rigidbody>(&game_object(), "rb", "rigid body");
  part_of<vehicle::VehicleController>(&game_object(), "VehicleController", "vehicle controller");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

// Replaces whatever rb held with the body on this same object.
void TruckLoading::on_start() { rb = get_component<physics::Rigidbody>(); }

void TruckLoading::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  other.game_object().set_active(false);
  physics::Rigidbody* body = rb.get();
  if (body) {
    // Height and rotation stay free, so the turn below is not blocked by these constraints.
    body->set_constraints(physics::constraints::kFreezePositionX | physics::constraints::kFreezePositionZ);
  } else {
    report("rb", "has no rigid body");
  }
  // The turn is spread over 0.5 s while the position jumps at once. With a target of (4, 9, -2)
  // and a truck at height 1.2, it lands on (4, 1.2, -2).
  core::Transform& t = transform();
  tween::local_rotate(t, playertargetRos, kTurnSeconds);
  // Only x and z: the truck keeps the height it has on the ground.
  t.set_local_position({playertargetPos.x, t.local_position().y, playertargetPos.z});
  controls_hand_over();
  if (auto* controller =
          part_of<vehicle::VehicleController>(&game_object(), "VehicleController", "vehicle controller"))
    controller->set_brake_input(1.0f);
  invoke("Car_Move", 2.0f);
}

void TruckLoading::Car_Move() {
  // Freed before the vehicle test, so the body does not stay frozen when no player vehicle is
  // active.
  if (physics::Rigidbody* body = rb.get()) body->set_constraints(physics::constraints::kNone);
  vehicle::VehicleController* active = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (!active) return;
  active->set_handbrake_input(0.0f);
  active->set_brake_input(0.0f);
  active->set_steer_input(0.0f);
  active->set_gas_input(kRollOnGas);
}

}  // namespace sitework::game

/*
 * Handles two zones that take a truck from the player. The first parks it, plays the tipping and
 * gives it back with a new maximum speed and the next zone switched on. The second puts the big
 * truck in its place, shows it through another camera and ends the level. The first works as a
 * chain in which one method schedules the next, while the second makes a single delayed call.
 */
#include "missions/delivery_steps.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"

namespace sitework::game {

namespace {

// The follow camera pulls back to show the tipper at work.
constexpr float kTippingCameraDistance = 15.0f;
// Applied when the truck is handed back, so it governs the drive after the tipping.
constexpr float kAfterTippingSpeed = 10.0f;
// Time from the trigger to Success in DeliveryParking, and so how long the camera switched on
// there has to play.
constexpr float kFlightSeconds = 7.0f;

}  // namespace

// --- ParkingPoint18Level2ndParking.

void ParkingPoint18Level2ndParking::bind(core::ClassBuilder<ParkingPoint18Level2ndParking>& c) {
  using P = ParkingPoint18Level2ndParking;
  c.field("Current_Vehicle", &P::Current_Vehicle)
      .field("Next_ParkPoint", &P::Next_ParkPoint)
      .field("Trigger_Component", &P::Trigger_Component)
      .field("Truck_Anim", &P::Truck_Anim)
      .field("Cube", &P::Cube);
  c.method("Truck_Button_Func", &P::Truck_Button_Func).method("kinematic_False", &P::kinematic_False);
}

void ParkingPoint18Level2ndParking::check_content() const {
  core::GameObject* truck = vehicle_of(need(Current_Vehicle, "Current_Vehicle")).object;
  part_of<vehicle::VehicleCameraSettings>(truck, "Current_Vehicle", "follow-camera settings");
  need(Next_ParkPoint, "Next_ParkPoint");
  need(Trigger_Component, "Trigger_Component");
  // Truck_Anim refers to an animator, not to a game object, so it is tested by hand and its audio
  // source is looked for on the object that carries it.
  if (!Truck_Anim) {
    report("Truck_Anim", "is not set");
  } else {
    part_of<audio::AudioSource>(&Truck_Anim->game_object(), "Truck_Anim", "audio source");
  }
  zone_child(0, "Cube");
  zone_child(1, "marker");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
}

void ParkingPoint18Level2ndParking::on_start() {
  set_active(need(Trigger_Component, "Trigger_Component"), true);
}

void ParkingPoint18Level2ndParking::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // Replaces whatever the content put in Cube with the zone's first child, which the truck is
  // snapped to below.
  Cube = zone_child(0, "Cube");
  const VehicleParts truck = vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  // Held, with its controller stopped, before the snap, so that neither physics nor the driver
  // moves it off the spot.
  freeze(truck, Freeze::Kinematic);
  controller_stop(truck);
  disarm();
  controls_hand_over();
  snap(truck.object, Cube.get());
  mute(truck);
  if (auto* camera =
          part_of<vehicle::VehicleCameraSettings>(truck.object, "Current_Vehicle", "follow-camera settings"))
    camera->camera_distance = kTippingCameraDistance;
  // The tipping starts at 1 s, and as that method waits 3 s more, the player has the truck back at
  // 4 s.
  invoke("Truck_Button_Func", 1.0f);
}

void ParkingPoint18Level2ndParking::Truck_Button_Func() {
  anim::Animator* tipper = Truck_Anim.get();
  if (!tipper) {
    report("Truck_Anim", "is not set");
  } else {
    sound(&tipper->game_object(), "Truck_Anim");
    tipper->set_enabled(true);
  }
  // Scheduled even when the animator is missing; otherwise the truck would stay frozen with the
  // controls gone.
  invoke("kinematic_False", 3.0f);
}

// Switching itself off last: nothing is pending any more for its cancel to drop.
void ParkingPoint18Level2ndParking::kinematic_False() {
  const VehicleParts truck = vehicle_of(need(Current_Vehicle, "Current_Vehicle"));
  mute(truck, false);
  unfreeze(truck, Freeze::Kinematic);
  controller_back(truck);
  maximum_speed(truck, kAfterTippingSpeed);
  controls_hand_over(false);
  set_active(need(Next_ParkPoint, "Next_ParkPoint"), true);
  self_off();
}

// --- DeliveryParking.

void DeliveryParking::check_content() const {
  part_of<physics::Rigidbody>(need(BigTruck, "BigTruck"), "BigTruck", "rigid body");
  need(BigTruck_Pos, "BigTruck_Pos");
  need(Camera_Anim, "Camera_Anim");
  // Text_Bar matters only to a step with the banner. The same flag guards it in the trigger and in
  // Success, so a step without the banner may leave the field empty.
  if (with_banner_) need(Text_Bar, "Text_Bar");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  dialogs();
}

void DeliveryParking::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject* truck = need(BigTruck, "BigTruck");
  snap(truck, need(BigTruck_Pos, "BigTruck_Pos"));
  if (auto* body = part_of<physics::Rigidbody>(truck, "BigTruck", "rigid body")) body->set_is_kinematic(true);
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  set_active(need(Camera_Anim, "Camera_Anim"), true);
  if (with_banner_) set_active(need(Text_Bar, "Text_Bar"), true);
  // Off before "Success" is scheduled; it runs on the inactive zone.
  self_off();
  // Switching the step off does not end this function, so the camera and the controls are still
  // taken here.
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), false);
  controls_hand_over();
  invoke("Success", kFlightSeconds);
}

// Clears the truck and the text bar from view before the level is ended, so that neither stays up
// behind the result.
void DeliveryParking::Success() {
  set_active(need(BigTruck, "BigTruck"), false);
  if (with_banner_) set_active(need(Text_Bar, "Text_Bar"), false);
  success_end();
}

}  // namespace sitework::game

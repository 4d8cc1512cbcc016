/*
 * Runs two cut-scenes that are set off by a trigger zone and carried on by delayed calls. In both,
 * on_trigger_enter takes driving away, switches the scene's objects over and schedules later
 * methods by the names given in bind. Level 2 stops halfway for the player: its last call is
 * scheduled when the attach button's method runs, and it ends the level. Level 3 runs through by
 * itself and hands driving back. Objects are looked up again in the method that uses them, so no
 * pointer is kept between the calls.
 */
#include "missions/cinematics.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game {

void Level2Cinematics_Success::bind(core::ClassBuilder<Level2Cinematics_Success>& c) {
  using L = Level2Cinematics_Success;
  c.field("Small_Truck", &L::Small_Truck)
      .field("Truck_Anim", &L::Truck_Anim)
      .field("DrivingCamera", &L::DrivingCamera)
      .field("DrivingControls", &L::DrivingControls)
      .field("Tire1", &L::Tire1)
      .field("Tire2", &L::Tire2)
      .field("Attach_Trailer_Button", &L::Attach_Trailer_Button)
      .field("Trailer_Model", &L::Trailer_Model)
      .field("Box_Connector", &L::Box_Connector);
  // The delayed calls use these strings: Particles, Attach_Button and Success are passed to invoke
  // below, so a method renamed here must be renamed there too.
  c.method("Particles", &L::Particles)
      .method("Attach_Button", &L::Attach_Button)
      .method("Attach_Button_Function", &L::Attach_Button_Function)
      .method("Success", &L::Success);
}

// Asks for the objects and parts that the later steps use and drops the results, so that a gap in
// the content comes up at the check and not halfway through the cut-scene.
void Level2Cinematics_Success::check_content() const {
  need(Small_Truck, "Small_Truck");
  part_of<audio::AudioSource>(need(Truck_Anim, "Truck_Anim"), "Truck_Anim", "audio source");
  need(DrivingCamera, "DrivingCamera");
  need(DrivingControls, "DrivingControls");
  part_of<tirerotate>(need(Tire1, "Tire1"), "Tire1", "tirerotate");
  part_of<tirerotate>(need(Tire2, "Tire2"), "Tire2", "tirerotate");
  need(Attach_Trailer_Button, "Attach_Trailer_Button");
  core::GameObject* trailer = need(Trailer_Model, "Trailer_Model");
  part_of<audio::AudioSource>(trailer, "Trailer_Model", "audio source");
  part_of<anim::Animator>(trailer, "Trailer_Model", "animation state machine");
  need(Box_Connector, "Box_Connector");
  dialogs();
}

void Level2Cinematics_Success::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(Small_Truck, "Small_Truck"), false);
  set_active(need(Truck_Anim, "Truck_Anim"), true);
  set_active(need(DrivingCamera, "DrivingCamera"), false);
  set_active(need(DrivingControls, "DrivingControls"), false);
  // Off before the timeline is scheduled, so the cancel that comes with it drops nothing; both
  // calls then run on the inactive step.
  self_off();
  // Both delays count from this moment, so the button comes up 2 s after the wheels stop.
  invoke("Particles", 3.0f);
  invoke("Attach_Button", 5.0f);
}

// Disables the component that turns the wheel and leaves the wheel itself in view. A tyre without
// that component is passed over.
void Level2Cinematics_Success::stop_tyre(const core::Ref<core::GameObject>& tyre,
                                         std::string_view field) const {
  if (auto* spin = part_of<tirerotate>(need(tyre, field), field, "tirerotate")) spin->set_enabled(false);
}

// Silences the animated truck and stops its two wheels at the same moment. The audio source is
// disabled, not the object, so the truck stays in the scene.
void Level2Cinematics_Success::Particles() {
  if (auto* engine_sound =
          part_of<audio::AudioSource>(need(Truck_Anim, "Truck_Anim"), "Truck_Anim", "audio source"))
    engine_sound->set_enabled(false);
  stop_tyre(Tire1, "Tire1");
  stop_tyre(Tire2, "Tire2");
}

void Level2Cinematics_Success::Attach_Button() {
  set_active(need(Attach_Trailer_Button, "Attach_Trailer_Button"), true);
}

// Entered by its bound name and not through invoke. The end of the level is counted from here, so
// a player who waits delays it: pressed 2 s after the button appears, at 7 s, Success follows at
// 10 s.
void Level2Cinematics_Success::Attach_Button_Function() {
  core::GameObject* trailer = need(Trailer_Model, "Trailer_Model");
  sound(trailer, "Trailer_Model");
  // Hidden on the first press, since a second one would play the sound again and schedule Success
  // once more.
  set_active(need(Attach_Trailer_Button, "Attach_Trailer_Button"), false);
  banner();
  set_active(need(Box_Connector, "Box_Connector"), false);
  animation_start(trailer, "Trailer_Model");
  invoke("Success", 3.0f);
}

void Level2Cinematics_Success::Success() { success_end(); }

void Level3Cinematics::bind(core::ClassBuilder<Level3Cinematics>& c) {
  c.field("DrivingControls", &Level3Cinematics::DrivingControls)
      .field("DrivingCamera", &Level3Cinematics::DrivingCamera)
      .field("Cut_Scene_Camera", &Level3Cinematics::Cut_Scene_Camera)
      .field("Truck", &Level3Cinematics::Truck)
      .field("Truck_Transform", &Level3Cinematics::Truck_Transform);
  c.method("CutScene_Cam_Anim", &Level3Cinematics::CutScene_Cam_Anim)
      .method("CutScene_False", &Level3Cinematics::CutScene_False);
}

void Level3Cinematics::check_content() const {
  need(DrivingControls, "DrivingControls");
  need(DrivingCamera, "DrivingCamera");
  part_of<anim::Animator>(need(Cut_Scene_Camera, "Cut_Scene_Camera"), "Cut_Scene_Camera",
                          "animation state machine");
  part_of<physics::Rigidbody>(need(Truck, "Truck"), "Truck", "rigid body");
  need(Truck_Transform, "Truck_Transform");
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
}

void Level3Cinematics::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(DrivingCamera, "DrivingCamera"), false);
  set_active(need(DrivingControls, "DrivingControls"), false);
  set_active(need(Cut_Scene_Camera, "Cut_Scene_Camera"), true);
  // Only the collider: the zone shows no marker of its own.
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  // Held by its body alone; its controller and sounds stay as they are.
  if (auto* body = part_of<physics::Rigidbody>(need(Truck, "Truck"), "Truck", "rigid body"))
    body->set_is_kinematic(true);
  // Both delays count from the trigger: the animation starts at 1 s and the view goes back at 8 s,
  // which leaves 7 s for the animation.
  invoke("CutScene_Cam_Anim", 1.0f);
  invoke("CutScene_False", 8.0f);
}

void Level3Cinematics::CutScene_Cam_Anim() {
  animation_start(need(Cut_Scene_Camera, "Cut_Scene_Camera"), "Cut_Scene_Camera");
}

// Undoes what the trigger changed, except for the box collider: that stays disabled, so driving
// through the zone again does not start the cut-scene a second time.
void Level3Cinematics::CutScene_False() {
  set_active(need(DrivingCamera, "DrivingCamera"), true);
  set_active(need(DrivingControls, "DrivingControls"), true);
  set_active(need(Cut_Scene_Camera, "Cut_Scene_Camera"), false);
  core::GameObject* truck = need(Truck, "Truck");
  if (auto* body = part_of<physics::Rigidbody>(truck, "Truck", "rigid body")) body->set_is_kinematic(false);
  // The drive goes on from the place Truck_Transform marks, not from where the truck was held.
  snap(truck, need(Truck_Transform, "Truck_Transform"));
}

}  // namespace sitework::game

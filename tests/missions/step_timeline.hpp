#pragma once

#include <string>

#include "missions/mission_scene.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::game::testing {

// The mission scene with what the working-point, roller and truck steps read: arms and bodies
// with their animation states, sounds, and readings of the shared camera, controls and dialogs.
class StepTimeline : public MissionScene {
 protected:
  StepTimeline() { dir_.write("assets/steps.json", kAnimators); }

  bool controls() { return active(*setup().DrivingControls); }
  bool camera() { return active(*setup().DrivingCamera); }
  bool success_panel() { return active(*dialogs().successPanel); }
  bool banner() { return active(*dialogs().Complete_Text); }
  static bool animating(core::GameObject& o) { return o.get_component<anim::Animator>()->enabled(); }
  static std::string state_of(core::GameObject& o) {
    return o.get_component<anim::Animator>()->current_state();
  }
  static float direction_of(core::GameObject& o) {
    return o.get_component<anim::Animator>()->get_float("Direction");
  }
  static bool playing(core::GameObject& o) { return o.get_component<audio::AudioSource>()->is_playing(); }
  static vehicle::VehicleController& controller(core::GameObject& v) {
    return *v.get_component<vehicle::VehicleController>();
  }
  static bool may_drive(core::GameObject& v) {
    return controller(v).enabled() && controller(v).can_control();
  }

  // An object with a state machine over one of the controllers below: "arm" (the loader arm and
  // front states), "body" (one state the content's default plays).
  core::GameObject& animated(std::string name, const char* controller, bool enabled, bool active = true) {
    core::GameObject& o = thing(std::move(name));
    o.add_component<anim::Animator>([&](anim::Animator& a) {
      a.set_controller(asset<anim::AnimatorController>(std::string("assets/steps.json#") + controller));
      a.set_enabled(enabled);
    });
    o.set_active(active);
    return o;
  }
  // A rock of half a metre that shows its mesh (what a convex collider added at run time takes).
  core::GameObject& rock(std::string name, core::Vec3 at) {
    core::GameObject& r = thing(std::move(name), at);
    r.add_component<render::MeshFilter>(
        [&](render::MeshFilter& f) { f.set_shared_mesh(asset<render::Mesh>("assets/steps.json#rock")); });
    return r;
  }
  core::GameObject& sounding(core::GameObject& o) {
    o.add_component<audio::AudioSource>(
        [&](audio::AudioSource& s) { s.set_clip(asset<audio::AudioClip>("assets/test.json#long")); });
    return o;
  }

 private:
  static constexpr const char* kAnimators = R"({"assets": [
    {"id": "arm", "class": "AnimatorController", "fields": {
      "parameters": [{"name": "Direction", "type": "Float", "default_value": 1}],
      "default_state": "Loader_Arm",
      "states": [{"name": "Loader_Arm", "length": 2, "speed_parameter": "Direction"},
                 {"name": "Wheel_Loader_Front", "length": 2, "speed_parameter": "Direction"}]}},
    {"id": "body", "class": "AnimatorController", "fields": {
      "parameters": [{"name": "Direction", "type": "Float", "default_value": 1}],
      "default_state": "Run",
      "states": [{"name": "Run", "length": 3, "speed_parameter": "Direction"}]}},
    {"id": "rock", "class": "Mesh", "fields": {
      "vertices": [[-0.25, -0.25, -0.25], [0.25, -0.25, -0.25], [0.25, 0.25, -0.25], [-0.25, 0.25, -0.25],
                   [-0.25, -0.25, 0.25], [0.25, -0.25, 0.25], [0.25, 0.25, 0.25], [-0.25, 0.25, 0.25]],
      "sub_meshes": [{"triangles": [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                    3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5]}]}}]})";
};

}  // namespace sitework::game::testing

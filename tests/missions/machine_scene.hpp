#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "missions/mission_scene.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"

namespace sitework::game::testing {

// The mission scene with the machines the tipping, crane and placement steps work: animation
// state machines with the states those steps play (at the lengths their timelines wait for), a
// long sound, and on-screen buttons bound by name to a step's method, as level content binds them.
class MachineScene : public MissionScene {
 protected:
  MachineScene() {
    dir_.write("assets/machines.json", kMachines);
    dialogs().Objective_Panel = &thing("Objective_Panel");
  }

  core::GameObject& animated(std::string name, std::string_view controller, bool enabled = true,
                             core::Vec3 at = core::Vec3(0.0f)) {
    core::GameObject& o = thing(std::move(name), at);
    o.add_component<anim::Animator>([&](anim::Animator& a) {
      a.set_controller(asset<anim::AnimatorController>("assets/machines.json#" + std::string(controller)));
      a.set_enabled(enabled);
    });
    return o;
  }
  core::GameObject& sounding(core::GameObject& o) {
    o.add_component<audio::AudioSource>(
        [&](audio::AudioSource& s) { s.set_clip(asset<audio::AudioClip>("assets/test.json#long")); });
    return o;
  }
  // A hidden on-screen button whose press reaches `method` of the step of class `step_class` on
  // `target`.
  core::GameObject& button(std::string name, core::GameObject& target, std::string step_class,
                           std::string method, bool shown = false) {
    core::GameObject& b = thing(std::move(name));
    b.add_component<ui::Button>([&](ui::Button& button) {
      button.add_binding({&target, std::move(step_class), std::move(method), 0});
    });
    b.set_active(shown);
    return b;
  }
  // A person's tap on a shown button.
  void press(core::GameObject& shown_button) {
    ASSERT_TRUE(active(shown_button)) << shown_button.name() << " is not shown";
    shown_button.get_component<ui::Button>()->click();
  }

  static bool animating(core::GameObject& o) { return o.get_component<anim::Animator>()->enabled(); }
  static bool playing(core::GameObject& o) { return o.get_component<audio::AudioSource>()->is_playing(); }
  static bool in_state(core::GameObject& o, std::string_view state) {
    return o.get_component<anim::Animator>()->is_in_state(state);
  }

  bool success_panel() { return active(*dialogs().successPanel); }
  bool controls() { return active(*setup().DrivingControls); }
  bool camera() { return active(*setup().DrivingCamera); }

  // A timeline told in pieces, one per press: each piece starts now, and its first cue gives only
  // what the press changed (the first piece gives every probe).
  void watch(std::vector<Probe> probes) { watched_ = std::move(probes); }
  void follow(std::vector<Cue> cues) {
    entered_at_ = now();
    std::vector<Cue> full = cues;
    if (full.empty() || full.front().at > 0.0) full.insert(full.begin(), Cue{0.0, {}});
    std::map<std::string, bool> first = so_far_;
    for (const auto& [name, value] : full.front().set) first[name] = value;
    full.front().set.assign(first.begin(), first.end());
    expect_timeline(watched_, full);
    for (const Cue& cue : full)
      for (const auto& [name, value] : cue.set) so_far_[name] = value;
  }

 private:
  std::vector<Probe> watched_;
  std::map<std::string, bool> so_far_;

  static constexpr const char* kMachines = R"({"assets": [
    {"id": "tipper", "class": "AnimatorController", "fields": {"default_state": "Tip", "states": [
      {"name": "Tip", "length": 3}]}},
    {"id": "load", "class": "AnimatorController", "fields": {"default_state": "Still", "states": [
      {"name": "Still", "loop": true}, {"name": "Sand", "length": 7}, {"name": "Sand 0", "length": 8}]}},
    {"id": "tower_crane", "class": "AnimatorController", "fields": {"default_state": "New State", "states": [
      {"name": "New State", "loop": true}, {"name": "TowerCrane", "length": 4}, {"name": "RopeDown", "length": 3},
      {"name": "FinalMove", "length": 6}]}},
    {"id": "crane_without_rope", "class": "AnimatorController", "fields": {"states": [
      {"name": "TowerCrane", "length": 4}, {"name": "FinalMove", "length": 6}]}},
    {"id": "mobile_crane", "class": "AnimatorController", "fields": {"default_state": "Still", "states": [
      {"name": "Still", "loop": true}, {"name": "Crane_Level_22", "length": 3}, {"name": "Arm_lower", "length": 3},
      {"name": "Arm_Riase", "length": 3}, {"name": "Arm Rotate", "length": 3.5}, {"name": "BodyStill", "loop": true}]}},
    {"id": "steel_bridge", "class": "AnimatorController", "fields": {"default_state": "Still", "states": [
      {"name": "Still", "loop": true}, {"name": "BridgeSteel", "length": 7},
      {"name": "Bridge Steel_Straight", "length": 5}]}}]})";
};

}  // namespace sitework::game::testing

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "missions/mission_scene.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input_service.hpp"
#include "platform/render/runtime_assets.hpp"
#include "support/fake_screen_ads.hpp"

namespace sitework::game::testing {

// The mission scene with what the vehicles' parts and the on-foot steps are worked with: objects
// with animation states and sounds, held axes and keys, and a count of the interstitials the
// result dialogs ask for.
class PartsScene : public MissionScene {
 protected:
  PartsScene() : ads_(FakeScreenAds::install()) {}

  // An object whose state machine has these states (1 s each, not looping) after "Idle".
  core::GameObject& animated(std::string name, const std::vector<std::string>& states, bool enabled = true,
                             core::Vec3 at = core::Vec3(0.0f)) {
    auto& controller = render::RuntimeAssets::current().adopt(std::make_unique<anim::AnimatorController>());
    controller.add_parameter({"Direction", anim::ParameterType::Float, 1.0f});
    controller.add_state({.name = "Idle", .loop = true});
    for (const std::string& s : states) controller.add_state({.name = s, .speed_parameter = "Direction"});
    core::GameObject& o = thing(std::move(name), at);
    o.add_component<anim::Animator>([&](anim::Animator& a) {
      a.set_controller(&controller);
      a.set_enabled(enabled);
    });
    return o;
  }
  core::GameObject& sounding(core::GameObject& o) {
    o.add_component<audio::AudioSource>(
        [&](audio::AudioSource& s) { s.set_clip(asset<audio::AudioClip>("assets/test.json#long")); });
    return o;
  }
  static bool playing(core::GameObject& o) { return o.get_component<audio::AudioSource>()->is_playing(); }
  static std::string state_of(core::GameObject& o) {
    return o.get_component<anim::Animator>()->current_state();
  }
  static bool animating(core::GameObject& o) { return o.get_component<anim::Animator>()->enabled(); }
  bool success_panel() { return active(*dialogs().successPanel); }
  bool failed_panel() { return active(*dialogs().failedPanel); }

  // From now on, the times of expect_timeline and run_to count from here.
  void mark() { entered_at_ = now(); }
  static input::InputService& input() { return input::InputService::current(); }

  int interstitials() const { return ads_.count("ShowMaxInterstitial"); }

  FakeScreenAds& ads_;
};

}  // namespace sitework::game::testing

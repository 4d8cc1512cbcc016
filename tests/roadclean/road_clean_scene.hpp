/*
 * Gives the scene tests a fixture that owns an engine, loads the scene on request and advances it
 * frame by frame. The constructor only prepares classes, content and build list; a test calls
 * load() before it uses the accessors, which go through the game's own instances or look objects
 * up by name. Input comes from the pilot once play_with_pilot() has made it the source.
 */
#pragma once

// The road-clean scene from the game's own content, run in 20 ms frames (one physics step each),
// and the autopilot's play of it as an input source.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/registration.hpp"
#include "host/roadclean_pilot.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/build_list.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/screen_view.hpp"
#include "roadclean/ai_car.hpp"
#include "roadclean/audio_manager.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/level_generator.hpp"
#include "roadclean/ui_manager.hpp"

namespace sitework::roadclean::testing {

inline constexpr std::int64_t kFrameUs = 20'000;
// Must match kFrameUs: 1,000,000 / 20,000 = 50. step() uses the one and run_until() the other, so
// changing just one would stretch or shrink the time limits.
inline constexpr int kFramesPerSecond = 50;

// Presses what the pilot would press and steers as it says, every frame.
class PilotInput : public input::InputSource {
 public:
  explicit PilotInput(core::Engine& engine) : engine_(engine) {}
  void sample(input::InputFrame& frame, double) override {
    const host::RoadCleanPilot::Move move = pilot_.next(engine_);
    // There may be no button to press in a frame; the steering is passed on either way.
    if (move.press) move.press->press();
    frame.hold("Horizontal", move.horizontal);
  }

 private:
  core::Engine& engine_;
  host::RoadCleanPilot pilot_;
};

inline scene::BuildList road_clean_build_list() {
  return scene::BuildList(
      std::vector<scene::BuildEntry>{{"MainSceneRoadClean", "scenes/main_scene_road_clean.json"}});
}

class RoadCleanScene : public ::testing::Test {
 protected:
  RoadCleanScene() {
    game::register_all_classes();
    engine.service<scene::Content>().set_root(SITEWORK_CONTENT_DIR);
    manager().set_build_list(road_clean_build_list());
    // Counts reloads made by the game too, so a won level that starts the next one brings it to 2.
    manager().scene_loaded.add([this](const std::string&, int) { ++loads; });
  }
  // Runs before the members are destroyed. The pilot goes before the engine, so the input service
  // must let go of it here.
  ~RoadCleanScene() override { input().set_source(nullptr); }

  scene::SceneManager& manager() { return engine.service<scene::SceneManager>(); }
  input::InputService& input() { return engine.service<input::InputService>(); }

  // The assertion ends load() but not the test that called it.
  void load() { ASSERT_TRUE(manager().load(0)) << "the road-clean scene does not load"; }
  void step(int frames = 1) { engine.run_frames(frames, kFrameUs); }
  // Steps until the condition holds; false when it has not after `seconds`.
  bool run_until(const std::function<bool()>& done, double seconds) {
    // The condition is checked before each step, so no extra frame runs once it holds, and once
    // more after the last: 3 s means up to 150 frames. With 0 s it is checked once without
    // stepping.
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  void play_with_pilot() { input().set_source(&pilot); }

  GameManager& run() { return *GameManager::instance; }
  CarController& car() { return *run().player; }
  UIManager& hud() { return *UIManager::instance; }
  AudioManager& sound() { return *AudioManager::instance; }
  LevelGenerator& generator() {
    // Looked up on every call, so that after a reload it gives the new scene's generator. The
    // object must exist.
    return *core::GameObject::find("LevelGenerator")->get_component<LevelGenerator>();
  }
  ui::Button& button(const std::string& path) {
    return *core::GameObject::find(path)->get_component<ui::Button>();
  }
  // False for an unset or destroyed panel, and for one whose parent is inactive.
  bool shown(const core::Ref<core::GameObject>& panel) { return panel && panel->active_in_hierarchy(); }
  // The traffic cars of the level freed so far.
  int freed_cars() {
    int freed = 0;
    for (const AICar* traffic : core::GameObject::find("Level")->get_components_in_children<AICar>())
      freed += traffic->almostFree ? 1 : 0;
    return freed;
  }

  // Declared before the engine and so destroyed after it: the log also covers the engine's own
  // construction and shutdown.
  core::LogCapture log;
  core::Engine engine{core::EngineSettings{kFrameUs, 7}};
  PilotInput pilot{engine};
  int loads = 0;
};

}  // namespace sitework::roadclean::testing

// A road-clean frame on the longest road (level 40: 48 road pieces, 34 places a side, about a
// quarter of them holding a stuck car) against one on the shortest (level 1), each over the first
// five seconds of the drive with the autopilot steering. The level's length should not show in
// the frame's cost.
#include <cstdint>
#include <string>
#include <vector>

#include "game/registration.hpp"
#include "host/roadclean_pilot.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/build_list.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/button.hpp"
#include "ratio_report.hpp"
#include "roadclean/game_manager.hpp"

namespace {

using namespace sitework;

constexpr std::int64_t kFrameUs = 16'667;
constexpr int kDriveFrames = 300;

class Steering : public input::InputSource {
 public:
  explicit Steering(core::Engine& engine) : engine_(engine) {}
  void sample(input::InputFrame& frame, double) override {
    const host::RoadCleanPilot::Move move = pilot_.next(engine_);
    frame.hold("Horizontal", move.horizontal);
  }

 private:
  core::Engine& engine_;
  host::RoadCleanPilot pilot_;
};

void drive_level(benchmark::State& state, int level) {
  game::register_all_classes();
  core::Engine engine{core::EngineSettings{kFrameUs, 7}};
  engine.service<scene::Content>().set_root(SITEWORK_DEFAULT_CONTENT);
  scene::SceneManager& scenes = engine.service<scene::SceneManager>();
  scenes.set_build_list(scene::BuildList(
      std::vector<scene::BuildEntry>{{"MainSceneRoadClean", "scenes/main_scene_road_clean.json"}}));
  Steering steering(engine);
  engine.service<input::InputService>().set_source(&steering);
  for (auto _ : state) {
    state.PauseTiming();
    storage::Prefs::set_int(roadclean::GameManager::LastLevelKey, level);
    if (!scenes.load(0)) {
      state.SkipWithError("the road-clean scene does not load");
      break;
    }
    engine.run_frames(1, kFrameUs);
    roadclean::GameManager::instance->StartGame();
    state.ResumeTiming();
    engine.run_frames(kDriveFrames, kFrameUs);
  }
  engine.service<input::InputService>().set_source(nullptr);
}

void BM_LongestRoad(benchmark::State& state) { drive_level(state, 40); }
BENCHMARK(BM_LongestRoad)->Unit(benchmark::kMillisecond);

void BM_ShortestRoad(benchmark::State& state) { drive_level(state, 1); }
BENCHMARK(BM_ShortestRoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "road-clean frame, longest road over shortest", "BM_LongestRoad",
                             "BM_ShortestRoad", 1.5);
}

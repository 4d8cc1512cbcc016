// The road-clean mode driven by its autopilot, frame by frame at 60 frames a second: the cost of a
// frame on the longest road against a frame on the first one. The same seconds of driving are
// measured on both, so the figure is what a longer road (more pieces, props and traps in the scene)
// adds to every frame. The autopilot stands in for the player: its own time is left out.
#include <chrono>
#include <memory>
#include <string>

#include "host/roadclean_pilot.hpp"
#include "host/session.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/button.hpp"
#include "ratio_report.hpp"
#include "roadclean/game_manager.hpp"

namespace {

using namespace sitework;

constexpr std::int64_t kFrameUs = 16'667;
// The first road is 9 pieces long, the longest 40 (from level 32 on).
constexpr int kFirstLevel = 1;
constexpr int kLongestLevel = 32;
// Measured: four seconds of driving, well before the first road's finish; the start and the
// first second of driving are left out.
constexpr int kWarmFrames = 60;
constexpr int kMeasuredFrames = 240;

class PilotInput : public input::InputSource {
 public:
  explicit PilotInput(core::Engine& engine) : engine_(engine) {}
  void sample(input::InputFrame& frame, double) override {
    const auto start = std::chrono::steady_clock::now();
    const host::RoadCleanPilot::Move move = pilot_.next(engine_);
    if (move.press) move.press->press();
    frame.hold("Horizontal", move.horizontal);
    own_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  double own_seconds = 0.0;

 private:
  core::Engine& engine_;
  host::RoadCleanPilot pilot_;
};

// Seconds per frame of driving on the road of the given level, on a fresh run.
double seconds_per_frame(int level, benchmark::State& state) {
  std::string error;
  std::unique_ptr<host::Session> session = host::Session::open(SITEWORK_DEFAULT_CONTENT, {}, 1, error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return 0.0;
  }
  core::Engine& engine = session->engine();
  storage::Prefs::set_int("LastLevel", level);
  PilotInput pilot(engine);
  engine.service<input::InputService>().set_source(&pilot);
  if (!engine.service<scene::SceneManager>().load(std::string(host::RoadCleanPilot::kScene))) {
    state.SkipWithError("the road-clean scene does not load");
    return 0.0;
  }
  for (int i = 0; i < 600; ++i) {
    const roadclean::GameManager* run = roadclean::GameManager::instance.get();
    if (run && run->gameStarted) break;
    engine.step(kFrameUs);
  }
  engine.run_frames(kWarmFrames, kFrameUs);
  pilot.own_seconds = 0.0;
  const auto start = std::chrono::steady_clock::now();
  engine.run_frames(kMeasuredFrames, kFrameUs);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - pilot.own_seconds;
  const roadclean::GameManager* run = roadclean::GameManager::instance.get();
  if (!run || !run->gameStarted || run->playerWon || run->playerLost)
    state.SkipWithError("the run did not drive on for the measured frames");
  engine.service<input::InputService>().set_source(nullptr);
  return seconds / kMeasuredFrames;
}

void drive(benchmark::State& state, int level) {
  for (auto _ : state) state.SetIterationTime(seconds_per_frame(level, state));
}

void BM_LongestRoadFrame(benchmark::State& state) { drive(state, kLongestLevel); }
BENCHMARK(BM_LongestRoadFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

void BM_FirstRoadFrame(benchmark::State& state) { drive(state, kFirstLevel); }
BENCHMARK(BM_FirstRoadFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "road-clean frame, longest road over first road",
                             "BM_LongestRoadFrame", "BM_FirstRoadFrame", 1.2);
}

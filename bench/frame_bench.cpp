// A frame step over 10,000 components with an empty per-frame call, against a plain loop of
// virtual calls over the same component objects (so both pay the same memory traffic and the figure
// is what the frame loop itself adds).
#include <memory>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "ratio_report.hpp"

namespace {

using namespace sitework;

constexpr int kComponents = 10'000;

class Idle : public core::Component {
 public:
  void on_update() override { benchmark::DoNotOptimize(this); }
};

// One world for both measurements, so that both walk the same objects in the same memory.
struct World {
  World() {
    core::register_core_classes();
    for (int i = 0; i < kComponents; ++i)
      components.push_back(&core::GameObject::create("Idle").add_component<Idle>());
    engine.step(16'667);
  }
  core::Engine engine;
  std::vector<core::Component*> components;
};

World& world() {
  static World w;
  return w;
}

void BM_EngineFrame(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) w.engine.step(16'667);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
  World& w = world();
  for (auto _ : state)
    for (core::Component* c : w.components) c->on_update();
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "frame step, 10000 components", "BM_EngineFrame",
                             "BM_PlainVirtualLoop", 1.2);
}

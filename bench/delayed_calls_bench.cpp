// 100,000 delayed calls scheduled and fired, against a bare binary heap of the same entries.
#include <algorithm>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "ratio_report.hpp"

namespace {

using namespace sitework;

constexpr int kCalls = 100'000;

class Target : public core::Component {
 public:
  long long fired = 0;
  void Fire() { ++fired; }
  // The binding makes the method reachable by the string "Fire", which is how the benchmark
  // schedules it.
  static void bind(core::ClassBuilder<Target>& c) { c.method("Fire", &Target::Fire); }
};

void BM_DelayedCalls(benchmark::State& state) {
  core::register_core_classes();
  core::ClassRegistry::instance().add<Target>("BenchTarget");
  core::Engine engine;
  std::vector<Target*> targets;
  for (int i = 0; i < 100; ++i) targets.push_back(&core::GameObject::create("T").add_component<Target>());
  auto& calls = engine.delayed_calls();
  std::int64_t now = 0;
  for (auto _ : state) {
    // 7919 shares no factor with 1,000,000, so the delays within a round are distinct and out of
    // order: i = 126 gives 997,794, i = 127 gives 5,713.
    for (int i = 0; i < kCalls; ++i)
      calls.schedule(*targets[static_cast<std::size_t>(i % 100)], "Fire", (i * 7919) % 1'000'000);
    // The longest delay is below 1,000,000, so this time lies past the whole batch.
    now = engine.clock().scaled_us() + 1'000'000;
    calls.run_due(now);
  }
  benchmark::DoNotOptimize(targets[0]->fired);
}
BENCHMARK(BM_DelayedCalls)->Unit(benchmark::kMillisecond);

struct Entry {
  std::int64_t due;
  std::uint64_t seq;
  Target* target;
  void (Target::*method)();
};

void BM_BareHeap(benchmark::State& state) {
  // Sized once and not grown later, because the heap entries keep pointers into it.
  std::vector<Target> targets(100);
  std::vector<Entry> heap;
  // Standard heaps keep the greatest element in front, so the reversed comparison puts the
  // earliest due there, with ties going to the lower seq.
  const auto later = [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  };
  std::uint64_t seq = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      heap.push_back(
          {(i * 7919) % 1'000'000, seq++, &targets[static_cast<std::size_t>(i % 100)], &Target::Fire});
      std::push_heap(heap.begin(), heap.end(), later);
    }
    while (!heap.empty()) {
      // pop_heap only moves the front entry to the back, so it is copied there before removal.
      std::pop_heap(heap.begin(), heap.end(), later);
      Entry e = heap.back();
      heap.pop_back();
      (e.target->*e.method)();
    }
  }
  benchmark::DoNotOptimize(targets[0].fired);
}
BENCHMARK(BM_BareHeap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Both names must equal the benchmark functions' names, or the medians are 0 and "not measured"
  // is printed.
  return run_and_print_ratio(argc, argv, "delayed calls, 100000 scheduled and fired", "BM_DelayedCalls",
                             "BM_BareHeap", 1.5);
}

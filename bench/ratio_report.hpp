#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Runs the registered benchmarks and prints "label: ratio R (target at most T)" for a pair of
// them: ours against the baseline doing the same work.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // With repetitions, the fastest one: on a busy machine the others measure the neighbours.
      const std::string name = run.run_name.function_name;
      const double t = run.GetAdjustedRealTime();
      auto [it, inserted] = times_.emplace(name, t);
      if (!inserted && t < it->second) it->second = t;
    }
  }
  double time(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> times_;
};

inline int run_and_print_ratio(int argc, char** argv, const char* label, const char* ours,
                               const char* baseline, double target) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double a = reporter.time(ours);
  const double b = reporter.time(baseline);
  if (a > 0 && b > 0) {
    std::printf("%s: ratio %.2f (target at most %.1f)\n", label, a / b, target);
  } else {
    std::printf("%s: not measured\n", label);
  }
  benchmark::Shutdown();
  return 0;
}

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Runs the registered benchmarks and prints "label: ratio R (target at most T; ...)" for a pair of
// them: ours against the baseline doing the same work. Each side is the median of its repetitions,
// so that neither a lucky round nor a round that measured the neighbours decides the figure.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
      units_[run.run_name.function_name] = benchmark::GetTimeUnitString(run.time_unit);
    }
  }
  // The median time of the named benchmark's repetitions, in its own unit; 0 when it did not run.
  double median(const std::string& name) const {
    auto it = times_.find(name);
    if (it == times_.end() || it->second.empty()) return 0.0;
    std::vector<double> t = it->second;
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2.0;
  }
  const char* unit(const std::string& name) const {
    auto it = units_.find(name);
    return it == units_.end() ? "" : it->second;
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, const char*> units_;
};

inline int run_and_print_ratio(int argc, char** argv, const char* label, const char* ours,
                               const char* baseline, double target) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double a = reporter.median(ours);
  const double b = reporter.median(baseline);
  if (a > 0 && b > 0) {
    std::printf("%s: ratio %.2f (target at most %.1f; medians %.4g %s against %.4g %s)\n", label, a / b,
                target, a, reporter.unit(ours), b, reporter.unit(baseline));
  } else {
    std::printf("%s: not measured\n", label);
  }
  benchmark::Shutdown();
  return 0;
}

// The whole campaign as `sitework run --autopilot` plays it on a fresh data directory with the
// default options: from the first scene through consent, menu, mode panel and level list, every
// slot of the play order in turn, until the last is finished or a level is not finished within the
// per-level limit. Prints the game time played per second of wall time (the median of a few
// campaigns, each in this one process), the process's peak memory and how many levels the
// campaign finished.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/commands.hpp"
#include "host/options.hpp"

namespace {

constexpr int kRounds = 3;
constexpr int kLevelsInGame = 52;
constexpr double kTargetRatio = 2000.0;
constexpr double kTargetMegabytes = 64.0;

struct Campaign {
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
  int levels_finished = 0;
};

Campaign play_campaign() {
  std::random_device rd;
  const auto dir =
      std::filesystem::temp_directory_path() / ("sitework-campaign-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  sitework::host::RunOptions options;
  options.data_dir = dir / "data";
  options.autopilot = true;
  options.quiet = true;
  options.report = dir / "report.json";
  std::ostringstream out;
  std::ostringstream err;
  const auto start = std::chrono::steady_clock::now();
  sitework::host::run_command(options, out, err);
  Campaign played;
  played.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::ifstream in(options.report);
  const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
  if (report.is_object()) {
    played.game_seconds = report.value("game_seconds", 0.0);
    played.levels_finished = report.value("levels_finished", 0);
  }
  std::filesystem::remove_all(dir);
  return played;
}

}  // namespace

// The benchmark runner's flags are accepted and not needed.
int main(int, char**) {
  std::vector<double> rates;
  int finished = 0;
  for (int round = 0; round < kRounds; ++round) {
    const Campaign played = play_campaign();
    if (played.game_seconds <= 0.0 || played.wall_seconds <= 0.0) {
      std::printf("campaign: not measured (the run wrote no report)\n");
      return 0;
    }
    rates.push_back(played.game_seconds / played.wall_seconds);
    finished = played.levels_finished;
  }
  std::sort(rates.begin(), rates.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::printf(
      "campaign, %d of %d levels finished: %.0fx real time (target at least %.0fx), peak memory %.1f MB "
      "(target at most %.0f MB)\n",
      finished, kLevelsInGame, rates[rates.size() / 2], kTargetRatio, megabytes, kTargetMegabytes);
  return 0;
}

// The autopilot's playthrough of the playable levels, as `sitework run --scene LevelSelection
// --level N --autopilot --until success` plays each one (host defaults: 60 frames a second), from
// the level list to the saved success. Prints the game time played per second of wall time over
// all of them (the median of a few rounds) and the process's peak memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/commands.hpp"
#include "host/options.hpp"

namespace {

constexpr int kLevels[] = {1, 2, 4, 29, 33, 34, 35};
constexpr int kRounds = 5;
constexpr double kTargetRatio = 2000.0;
constexpr double kTargetMegabytes = 64.0;

// A data folder whose stored progress opens the level's slot.
std::filesystem::path data_dir_for(int level) {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("sitework-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.json") << R"({"values": {"PlaylistProgress": {"type": "int", "value": )" << level
                                    << R"(}}, "version": 1})";
  return dir;
}

// Game seconds played, from the host's own closing line; 0 when the level was not finished.
double play(int level, double& wall_seconds) {
  sitework::host::RunOptions options;
  options.data_dir = data_dir_for(level);
  options.scene = "LevelSelection";
  options.level = level;
  options.autopilot = true;
  options.until = "success";
  options.quiet = true;
  std::ostringstream out;
  std::ostringstream err;
  const auto start = std::chrono::steady_clock::now();
  const int code = sitework::host::run_command(options, out, err);
  wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove_all(options.data_dir);
  std::smatch match;
  const std::string said = err.str();
  if (code != 0 || !std::regex_search(said, match, std::regex(R"(reached success after ([0-9.]+) s)")))
    return 0.0;
  return std::stod(match[1].str());
}

}  // namespace

// The benchmark runner's flags are accepted and not needed.
int main(int, char**) {
  std::vector<double> rates;
  for (int round = 0; round < kRounds; ++round) {
    double game = 0.0;
    double wall = 0.0;
    for (const int level : kLevels) {
      double seconds = 0.0;
      const double played = play(level, seconds);
      if (played <= 0.0) {
        std::printf("autopilot playthrough: not measured (content index %d not finished)\n", level);
        return 0;
      }
      game += played;
      wall += seconds;
    }
    rates.push_back(game / wall);
  }
  std::sort(rates.begin(), rates.end());
  const double median = rates[rates.size() / 2];
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::printf(
      "autopilot playthrough, %zu levels: %.0fx real time (target at least %.0fx), peak memory %.1f MB "
      "(target at "
      "most %.0f MB)\n",
      std::size(kLevels), median, kTargetRatio, megabytes, kTargetMegabytes);
  return 0;
}

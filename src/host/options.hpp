#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sitework::host {

// How a run is played: shared by `sitework run` and `sitework inspect`, which plays the same run
// before it prints the tree.
struct RunOptions {
  std::filesystem::path content = SITEWORK_DEFAULT_CONTENT;
  std::filesystem::path data_dir;
  std::string scene = "0";  // a name or a build index
  std::optional<int> level;
  bool autopilot = false;
  // A seeded random player (--seed) instead of the autopilot.
  bool monkey = false;
  std::filesystem::path input;
  std::optional<double> seconds;
  std::optional<long long> frames;
  std::string until;
  // Game seconds the campaign gives each level before it stops the run.
  double level_limit = 600.0;
  // Game seconds of the road-clean mode the autopilot plays once the campaign is complete, reached
  // from the level list as a person would; none: the run ends with the campaign.
  std::optional<double> road_clean;
  std::filesystem::path report;
  int fps = 60;
  unsigned long long seed = 1;
  bool offline = false;
  bool quiet = false;
  std::string remote_config;            // an http(s) or file: address; empty: defaults only
  std::string ads = "fill";             // fill, nofill or flaky
  std::string consent = "notrequired";  // how the consent library answers
  std::string probe_url;                // where the internet probe asks; empty: it asks no one
  bool debug_aids = false;
  std::string clock;  // where the local clock starts (ISO 8601); empty: the data directory's setting
};

// Exit codes of the host.
inline constexpr int kExitDone = 0;
inline constexpr int kExitInternal = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitLimit = 3;
// A random player's run found a screen it could not leave.
inline constexpr int kExitStuck = 4;
// After a random player's run, the stored values do not read back.
inline constexpr int kExitStoreMalformed = 5;

// $SITEWORK_DATA_DIR, else $XDG_DATA_HOME/sitework, else ~/.local/share/sitework.
std::filesystem::path default_data_dir();

}  // namespace sitework::host

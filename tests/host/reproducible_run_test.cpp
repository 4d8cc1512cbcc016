// The same content, seed, input and options give the same log and stored values, also when the
// remote configuration comes over the network from a server that answers whenever it does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/config_server.hpp"
#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

namespace fs = std::filesystem;

// The program's output without the lines that tell how long the run took on the wall clock.
std::string without_wall_times(const std::string& output) {
  std::istringstream in(output);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.find(" wall") == std::string::npos) kept += line + "\n";
  return kept;
}

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReproducibleRun, TwentyRunsWithARemoteConfigurationGiveOneLogAndOneStore) {
  ConfigServer server(R"({"settings": {"AdBanner": true, "someKey": "served"}})");
  std::string first_log;
  std::string first_prefs;
  for (int run = 0; run < 20; ++run) {
    ContentDir data;
    const ProgramResult r = run_sitework("run --autopilot --seconds 8 --seed 7 --remote-config " +
                                         server.url() + " --data-dir " + data.root().string());
    ASSERT_EQ(r.code, 3) << r.output;
    ASSERT_NE(r.output.find("Using remote configuration values."), std::string::npos) << r.output;
    const std::string log = without_wall_times(r.output);
    const std::string prefs = file_text(data.root() / "prefs.json");
    if (run == 0) {
      first_log = log;
      first_prefs = prefs;
      continue;
    }
    ASSERT_EQ(log, first_log) << "run " << run;
    ASSERT_EQ(prefs, first_prefs) << "run " << run;
  }
}

}  // namespace

// The README's first command, scripts/play, as a new user types it (run over the program already
// built here instead of a release build of its own).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/content_dir.hpp"

namespace {

struct ScriptResult {
  int code;
  std::string output;
};

ScriptResult play(const std::string& options) {
  const std::string command =
      std::string("cd ") + SITEWORK_SOURCE_DIR + " && scripts/play " + options + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(PlayScript, PlaysTheCampaignFromAFreshDataDirectoryWithAndWithoutOptions) {
  ContentDir data;
  ::setenv("SITEWORK_BINARY", SITEWORK_BINARY, 1);
  ::setenv("SITEWORK_DATA_DIR", data.root().c_str(), 1);

  // A per-level limit shorter than a level takes stops the campaign at that level.
  const ScriptResult bounded = play("--level-limit 30");
  EXPECT_EQ(bounded.code, 3) << bounded.output;
  EXPECT_NE(bounded.output.find("[AUTOPILOT] consent: pressing"), std::string::npos) << bounded.output;
  EXPECT_NE(bounded.output.find("was not finished within the per-level limit of 30 s"), std::string::npos)
      << bounded.output;

  // The second run goes on from what the first one stored (no consent panel this time) to the
  // last slot.
  const ScriptResult plain = play("");
  EXPECT_EQ(plain.code, 0) << plain.output;
  EXPECT_EQ(plain.output.find("[AUTOPILOT] consent"), std::string::npos) << plain.output;
  EXPECT_NE(plain.output.find("exit 0: the campaign is complete"), std::string::npos) << plain.output;
  EXPECT_EQ(plain.output.find("not finished"), std::string::npos) << plain.output;

  std::ifstream in(data.root() / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(prefs["values"]["ConsentAd"]["value"], 1);
  ::unsetenv("SITEWORK_DATA_DIR");
  ::unsetenv("SITEWORK_BINARY");
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

using Result = ProgramResult;
Result run(const std::string& args) { return run_sitework(args); }

class Cli : public ::testing::Test {
 protected:
  Cli() {
    content_.write("build.json", R"({"scenes": [{"name": "One", "file": "scenes/one.json"},
                                                {"name": "Two", "file": "scenes/two.json"}]})");
    content_.write("scenes/one.json", R"({"objects": [{"name": "Director", "components": [
        {"class": "DemoTimer", "fields": {"seconds": 1, "next_scene": "Two", "message": "one started"}}]}]})");
    content_.write("scenes/two.json", R"({"objects": [{"name": "Quiet", "active": false}]})");
  }
  std::string args(const std::string& rest) const {
    return "--content " + content_.root().string() + " " + rest + " --data-dir " +
           (data_.root() / "data").string();
  }
  ContentDir content_;
  ContentDir data_;
};

TEST_F(Cli, RunStopsAtTheEventOrTheLimit) {
  Result reached = run(args("run --until scene:Two --seconds 5"));
  EXPECT_EQ(reached.code, 0) << reached.output;
  EXPECT_NE(reached.output.find("one started"), std::string::npos);

  Result limit = run(args("run --until success --seconds 2"));
  EXPECT_EQ(limit.code, 3) << limit.output;

  Result frames = run(args("run --frames 10"));
  EXPECT_EQ(frames.code, 0) << frames.output;
}

TEST_F(Cli, BadUsageAndBadContentExitWithTwo) {
  EXPECT_EQ(run(args("run --until nothing")).code, 2);
  EXPECT_EQ(run(args("run --fps 0")).code, 2);
  EXPECT_EQ(run(args("run --scene Nowhere")).code, 2);
  EXPECT_EQ(run(args("run --seconds 1 --frames 3")).code, 2);
  EXPECT_EQ(run("frobnicate").code, 2);

  content_.write("scenes/two.json",
                 R"({"objects": [{"name": "Broken", "components": [{"class": "Nope"}]}]})");
  Result broken = run(args("run --until scene:Two --seconds 5"));
  EXPECT_EQ(broken.code, 2) << broken.output;
  EXPECT_NE(broken.output.find("scenes/two.json:Broken:components[0]: unknown class \"Nope\""),
            std::string::npos);
}

TEST_F(Cli, UnwritableDataDirectoryIsAClearErrorAtStart) {
  content_.write("not-a-dir", "x");
  Result r = run("--content " + content_.root().string() + " run --frames 1 --data-dir " +
                 (content_.root() / "not-a-dir" / "data").string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("Data directory"), std::string::npos) << r.output;
}

TEST_F(Cli, ValidateNamesEveryFault) {
  EXPECT_EQ(run("--content " + content_.root().string() + " validate").code, 0);
  content_.write("scenes/two.json", R"({"objects": [{"name": "A", "components": [{"class": "DemoTimer",
      "fields": {"seconds": "soon", "next": 1}}]}]})");
  Result r = run("--content " + content_.root().string() + " validate");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("scenes/two.json:A:DemoTimer.seconds: expected a number, found a string"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("scenes/two.json:A:DemoTimer.next: DemoTimer has no field \"next\""),
            std::string::npos);
}

TEST_F(Cli, InspectPrintsTheTree) {
  Result r = run("--content " + content_.root().string() + " inspect Two");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.output.find("Quiet  (inactive)"), std::string::npos) << r.output;
  Result one = run("--content " + content_.root().string() + " inspect 0");
  EXPECT_NE(one.output.find("[DemoTimer] seconds=1.0 next_scene=\"Two\""), std::string::npos) << one.output;
}

// The local clock comes from --clock, or from the data directory's clock.json: a claim on the real
// menu, then another 30 hours later in a second run, each made by the autopilot.
TEST(CliClock, TwoRunsThirtyHoursApartClaimTwoDays) {
  ContentDir data;
  auto run_menu = [&](const std::string& clock) {
    return run("run --scene MainMenu --autopilot --until scene:LevelSelection --seconds 10 " + clock +
               " --data-dir " + data.root().string());
  };
  auto stored = [&](const char* key) {
    std::ifstream in(data.root() / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    return prefs.is_discarded() || !prefs["values"].contains(key) ? -1
                                                                  : prefs["values"][key]["value"].get<int>();
  };
  Result first = run_menu("--clock 2026-03-01T09:00:00+01:00");
  EXPECT_EQ(first.code, 0) << first.output;
  EXPECT_EQ(stored("LastReward"), 1);
  EXPECT_EQ(stored("coins"), 100);

  data.write("clock.json", R"({"start": "2026-03-02T15:00:00+01:00"})");
  Result second = run_menu("");
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("[DailyRewards] Day 2 claimed! Reward = 200 Coins)"), std::string::npos)
      << second.output;
  EXPECT_EQ(stored("LastReward"), 2);
  EXPECT_EQ(stored("coins"), 300);

  Result bad_option = run_menu("--clock 2026-03-02");
  EXPECT_EQ(bad_option.code, 2);
  EXPECT_NE(bad_option.output.find("--clock takes a date and time"), std::string::npos) << bad_option.output;
  data.write("clock.json", R"({"start": 5})");
  Result bad_file = run_menu("");
  EXPECT_EQ(bad_file.code, 2);
  EXPECT_NE(bad_file.output.find("clock.json: expected {\"start\""), std::string::npos) << bad_file.output;
}

}  // namespace

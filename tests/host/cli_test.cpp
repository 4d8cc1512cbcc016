/*
 * Runs the sitework program with whole command lines and judges it by its exit code and its
 * printed text. The fixture writes a small content of two scenes into a directory, and some tests
 * overwrite a file of it to bring in a fault. Code 0 stands for a run that ended as asked, 2 for a
 * refused command line or faulty content, and 3 for a run whose time was up before the awaited
 * event. The clock test at the end passes no content directory and lets its runs share one data
 * directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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
  // Scene One logs its message and moves on to Two after 1 s, which gives the tests an event to
  // wait for; Two holds one inactive object.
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

  // Nothing in the two scenes raises success, so the 2 s run out and the code is 3; the frame
  // count below has no event to miss and ends with 0.
  Result limit = run(args("run --until success --seconds 2"));
  EXPECT_EQ(limit.code, 3) << limit.output;

  Result frames = run(args("run --frames 10"));
  EXPECT_EQ(frames.code, 0) << frames.output;
}

TEST_F(Cli, BadUsageAndBadContentExitWithTwo) {
  EXPECT_EQ(run(args("run --until nothing")).code, 2);
  EXPECT_EQ(run(args("run --fps 0")).code, 2);
  EXPECT_EQ(run(args("run --scene Nowhere")).code, 2);
  // Both limits are valid alone; giving them together is refused.
  EXPECT_EQ(run(args("run --seconds 1 --frames 3")).code, 2);
  EXPECT_EQ(run("frobnicate").code, 2);

  // The fault is in the scene the timer leads to, not in the one the run starts in. The message
  // gives the file, the object and the component's position counted from 0.
  content_.write("scenes/two.json",
                 R"({"objects": [{"name": "Broken", "components": [{"class": "Nope"}]}]})");
  Result broken = run(args("run --until scene:Two --seconds 5"));
  EXPECT_EQ(broken.code, 2) << broken.output;
  EXPECT_NE(broken.output.find("scenes/two.json:Broken:components[0]: unknown class \"Nope\""),
            std::string::npos);
}

TEST_F(Cli, UnwritableDataDirectoryIsAClearErrorAtStart) {
  // A plain file stands where a folder is needed: first as the parent of the data directory, then
  // as the data directory itself.
  content_.write("not-a-dir", "x");
  for (const std::string& data :
       {(content_.root() / "not-a-dir" / "data").string(), (content_.root() / "not-a-dir").string()}) {
    Result r = run("--content " + content_.root().string() + " run --frames 1 --data-dir " + data);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.output.rfind("sitework run: Data directory " + data, 0), 0u) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }
}

// Every number the command line takes is checked against its range, and a value outside it is
// refused with that range in words, never run as something else.
TEST_F(Cli, NumbersOutOfRangeSayTheRange) {
  // The range is above 0 up to 1e9. 1e13 and 1e308 are finite numbers beyond it, 0 is just outside
  // its open end, and nan compares false with everything, so a test for too small or too large
  // alone would let it pass.
  for (const char* seconds : {"1e13", "1e308", "nan", "-5", "0", "soon"}) {
    const Result r = run(args(std::string("run --seconds ") + seconds));
    EXPECT_EQ(r.code, 2) << seconds;
    EXPECT_EQ(r.output,
              std::string("sitework run: --seconds takes a number of game seconds above 0 and at most "
                          "1000000000, not \"") +
                  seconds + "\"\n");
  }
  EXPECT_NE(run(args("run --frames 0")).output.find("--frames takes a whole number of frames from 1 to"),
            std::string::npos);
  EXPECT_NE(run(args("run --fps 1001"))
                .output.find("--fps takes a whole number of frames per second from 1 to 1000"),
            std::string::npos);
  EXPECT_NE(
      run(args("run --level-limit inf")).output.find("--level-limit takes a number of game seconds above 0"),
      std::string::npos);
  // Unlike --seconds, this range includes 0. The -1 has to be read as the option's value and not
  // as another option.
  EXPECT_NE(run("--content " + content_.root().string() + " inspect One --after -1")
                .output.find("--after takes a number of game seconds from 0 to 1000000000"),
            std::string::npos);
}

TEST_F(Cli, GlobalOptionsComeBeforeOrAfterTheCommand) {
  const Result after = run("run --frames 3 --content " + content_.root().string() + " --data-dir " +
                           (data_.root() / "data").string());
  EXPECT_EQ(after.code, 0) << after.output;
  EXPECT_NE(after.output.find("one started"), std::string::npos);

  const Result version = run("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.output.rfind("sitework ", 0), 0u) << version.output;

  // Without --data-dir, stored values go where $SITEWORK_DATA_DIR says.
  const std::filesystem::path home = data_.root() / "from-env";
  ::setenv("SITEWORK_DATA_DIR", home.c_str(), 1);
  // The program inherits the variable from the test process. It is unset straight afterwards,
  // before the checks, so later tests do not see it.
  const Result env = run("run --frames 3 --content " + content_.root().string());
  ::unsetenv("SITEWORK_DATA_DIR");
  EXPECT_EQ(env.code, 0) << env.output;
  EXPECT_TRUE(std::filesystem::is_directory(home));
}

TEST_F(Cli, ValidateNamesEveryFault) {
  EXPECT_EQ(run("--content " + content_.root().string() + " validate").code, 0);
  // Two faults in one component, a wrong type and an unknown field; both have to be named by the
  // same run.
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
  // A scene can be given by its position in build.json too: 0 is One.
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
  // Gives -1 for a missing or unreadable file and for a missing key, so a run that stored nothing
  // fails the comparison instead of throwing. is_discarded is asked first, before the value is
  // indexed.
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

  // From 09:00 to 15:00 on the next day is 30 hours. The second run has no --clock and so takes
  // this file; it adds 200 coins to the 100 already stored, which makes 300.
  data.write("clock.json", R"({"start": "2026-03-02T15:00:00+01:00"})");
  Result second = run_menu("");
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("[DailyRewards] Day 2 claimed! Reward = 200 Coins)"), std::string::npos)
      << second.output;
  EXPECT_EQ(stored("LastReward"), 2);
  EXPECT_EQ(stored("coins"), 300);

  // The bad option is refused although a usable clock.json is present.
  Result bad_option = run_menu("--clock 2026-03-02");
  EXPECT_EQ(bad_option.code, 2);
  EXPECT_NE(bad_option.output.find("--clock takes a date and time"), std::string::npos) << bad_option.output;
  data.write("clock.json", R"({"start": 5})");
  Result bad_file = run_menu("");
  EXPECT_EQ(bad_file.code, 2);
  EXPECT_NE(bad_file.output.find("clock.json: expected {\"start\""), std::string::npos) << bad_file.output;
}

}  // namespace

// The seeded random player: one seed gives one run, a screen that leads nowhere ends the run with
// its own exit and what led there, and a store the next run could not read fails the run.
#include <gtest/gtest.h>

#include <string>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

bool has(const std::string& output, const std::string& text) {
  return output.find(text) != std::string::npos;
}

// Each run gets an empty data directory of its own; sharing one would let the saves of the first
// run change the second.
TEST(MonkeyRun, ASeedPlaysTheSameRunAndSaysWhatItDid) {
  ContentDir first_data;
  ContentDir second_data;
  const std::string args = "run --monkey --seed 3 --seconds 40 --data-dir ";
  const ProgramResult first = run_sitework(args + first_data.root().string());
  const ProgramResult second = run_sitework(args + second_data.root().string());
  ASSERT_EQ(first.code, 0) << first.output;
  // Compares everything printed, so a path of the data directory or a wall-clock time in the
  // output would break this.
  EXPECT_EQ(first.output, second.output);
  EXPECT_TRUE(has(first.output, "[MONKEY] tap ")) << first.output;
  EXPECT_TRUE(has(first.output, "sitework run: monkey seed 3: 40.00 s of game time, ")) << first.output;
  EXPECT_TRUE(has(first.output, "scene(s) seen (First, MainMenu")) << first.output;

  ContentDir other_data;
  const ProgramResult other =
      run_sitework("run --monkey --seed 4 --seconds 40 --data-dir " + other_data.root().string());
  EXPECT_NE(other.output, first.output);
}

// Two scenes are enough to reach a dead end: the first leaves by its timer without any tap, and
// the only object of the second is inactive.
class MonkeyOnTinyContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // A scene that moves on by itself after a second, to one with nothing to press.
    content_.write("build.json", R"({"scenes": [{"name": "One", "file": "scenes/one.json"},
                                                {"name": "Two", "file": "scenes/two.json"}]})");
    content_.write("scenes/one.json", R"({"objects": [{"name": "Director", "components": [
        {"class": "DemoTimer", "fields": {"seconds": 1, "next_scene": "Two", "message": "one started"}}]}]})");
    content_.write("scenes/two.json", R"({"objects": [{"name": "Quiet", "active": false}]})");
  }
  // The options in rest are placed after --monkey, and both folders belong to the fixture, so a
  // test can plant files in them before calling this.
  ProgramResult run(const std::string& rest) const {
    return run_sitework("--content " + content_.root().string() + " run --monkey " + rest + " --data-dir " +
                        data_.root().string());
  }
  ContentDir content_;
  ContentDir data_;
};

TEST_F(MonkeyOnTinyContent, AScreenThatLeadsNowhereIsReportedWithWhatLedThere) {
  // The limit of 600 seconds is far beyond the moment the run gets stuck, so exit 4 comes from the
  // dead end and not from running out of time.
  const ProgramResult r = run("--seed 9 --seconds 600");
  EXPECT_EQ(r.code, 4) << r.output;
  EXPECT_TRUE(has(r.output, "sitework run: stuck in Two: no button shown")) << r.output;
  EXPECT_TRUE(has(r.output, "the last actions before it:")) << r.output;
  EXPECT_TRUE(has(r.output, "exit 4: stuck in Two since 2.02 s")) << r.output;
  EXPECT_TRUE(has(r.output, "scene(s) seen (One, Two)")) << r.output;
}

TEST_F(MonkeyOnTinyContent, AStoreTheNextRunCouldNotReadFailsTheRun) {
  // JSON cut off after a key. A plain run sets such a store aside and still exits with 0, as the
  // hostile input table expects; the random player reports it with exit 5.
  data_.write("prefs.json", "{\"version\": 1, \"values\": {\"Coins\": ");
  const ProgramResult r = run("--seed 9 --seconds 30");
  EXPECT_EQ(r.code, 5) << r.output;
  EXPECT_TRUE(has(r.output, "sitework run: malformed store: ")) << r.output;
  EXPECT_TRUE(has(r.output, "was set aside as unreadable")) << r.output;
}

TEST_F(MonkeyOnTinyContent, CannotPlayBesideTheAutopilot) {
  // The run helper already passes --monkey, so this asks for both players at once and gets exit 2,
  // the code for options that cannot be used.
  const ProgramResult r = run("--autopilot");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_TRUE(has(r.output, "excludes")) << r.output;
}

}  // namespace

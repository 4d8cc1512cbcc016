// The levels and stages played with the on-screen sticks, hold keys and the worker's touch pad, each
// played through the real program by the input script in tests/host/scripts/ the way a person plays
// it: fingers held on the controls, taps on the buttons as they come up, the pedals held.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

std::string script(const char* name) {
  return std::string(SITEWORK_SOURCE_DIR) + "/tests/host/scripts/" + name;
}

// The store with the level's own slot open and being played (slot = content index in the shipped
// play order), so that a success saves the next slot as open.
void playing(const ContentDir& data, int slot) {
  data.write("prefs.json", nlohmann::json{{"values",
                                           {{"PlaylistProgress", {{"type", "int"}, {"value", slot}}},
                                            {"PlaylistCurrentPlaying", {{"type", "int"}, {"value", slot}}}}},
                                          {"version", 1}}
                               .dump());
}

int stored_progress(const ContentDir& data) {
  std::ifstream in(data.root() / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  if (prefs.is_discarded() || !prefs["values"].contains("PlaylistProgress")) return -1;
  return prefs["values"]["PlaylistProgress"]["value"].get<int>();
}

struct ScriptedLevel {
  int content_index;
  const char* script;
  const char* until;  // the result the script plays to
};

class ScriptedLevelPlay : public ::testing::TestWithParam<ScriptedLevel> {};

TEST_P(ScriptedLevelPlay, PlaysToItsResult) {
  const ScriptedLevel& level = GetParam();
  ContentDir data;
  playing(data, level.content_index);
  const ProgramResult r = run_sitework(
      "run --quiet --scene GamePlay --level " + std::to_string(level.content_index) + " --input " +
      script(level.script) + " --until " + level.until + " --data-dir " + data.root().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find(std::string("reached ") + level.until), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("warning: "), std::string::npos) << r.output;  // every tap found its button
  EXPECT_EQ(r.output.find("error: "), std::string::npos) << r.output;
  const bool won = std::string(level.until) == "success";
  EXPECT_EQ(stored_progress(data), won ? level.content_index + 1 : level.content_index);
}

INSTANTIATE_TEST_SUITE_P(OnScreenControls, ScriptedLevelPlay,
                         ::testing::Values(ScriptedLevel{5, "level_06.json", "success"},
                                           ScriptedLevel{6, "level_07.json", "success"},
                                           ScriptedLevel{30, "level_31.json", "success"},
                                           ScriptedLevel{30, "level_31_stays.json", "failure"},
                                           ScriptedLevel{32, "level_33.json", "success"}),
                         [](const ::testing::TestParamInfo<ScriptedLevel>& param) {
                           return "ContentIndex" + std::to_string(param.param.content_index) +
                                  (std::string(param.param.until) == "success" ? "Succeeds" : "Fails");
                         });

// What the tree shows of an object: its line "Name  ... at (x, y, z) ..." at the given depth.
std::string line_of(const std::string& tree, const std::string& indent_and_name) {
  const auto at = tree.find("\n" + indent_and_name + "  ");
  if (at == std::string::npos) return {};
  return tree.substr(at + 1, tree.find('\n', at + 1) - at - 1);
}

bool shown(const std::string& tree, const std::string& indent_and_name) {
  const std::string line = line_of(tree, indent_and_name);
  return !line.empty() && line.find("(inactive)") == std::string::npos;
}

// Each stage played by its input script and by the autopilot's plan (a finger on the same
// controls), to the same end.
class StagePlay : public ::testing::TestWithParam<bool> {
 protected:
  // The stage's script, or the autopilot.
  std::string input(const char* stage_script) const {
    return GetParam() ? " --autopilot" : " --input " + script(stage_script);
  }
};

TEST_P(StagePlay, TheForkLifterPicksTheLoadUpAndSetsItDownAtTheDropBay) {
  const ProgramResult r = run_sitework("inspect ForkLiftStage --after 18" + input("fork_lift_stage.json"));
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(shown(r.output, "  Delivered")) << r.output;
  EXPECT_TRUE(shown(r.output, "  Placed_Sack"));
  EXPECT_FALSE(shown(r.output, "      Sack")) << "the load has left the forks";
  EXPECT_FALSE(shown(r.output, "  Fork_Keys")) << "the pedals are back";
  EXPECT_TRUE(shown(r.output, "DrivingControls"));
}

TEST_P(StagePlay, TheWheelColliderCarStopsInTheFinishBox) {
  const ProgramResult r = run_sitework("inspect CarTestTrack --after 11" + input("car_test_track.json"));
  ASSERT_EQ(r.code, 0) << r.output;
  const std::string car = line_of(r.output, "Test_Car");
  float x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf(car.c_str() + car.find(" at ("), " at (%f, %f, %f)", &x, &y, &z), 3) << r.output;
  // The box is 12 m across around (32, 28).
  EXPECT_LT(std::abs(x - 32.0f), 6.0f) << car;
  EXPECT_LT(std::abs(z - 28.0f), 6.0f) << car;
  const auto moving = r.output.find("now: velocity=(", r.output.find("\nTest_Car  "));
  float vx = 0, vy = 0, vz = 0;
  ASSERT_EQ(std::sscanf(r.output.c_str() + moving, "now: velocity=(%f, %f, %f)", &vx, &vy, &vz), 3);
  EXPECT_LT(std::hypot(vx, vz), 0.2f) << "stands on its handbrake";
}

INSTANTIATE_TEST_SUITE_P(Inputs, StagePlay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("ByTheAutopilot") : std::string("ByItsScript");
                         });

}  // namespace

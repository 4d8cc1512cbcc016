// Each playable level, end to end through the host: from the level list, with its slot open, the
// autopilot plays to the success dialog and the win is saved.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

// The store's file with the play order's frontier on the level's own slot (slot = content index in
// the shipped play order), so that its button is open and its win unlocks the next slot.
void open_up_to(const ContentDir& data, int slot) {
  data.write(
      "prefs.json",
      nlohmann::json{{"values", {{"PlaylistProgress", {{"type", "int"}, {"value", slot}}}}}, {"version", 1}}
          .dump());
}

int stored_int(const ContentDir& data, const char* key) {
  std::ifstream in(data.root() / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  if (prefs.is_discarded() || !prefs["values"].contains(key)) return -1;
  return prefs["values"][key]["value"].get<int>();
}

class LevelPlaythrough : public ::testing::TestWithParam<int> {};

TEST_P(LevelPlaythrough, FromTheLevelListToASavedSuccess) {
  const int level = GetParam();
  ContentDir data;
  open_up_to(data, level);
  const ProgramResult r = run_sitework("run --quiet --scene LevelSelection --level " + std::to_string(level) +
                                       " --autopilot --until success --data-dir " + data.root().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("reached success"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("error: "), std::string::npos) << r.output;
  EXPECT_EQ(stored_int(data, "PlaylistProgress"), level + 1);
  EXPECT_EQ(stored_int(data, "PlaylistCurrentPlaying"), level);
}

INSTANTIATE_TEST_SUITE_P(ContentLevels, LevelPlaythrough,
                         ::testing::Values(1, 2, 4, 6, 29, 33, 34, 35, 12, 13, 15, 16, 17, 20, 21, 42, 43, 44,
                                           45, 46),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "ContentIndex" + std::to_string(param.param);
                         });

// One level of each family the plans play: the loader's heaps (0), its work point ending on the
// rate-us panel (3), its stones pushed into a zone (8), its rocks in two passes (11), the drill's
// stones (7), the road breaker (9), the cement truck (36), the marks of a level that ends on
// its final zone (14) and of one that ends on its count (47), and the levels of the on-screen
// controls: the excavator's sticks (5), its buttons under "Tip" (6), the worker's touch pad (30)
// and the loader's heaps on the gas (32).
INSTANTIATE_TEST_SUITE_P(ContentLevelsOfPlans, LevelPlaythrough,
                         ::testing::Values(0, 3, 5, 6, 7, 8, 9, 11, 14, 30, 32, 36, 47),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "ContentIndex" + std::to_string(param.param);
                         });

// The heavy truck's deliveries, the machines worked by their buttons alone, the bridge fences and
// the placement tasks.
INSTANTIATE_TEST_SUITE_P(ContentLevelsOfMachines, LevelPlaythrough,
                         ::testing::Values(22, 23, 24, 25, 26, 27, 28, 37, 39, 40, 41),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "ContentIndex" + std::to_string(param.param);
                         });

// Level 7's "Tip" stands over the excavator's buttons from the start of the loading; tipped
// before both passes, it tips an empty truck and the level still ends: only the order shows it.
TEST(LevelPlaythroughOrder, Level7TipsOnlyOnceBothPassesHaveLoadedTheTruck) {
  ContentDir data;
  open_up_to(data, 6);
  const ProgramResult r = run_sitework(
      "run --scene GamePlay --level 6 --autopilot --until success --data-dir " + data.root().string());
  ASSERT_EQ(r.code, 0) << r.output;
  const auto tip = r.output.find("pressing Level7/Level7_Canvas/Tip\n");
  ASSERT_NE(tip, std::string::npos) << r.output;
  int opened = 0;
  for (auto at = r.output.find("Excavator_Buttons/Bucket_Open"); at < tip;
       at = r.output.find("Excavator_Buttons/Bucket_Open", at + 1))
    ++opened;
  EXPECT_EQ(opened, 2) << r.output;
}

// The stages are not levels: a run that starts in one ends once the autopilot has done the last step
// of its plan.
class StagePlaythrough : public ::testing::TestWithParam<const char*> {};

TEST_P(StagePlaythrough, TheAutopilotFinishesTheStage) {
  const ProgramResult r = run_sitework(std::string("run --quiet --scene ") + GetParam() + " --autopilot");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("exit 0: the stage is finished"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("warning: "), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("error: "), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePlaythrough, ::testing::Values("ForkLiftStage", "CarTestTrack"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return param.param; });

// Played directly in the gameplay scene, a level counts as the player's frontier on a fresh store,
// so its win is saved; below the frontier it is a replay that leaves the frontier where it was.
TEST(LevelPlaythroughDirect, AWinInTheGameplaySceneIsSavedAtTheFrontierOnly) {
  struct Case {
    int level;
    int stored_frontier;  // -1: a fresh store
    int frontier_after;
  };
  for (const Case c : {Case{3, -1, 4}, Case{1, 5, 5}}) {
    ContentDir data;
    if (c.stored_frontier >= 0) open_up_to(data, c.stored_frontier);
    const ProgramResult r = run_sitework("run --quiet --scene GamePlay --level " + std::to_string(c.level) +
                                         " --autopilot --until success --data-dir " + data.root().string());
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(stored_int(data, "PlaylistProgress"), c.frontier_after) << "level " << c.level;
    EXPECT_EQ(stored_int(data, "PlaylistCurrentPlaying"), c.level) << "level " << c.level;
  }
}

}  // namespace

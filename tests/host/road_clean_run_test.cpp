#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

// The autopilot plays the road-clean mode from a fresh store for a few minutes of game time, as
// `sitework run --scene MainSceneRoadClean --autopilot` does: run after run won, each road longer,
// the wallet growing from the freed cars until it buys the next car of the shop.
TEST(RoadCleanRun, TheAutopilotWinsRunAfterRunAndBuysTheNextCar) {
  ContentDir data;
  const ProgramResult result = run_sitework(
      "--content " + std::string(SITEWORK_CONTENT_DIR) +
      " run --scene MainSceneRoadClean --autopilot --seconds 150 --data-dir " + data.root().string());
  // The autopilot plays on until the run's own limit stops it.
  ASSERT_EQ(result.code, 3) << result.output;
  EXPECT_EQ(result.output.find("Second Chance"), std::string::npos) << "no run was lost";
  EXPECT_NE(result.output.find("pressing Canvas/Shop Panel/Cars/Road Grader/Locked"), std::string::npos);

  std::ifstream file(data.root() / "prefs.json");
  const nlohmann::json values = nlohmann::json::parse(file)["values"];
  EXPECT_GE(values["LastLevel"]["value"].get<int>(), 9) << "eight runs won";
  EXPECT_EQ(values["Road GraderState"]["value"].get<int>(), 1);
  EXPECT_EQ(values["Choosen Car"]["value"].get<std::string>(), "Road Grader");
  EXPECT_GT(values["Coins"]["value"].get<int>(), 0);
}

// Once the campaign is complete, --road-clean takes the autopilot on as a person who has finished
// every level goes on: from the last success dialog to the menu, the level list's second mode, now
// open, and the road-clean mode, run after run, until the next car of the shop is bought.
TEST(RoadCleanRun, AfterTheCampaignTheAutopilotGoesOnFromTheLevelListToTheRoadClean) {
  ContentDir data;
  data.write(
      "prefs.json",
      nlohmann::json{{"values", {{"PlaylistProgress", {{"type", "int"}, {"value", 51}}}}}, {"version", 1}}
          .dump());
  const ProgramResult result =
      run_sitework("run --autopilot --road-clean 200 --data-dir " + data.root().string());
  ASSERT_EQ(result.code, 0) << result.output;
  EXPECT_NE(result.output.find("road clean mode: pressing Canvas/Mode_Panel/Mode2_Button"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("exit 0: the campaign is complete, and then the road-clean mode: "),
            std::string::npos)
      << result.output;

  std::ifstream file(data.root() / "prefs.json");
  const nlohmann::json values = nlohmann::json::parse(file)["values"];
  EXPECT_EQ(values["PlaylistProgress"]["value"].get<int>(), 51);
  EXPECT_GE(values["LastLevel"]["value"].get<int>(), 4) << "runs won";
  EXPECT_GT(values["Coins"]["value"].get<int>(), 0);
  EXPECT_EQ(values["Road GraderState"]["value"].get<int>(), 1);

  const ProgramResult alone = run_sitework("run --road-clean 10 --data-dir " + data.root().string());
  EXPECT_EQ(alone.code, 2);
  EXPECT_NE(alone.output.find("--road-clean needs --autopilot"), std::string::npos) << alone.output;
}

}  // namespace

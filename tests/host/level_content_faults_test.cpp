// The game's own levels with parts of their content taken away: validate names each gap by file,
// object and field, and a level that lost a part still plays to its end around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

// The game's content, copied, with `from` replaced by `to` in one of its files.
class BrokenLevelContent : public ::testing::Test {
 protected:
  BrokenLevelContent() {
    std::filesystem::copy(SITEWORK_CONTENT_DIR, content_.root(), std::filesystem::copy_options::recursive);
  }
  void replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(content_.root() / file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    s.replace(at, from.size(), to);
    content_.write(file, s);
  }
  ContentDir content_;
  ContentDir data_;
};

// Trash points that lost the place where the truck stands (their child 1).
constexpr const char* kTrashPointWithoutPose = R"({"object": {"name": "Trash_Point", "tag": "Trash",
    "components": [{"class": "BoxCollider", "fields": {"is_trigger": true, "center": [0, 1.5, 0], "size": [6, 3, 8]}}],
    "children": [{"name": "Trash_Bin", "position": [3.5, 0.6, -3]}]}})";

TEST_F(BrokenLevelContent, ValidateNamesTheMissingStateZonePartAndReference) {
  replace("assets/missions/pipe_crane.json", R"("name": "RopeDown")", R"("name": "Rope_Down")");
  content_.write("prefabs/missions/trash_point.json", kTrashPointWithoutPose);
  replace("scenes/gameplay/level_22.json", R"("Next_ParkPoint": {"ref": "level22.river"})",
          R"("Next_ParkPoint": null)");
  const ProgramResult r = run_sitework("--content " + content_.root().string() + " validate");
  EXPECT_EQ(r.code, 2);
  for (
      const char* line : {
          "scenes/gameplay/level_46.json:Level46/Under_Crane:ParkingPointA46Level.Crane: \"Tower_Crane\" has "
          "no animation state \"RopeDown\"",
          "scenes/gameplay/level_47.json:Level47/Sand_Hopper_Zone:ParkingPoint47Level.Crane: \"Tower_Crane\" "
          "has no animation state \"RopeDown\"",
          "scenes/gameplay/level_13.json:Level13/Trash_Point_1:TrashTruckManager.Transform_Cube: the "
          "\"Trash\" "
          "zone has no child 1 (its pose marker)",
          "scenes/gameplay/level_22.json:Level22/Loading_Yard:parkingpointRoller.Next_ParkPoint: is not set",
      })
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

// The truck empties each bin where it has stopped, and the level goes on to the dump and its end.
TEST_F(BrokenLevelContent, ALevelPlaysOnAroundAMissingPart) {
  content_.write("prefabs/missions/trash_point.json", kTrashPointWithoutPose);
  const ProgramResult r = run_sitework(
      "--content " + content_.root().string() +
      " run --scene GamePlay --level 12 --autopilot --until success --data-dir " + data_.root().string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(
      r.output.find("Trash_Point_2:TrashTruckManager.Transform_Cube: the \"Trash\" zone has no child 1"),
      std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("reached success"), std::string::npos) << r.output;
}

}  // namespace

// A level whose pieces, references or plan are faulty: `sitework validate` names the file, the
// object and the field, and playing the level logs the same line and goes on without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

namespace fs = std::filesystem;

// One row is one fault: the first place in file where from stands is replaced by to, and message
// is then looked for in the output of both program runs. The text in what becomes the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct Broken {
  const char* what;
  const char* file;  // under scenes/gameplay/
  const char* from;
  const char* to;
  // The content index passed to --level. In the first four rows it is one below the number in the
  // file name, as 8 for level_09.json; the last row plays level 0 with its fault in level_08.json,
  // because an unresolved reference keeps the whole scene from loading.
  int level;
  const char* message;
  int run_code;  // what playing the level ends with: 3, its time is up; 2, the scene does not load
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text, which
// then fails the search for from.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Goes on one character after each hit, so overlapping hits count: "aa" is found twice in "aaa".
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class BrokenLevel : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevel, IsNamedByValidateAndPlaysOnWithoutIt) {
  const Broken& row = GetParam();
  ContentDir content;
  ContentDir data;
  // The fault goes into a copy, so the real content stays as it is for the other tests.
  fs::copy(SITEWORK_CONTENT_DIR, content.root(), fs::copy_options::recursive);
  const std::string path = std::string("scenes/gameplay/") + row.file;
  std::string text = read(content.root() / path);
  const auto at = text.find(row.from);
  // Ends the test when the content does not hold the text; replace would throw for npos.
  ASSERT_NE(at, std::string::npos) << row.from;
  text.replace(at, std::string(row.from).size(), row.to);
  content.write(path, text);

  const ProgramResult checked = run_sitework("--content " + content.root().string() + " validate");
  EXPECT_EQ(checked.code, 2) << checked.output;
  EXPECT_EQ(count_of(checked.output, std::string(row.message) + " (level " + std::to_string(row.level) + ")"),
            1)
      << checked.output;

  const ProgramResult played = run_sitework(
      "--content " + content.root().string() + " run --quiet --scene GamePlay --level " +
      std::to_string(row.level) + " --autopilot --seconds 20 --data-dir " + data.root().string());
  EXPECT_EQ(played.code, row.run_code) << played.output;
  // The line break directly after message rules out the level suffix that validate adds, and the
  // count of 1 rules out logging it again on each frame.
  EXPECT_EQ(count_of(played.output, std::string("error: ") + row.message + "\n"), 1) << played.output;
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenLevel,
    ::testing::Values(
        Broken{"StoneZoneWithoutItsPicture", "level_09.json",
               R"("Girl_Image": {"ref": "level09.girl_image"})", R"("Girl_Image": null)", 8,
               "scenes/gameplay/level_09.json:Level9/Stone_Zone:Level9StoneCalculate.Girl_Image: is not set",
               3},
        Broken{"SecondPassRockMissing", "level_12.json", R"({"ref": "level12.rock6"})", "null", 11,
               "scenes/gameplay/level_12.json:Level12/Rock_Point:ParkingPoint12Level1.Rocks2[1]: is not set",
               3},
        Broken{
            "RoadMarkThatIsNoMark", "level_15.json",
            "\"prefab\": \"prefabs/tasks/road_mark.json\",\n              \"id\": \"level15.mark1\"",
            "\"tag\": \"InterActObject\",\n              \"id\": \"level15.mark1\"", 14,
            "scenes/gameplay/vehicles.json:Road Roller:RoadRollerDust.pieces: \"Mark_1\" has no box collider",
            3},
        Broken{"PlanZoneWithoutTrigger", "level_04.json", R"("target": {"ref": "level04.work_point"})",
               R"("target": {"ref": "level04.loader_pos"})", 3,
               "scenes/gameplay/level_04.json:Level4:AutopilotPlan.steps[0].target: \"Loader_Pos\" has no "
               "trigger "
               "collider",
               3},
        Broken{
            "ButtonThatIsNotThere", "level_08.json", R"({"ref": "level08.drill_button"})",
            R"({"ref": "level08.no_such_button"})", 0,
            "scenes/gameplay/level_08.json:Level8/Drill_Point:ParkingPoint8Level.Drill_Button: the reference "
            "\"level08.no_such_button\" does not resolve",
            2}),
    [](const auto& row) { return std::string(row.param.what); });

}  // namespace

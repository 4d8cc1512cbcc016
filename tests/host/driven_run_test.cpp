// A run driven and looked at the way a person or a test harness would: an input script taps its
// way through the menus, and inspect shows the scene as a run left it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "host/log_printer.hpp"
#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

TEST(DrivenRun, AnInputScriptTapsThroughTheMenusToALevel) {
  ContentDir files;
  files.write("taps.json", R"({"input": [
    {"at": 0.5, "tap": ["Canvas/Consent_Panel/Accept_Button"]},
    {"at": 6, "tap": ["Canvas/Main_Menu/Play_Button"]},
    {"at": 7, "tap": ["Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_1"]},
    {"at": 7.5, "tap": ["Canvas/Mode_Panel/Construction_Mode"]},
    {"at": 8, "tap": ["Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_1"]}]})");
  const ProgramResult r =
      run_sitework("run --input " + (files.root() / "taps.json").string() +
                   " --until scene:GamePlay --seconds 40 --data-dir " + (files.root() / "data").string());
  EXPECT_EQ(r.code, 0) << r.output;
  // The first tap on the level comes while the list is still hidden behind the mode panel.
  EXPECT_NE(
      r.output.find("warning: Input: the tap on \"Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_1\" "
                    "did nothing: no button there can be pressed now"),
      std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("[LOAD] Slot:0 Content:0 (Highest unlocked:0)"), std::string::npos);
  EXPECT_NE(r.output.find("sitework run: exit 0: reached scene:GamePlay"), std::string::npos);
}

// Where the tree shows a root object: "Name ... at (x, y, z) rot ...".
std::optional<std::array<float, 3>> position_of(const std::string& tree, const std::string& name) {
  const auto line = tree.find("\n" + name + "  ");
  if (line == std::string::npos) return std::nullopt;
  const auto at = tree.find(" at (", line);
  std::array<float, 3> p{};
  if (at == std::string::npos || std::sscanf(tree.c_str() + at, " at (%f, %f, %f)", &p[0], &p[1], &p[2]) != 3)
    return std::nullopt;
  return p;
}

float flat_distance(const std::array<float, 3>& a, float x, float z) {
  return std::hypot(a[0] - x, a[2] - z);
}

TEST(DrivenRun, InspectShowsTheVehicleWhereTheAutopilotLeftIt) {
  // Level 2 starts the small truck at (-110, -150); its hook-up zone is at (-88, -128).
  const ProgramResult start = run_sitework("inspect GamePlay --level 1");
  const ProgramResult later = run_sitework("inspect GamePlay --level 1 --autopilot --after 15");
  ASSERT_EQ(later.code, 0) << later.output;
  const auto before = position_of(start.output, "Small Truck");
  const auto after = position_of(later.output, "Small Truck");
  ASSERT_TRUE(before && after) << later.output.substr(0, 2000);
  EXPECT_LT(flat_distance(*before, -110.0f, -150.0f), 0.1f);
  EXPECT_LT(flat_distance(*after, -88.0f, -128.0f), flat_distance(*before, -88.0f, -128.0f) - 10.0f);
  EXPECT_NE(later.output.find("after 15.00 s (900 frames), time scale 1"), std::string::npos);
  EXPECT_NE(later.output.find("now: velocity="), std::string::npos);  // what the run left moving
}

TEST(DrivenRun, TheGamesWarningsGoWithTheErrorsNotWithItsLog) {
  std::ostringstream out;
  std::ostringstream err;
  {
    sitework::host::LogPrinter printer(out, err);
    sitework::core::log_info("Main menu (placeholder)");
    sitework::core::log_warning("Button \"Canvas/Play\": no class \"Nope\"");
    sitework::core::log_error("scenes/two.json:Broken:components[0]: unknown class \"Nope\"");
  }
  EXPECT_EQ(out.str(), "Main menu (placeholder)\n");
  EXPECT_EQ(err.str(),
            "warning: Button \"Canvas/Play\": no class \"Nope\"\n"
            "error: scenes/two.json:Broken:components[0]: unknown class \"Nope\"\n");
}

}  // namespace

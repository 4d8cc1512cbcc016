// The campaign the autopilot plays, through the program: level after level in play order, and
// where it stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/hooks.hpp"
#include "host/campaign.hpp"
#include "platform/app/host_events.hpp"
#include "platform/scene/scene_manager.hpp"
#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

namespace fs = std::filesystem;

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

nlohmann::json read_json(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// The game's content with a play order of its own, and level 1 (content index 0) without its
// mission: a level that cannot be finished.
class CampaignRun : public ::testing::Test {
 protected:
  void play_order(const std::string& slots) {
    fs::copy(SITEWORK_CONTENT_DIR, content_.root(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    content_.write("assets/flow/level_playlist.json",
                   R"({"class": "LevelPlaylist", "fields": {"contentOrder": )" + slots + "}}");
    content_.write("scenes/gameplay/level_01.json",
                   R"({"objects": [{"name": "Level1", "id": "level01", "active": false, "children": [
                        {"name": "WheelLoaderPosition", "id": "level01.WheelLoaderPosition"}]}]})");
  }
  ProgramResult run(const std::string& options) const {
    return run_sitework("--content " + content_.root().string() + " run --autopilot --quiet --data-dir " +
                        data_.root().string() + " " + options);
  }
  fs::path prefs() const { return data_.root() / "prefs.json"; }

  ContentDir content_;
  ContentDir data_;
};

// Two levels with a mission, then one without: both are played and left through the success
// dialog's next button, and the run stops at the third level's limit.
TEST_F(CampaignRun, PlaysSlotAfterSlotAndStopsAtALevelThatIsNotFinished) {
  play_order("[1, 2, 0]");
  const fs::path report = data_.root() / "report.json";
  const ProgramResult r = run("--level-limit 60 --report " + report.string());
  EXPECT_EQ(r.code, 3) << r.output;
  EXPECT_NE(r.output.find("campaign: slot 0, level 2 (content index 1): finished on try 1"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("campaign: slot 1, level 3 (content index 2): finished on try 1"),
            std::string::npos);
  EXPECT_NE(r.output.find("campaign: slot 2, level 1 (content index 0): over limit on try 1 after 60.00 s"),
            std::string::npos);
  EXPECT_NE(
      r.output.find("sitework run: exit 3: level 1 (content index 0) was not finished within the per-level "
                    "limit of 60 s"),
      std::string::npos);
  EXPECT_NE(r.output.find("  2 of 3 level(s) finished;"), std::string::npos);
  EXPECT_EQ(r.output.find("error: "), std::string::npos) << r.output;

  const nlohmann::json written = read_json(report);
  ASSERT_FALSE(written.is_discarded());
  std::vector<std::string> results;
  for (const auto& level : written["levels"]) results.push_back(level["result"]);
  EXPECT_EQ(results, (std::vector<std::string>{"finished", "finished", "over_limit"}));
  EXPECT_EQ(written["levels"][2]["content_index"], 0);
  EXPECT_EQ(written["levels"][2]["level"], 1);
  EXPECT_EQ(written["exit_code"], 3);
  EXPECT_EQ(read_json(prefs())["values"]["PlaylistProgress"]["value"], 2);
}

TEST_F(CampaignRun, EndsWithZeroOnceTheLastSlotIsFinished) {
  play_order("[1, 2]");
  const ProgramResult r = run("--level-limit 60");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(count_of(r.output, ": finished on try 1"), 2) << r.output;
  EXPECT_NE(r.output.find("sitework run: exit 0: the campaign is complete"), std::string::npos);
}

// A campaign asked to start at a level starts at its slot, which has to be open in the data
// directory; the run's other bad requests are refused the same way: one line, exit 2, and
// nothing stored is changed.
TEST_F(CampaignRun, BadStartsAreOneLineAndChangeNothing) {
  play_order("[1, 2, 0]");
  struct Row {
    std::string options;
    std::string says;
  };
  const std::vector<Row> rows = {
      {"--level 2",
       "level 3 (content index 2) is slot 1 of the play order, which is locked in this data directory "
       "(the highest open slot is 0, level 2 (content index 1)); --scene GamePlay --level 2 plays "
       "it directly"},
      {"--level 7", "level 8 (content index 7) is not in the play order"},
      {"--level 52", "--level takes a content index from 0 to 51 (level N is content index N-1), not \"52\""},
      {"--level -1", "--level takes a content index from 0 to 51"},
      {"--report " + (data_.root() / "missing" / "report.json").string(), "cannot be written: its folder"},
      {"--report " + data_.root().string(), "cannot be written: it is a folder"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.options);
    const ProgramResult r = run(row.options);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(row.says), std::string::npos) << r.output;
    EXPECT_EQ(count_of(r.output, "\n"), 1) << r.output;
    EXPECT_FALSE(fs::exists(prefs()));
  }

  const ProgramResult direct = run("--scene GamePlay --level 2 --until success");
  EXPECT_EQ(direct.code, 0) << direct.output;
}

// A level that fails is played again, up to its last try; the gameplay scene coming up again
// with the same level after a failure is that next try.
TEST(CampaignTries, ALevelThatFailsItsLastTryEndsTheCampaign) {
  using sitework::host::Campaign;
  using sitework::host::LevelPlayed;
  sitework::core::Engine engine;
  std::ostringstream err;
  Campaign campaign(engine, nullptr, 600.0, err);
  auto& scenes = engine.service<sitework::scene::SceneManager>();
  auto& events = engine.service<sitework::app::HostEvents>();
  sitework::game::set_current_level(4);
  for (int tries = 1; tries <= Campaign::kTries; ++tries) {
    scenes.scene_loaded.raise("GamePlay", 3);
    EXPECT_EQ(campaign.check(), Campaign::Stop::None) << tries;
    engine.run_frames(50, 20'000);
    events.raised.raise("failure");
  }
  sitework::game::set_current_level(0);
  EXPECT_EQ(campaign.check(), Campaign::Stop::OutOfTries);
  ASSERT_EQ(campaign.levels().size(), 1u);
  EXPECT_EQ(campaign.levels()[0].tries, 3);
  EXPECT_EQ(campaign.levels()[0].result, LevelPlayed::Result::OutOfTries);
  EXPECT_EQ(err.str().rfind(
                "campaign: no slot, level 5 (content index 4): failed on try 3 after 3.00 s of game time", 0),
            0u)
      << err.str();
}

TEST(CampaignTries, TheLimitCountsFromTheEndOfTheLevelBefore) {
  using sitework::host::Campaign;
  sitework::core::Engine engine;
  std::ostringstream err;
  Campaign campaign(engine, nullptr, 2.0, err);
  engine.run_frames(50, 20'000);
  engine.service<sitework::scene::SceneManager>().scene_loaded.raise("GamePlay", 3);
  engine.service<sitework::app::HostEvents>().raised.raise("success");
  engine.run_frames(99, 20'000);
  EXPECT_EQ(campaign.check(), Campaign::Stop::None);
  engine.run_frames(1, 20'000);
  EXPECT_EQ(campaign.check(), Campaign::Stop::OverLimit);
  EXPECT_EQ(campaign.finished(), 1);
}

}  // namespace

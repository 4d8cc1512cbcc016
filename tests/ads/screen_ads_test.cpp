// The screens' requests through the one seam, served by the live ad manager.
#include <gtest/gtest.h>

#include <string>

#include "ads/full_screen_fixture.hpp"
#include "flow/level_selection.hpp"
#include "platform/ui/screen_view.hpp"

namespace sitework::game {
namespace {

// The first scene with its ad manager, then the game's own level list.
class LevelListVideo : public FullScreenAdsTest {
 protected:
  // The flow files come from the real content through read_content(), while the two scenes below
  // are cut down by hand. Each build list entry pairs a scene name with its file, and "First"
  // heads the list. A scene or asset that the level list starts to need has to be added here too,
  // because dir_ holds only what is written into it.
  LevelListVideo() {
    for (const char* file : {"scenes/level_selection.json", "scenes/level_selection/level_buttons.json",
                             "scenes/gameplay/mission_panel.json", "assets/flow/level_playlist.json",
                             "assets/flow/button_click.json", "assets/flow/mode_panel_intro.json",
                             "assets/flow/typing.json", "assets/flow/start_button_pulse.json"})
      dir_.write(file, read_content(file));
    dir_.write("scenes/gameplay.json", R"({"objects": [{"include": "scenes/gameplay/mission_panel.json"}]})");
    dir_.write("scenes/road_clean.json", R"({"objects": [{"name": "Road"}]})");
    scenes().set_build_list(scene::BuildList({{"First", "scenes/first.json", 0},
                                              {"MainMenu", "scenes/menu.json", 0},
                                              {"LevelSelection", "scenes/level_selection.json", 0},
                                              {"GamePlay", "scenes/gameplay.json", 0},
                                              {"MainSceneRoadClean", "scenes/road_clean.json", 0}}));
  }

  // The checks are EXPECT rather than ASSERT because gtest's ASSERT macros return without a value
  // and so cannot stand in a function that returns a reference. Level_Selection::ins is read only
  // after the load and the press.
  Level_Selection& open_list() {
    EXPECT_TRUE(scenes().load("LevelSelection"));
    EXPECT_TRUE(ui::press_by_label(engine_, "Construction"));
    return *Level_Selection::ins;
  }
};

struct VideoCase {
  const char* name;
  sdk::AdProfile profile;
  bool online;
  int frontier_after;
  bool notice;
};

class LevelListRewardedUnlock : public LevelListVideo, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(LevelListRewardedUnlock, OpensTheNextSlotOnlyForAWatchedVideo) {
  const VideoCase& row = GetParam();
  sdk_settings().set_ad_profile(row.profile, 1);
  start("{}");
  // Stored before the list opens. From 3, a watched video gives 4, while the nofill and offline
  // rows must leave 3.
  storage::Prefs::set_int("PlaylistProgress", 3);
  Level_Selection& list = open_list();
  // The network goes only once the list is open, so the offline row tests the check made at the
  // request and not a start without a network. Its profile is still Fill, so a request that
  // slipped through could be granted and would show as 4.
  if (!row.online) device().reachability = app::Reachability::NotReachable;
  list.ShowRewardedVideoToUnlock();
  // The notice is checked straight after the call, with no step between. The stored progress is
  // read only after step(6), which leaves the video time to finish.
  EXPECT_EQ(notice_shown(), row.notice);
  step(6);
  EXPECT_EQ(storage::Prefs::get_int("PlaylistProgress"), row.frontier_after);
}

// Offline the list asks for nothing at all, so no notice either.
INSTANTIATE_TEST_SUITE_P(Rows, LevelListRewardedUnlock,
                         ::testing::Values(VideoCase{"fill", sdk::AdProfile::Fill, true, 4, false},
                                           VideoCase{"nofill", sdk::AdProfile::NoFill, true, 3, true},
                                           VideoCase{"offline", sdk::AdProfile::Fill, false, 3, false}),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

}  // namespace
}  // namespace sitework::game

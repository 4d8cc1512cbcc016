// The mode panel in front of the level list, and the older 40-button list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "flow/global_scripts.hpp"
#include "flow/level_selection_construction.hpp"
#include "flow/level_selection_scene.hpp"
#include "flow/mode_selection_construction.hpp"
#include "platform/anim/animator.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {
namespace {

using storage::Prefs;

// Shortcuts to the mode panel of the loaded scene. panel() dereferences the static ins, so
// load_list() has to run before either helper, and a reference taken from it belongs to that load.
class ModePanel : public testing::LevelSelectionScene {
 protected:
  Mode_Selection_Construction& panel() { return *Mode_Selection_Construction::ins; }
  bool second_mode_open() { return panel().Mode2_Button->get_component<ui::Button>()->can_be_used(); }
};

TEST_F(ModePanel, TheSecondModeOpensOnlyWithEveryLevelOpen) {
  // 51 and 52 lie on the two sides of the limit: 51 keeps the second button closed with Mode_Image
  // shown, 52 opens the button and hides the image. 60 shows that a larger count still opens it.
  // The count is stored before load_list(), so the panel comes up with it.
  for (const int tank : {0, 51, 52, 60}) {
    SCOPED_TRACE(tank);
    Prefs::set_int("Tank1", tank);
    load_list();
    step();
    EXPECT_TRUE(panel().flare1->active_self());
    EXPECT_EQ(second_mode_open(), tank >= 52);
    EXPECT_EQ(panel().Mode_Image->active_self(), tank < 52);
  }
}

// The intro animation runs for the panel's first 6 seconds, whether or not the player moves on.
TEST_F(ModePanel, TheIntroStopsSixSecondsInEvenAfterTheFirstModeWasChosen) {
  for (const bool choose_early : {false, true}) {
    SCOPED_TRACE(choose_early);
    load_list();
    step();
    anim::Animator& intro = *panel().Scroll;
    EXPECT_TRUE(intro.enabled());
    if (choose_early) {
      ASSERT_TRUE(ui::press_by_label(engine_, "Construction"));
      EXPECT_TRUE(panel().Level_Select_Panel->active_self());
      EXPECT_FALSE(panel().Mode_Select_Panel->active_self());
    }
    // 5.9 s and then 0.2 s more put the two checks on either side of 6 s. In the early pass the
    // mode panel is hidden by now, so the stop must not depend on that panel staying active.
    run_seconds(5.9);
    EXPECT_TRUE(intro.enabled());
    run_seconds(0.2);
    EXPECT_FALSE(intro.enabled());
  }
}

// The older list in its own scene, beside stand-ins for the scenes it leads to.
class OldList : public ::testing::Test {
 protected:
  OldList() {
    register_all_classes();
    // A constructor cannot use the fatal ASSERT macros, so a failed copy is reported by EXPECT and
    // the setup goes on.
    for (const char* file : {"scenes/level_selection_40.json", "prefabs/flow/level_selection_40.json",
                             "prefabs/flow/level_selection_40/level_buttons.json",
                             "assets/flow/button_click.json", "assets/flow/newest_level_pulse.json"})
      EXPECT_TRUE(dir_.copy_from_game(file)) << file;
    for (const char* name : {"main_menu", "gameplay", "road_clean"})
      dir_.write(std::string("scenes/") + name + ".json", R"({"objects": [{"name": "Stand_In"}]})");
    engine_.service<scene::Content>().set_root(dir_.root());
    scenes().set_build_list(scene::BuildList({{"MainMenu", "scenes/main_menu.json", 0},
                                              {"LevelSelection40", "scenes/level_selection_40.json", 0},
                                              {"GamePlay", "scenes/gameplay.json", 0},
                                              {"MainSceneRoadClean", "scenes/road_clean.json", 0}}));
    scenes().set_async_load_seconds(0.5);
  }
  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  Level_Selection_Construction& list() {
    for (const auto& root : engine_.active_scene().roots())
      if (auto* l = root->get_component_in_children<Level_Selection_Construction>(true)) return *l;
    throw std::logic_error("no list");
  }
  // ASSERT_TRUE returns from this helper alone; the calling test carries on after a failed load.
  void open() {
    ASSERT_TRUE(scenes().load("LevelSelection40"));
    engine_.run_frames(2, 20'000);
  }
  // k counts from 1 as the Level_ names do, the vector from 0. at() throws for k = 41, so callers
  // stay within the 40 buttons.
  core::GameObject& button(int k) { return *list().levelsContent.at(static_cast<std::size_t>(k - 1)); }
  int usable_buttons() {
    int n = 0;
    for (int k = 1; k <= 40; ++k) n += button(k).get_component<ui::Button>()->can_be_used();
    return n;
  }
  std::vector<int> animating() {
    std::vector<int> on;
    for (int k = 1; k <= 40; ++k)
      if (button(k).get_component<anim::Animator>()->enabled()) on.push_back(k);
    return on;
  }

  // Members are destroyed in reverse order, so the engine goes while the content directory and the
  // log capture still exist.
  core::LogCapture log_;
  ContentDir dir_;
  core::Engine engine_;
};

TEST_F(OldList, TheLegacyCountOpensTheButtonsAndOnlyTheNewestAnimates) {
  // The stored count is repaired at the low end and at 39: -4 becomes 1 and 39 becomes 40. Counts
  // above 40 stay in storage, while levelOpen stops at the 40 buttons: 51 is kept and 40 open.
  const struct {
    int stored;  // -100: nothing stored
    int stored_after;
    int open;
  } rows[] = {{-100, 1, 1}, {-4, 1, 1},   {1, 1, 1},    {38, 38, 38},
              {39, 40, 40}, {40, 40, 40}, {51, 51, 40}, {52, 52, 40}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stored);
    Prefs::delete_all();
    if (row.stored != -100) Prefs::set_int("Tank1", row.stored);
    log_.clear();
    open();
    // The log line carries the count as it was before the repair: 39 is logged although 40 is
    // stored afterwards.
    EXPECT_TRUE(log_.contains("Open Tanks1 Level: " + std::to_string(row.stored == -100 ? 0 : row.stored)));
    EXPECT_EQ(Prefs::get_int("Tank1"), row.stored_after);
    EXPECT_EQ(list().levelOpen, row.open);
    EXPECT_EQ(usable_buttons(), row.open);
    EXPECT_FALSE(button(row.open).child(1).active_self());
    // With 40 open there is no next button to look at, and button(41) would throw.
    if (row.open < 40) {
      EXPECT_TRUE(button(row.open + 1).child(1).active_self());
    }
    EXPECT_EQ(animating(), std::vector<int>{row.open});
  }
}

TEST_F(OldList, AButtonPlaysItsContentIndexBehindTheBarAndASecondTapIsIgnored) {
  // Five open levels make both Level_4 and Level_2 usable, so a closed button cannot be the reason
  // the second tap changes nothing.
  Prefs::set_int("Tank1", 5);
  open();
  ASSERT_TRUE(ui::press_by_path(engine_, "Level_Selection_40/Levels/Level_4"));
  EXPECT_EQ(GlobalScripts::CurrLevelIndex, 3);
  EXPECT_TRUE(log_.contains("Level_Select3"));
  ui::press_by_path(engine_, "Level_Selection_40/Levels/Level_2");  // under the loading screen
  EXPECT_EQ(GlobalScripts::CurrLevelIndex, 3);
  // 510 frames of 20 ms give 10.2 s for the bar and the 0.5 s scene load to finish.
  engine_.run_frames(10 * 50 + 10, 20'000);
  EXPECT_EQ(scenes().active_name(), "GamePlay");
}

}  // namespace
}  // namespace sitework::game

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "flow/level_selection.hpp"
#include "game/registration.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/screen_view.hpp"
#include "support/content_dir.hpp"

namespace sitework::game::testing {

// The game's own level list and mission panel, in a content folder of their own beside stand-in
// scenes for the ones the list leads to, so that a test runs the real screen without the rest of
// the game.
class LevelSelectionScene : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;
  static constexpr const char* kListPath = "Canvas/Level_Panel/Scroll_View/Viewport/Content/Level_";

  LevelSelectionScene() {
    register_all_classes();
    for (const char* file : {"scenes/level_selection.json", "scenes/level_selection/level_buttons.json",
                             "scenes/gameplay/mission_panel.json", "assets/flow/level_playlist.json",
                             "assets/flow/button_click.json", "assets/flow/typing.json",
                             "assets/flow/start_button_pulse.json", "assets/flow/mode_panel_intro.json"})
      EXPECT_TRUE(dir_.copy_from_game(file)) << file;
    dir_.write("scenes/main_menu.json", R"({"objects": [{"name": "Menu"}]})");
    dir_.write("scenes/gameplay.json", R"({"objects": [{"include": "scenes/gameplay/mission_panel.json"}]})");
    dir_.write("scenes/road_clean.json", R"({"objects": [{"name": "Road"}]})");
    engine_.service<scene::Content>().set_root(dir_.root());
    scenes().set_build_list(scene::BuildList({{"MainMenu", "scenes/main_menu.json", 0},
                                              {"LevelSelection", "scenes/level_selection.json", 0},
                                              {"GamePlay", "scenes/gameplay.json", 0},
                                              {"MainSceneRoadClean", "scenes/road_clean.json", 0}}));
    scenes().set_async_load_seconds(0.5);
  }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }

  void load_list() { ASSERT_TRUE(scenes().load("LevelSelection")); }
  // The list sits behind the mode panel, as a person finds it.
  Level_Selection& open_list() {
    load_list();
    EXPECT_TRUE(ui::press_by_label(engine_, "Construction"));
    EXPECT_TRUE(Level_Selection::ins);
    return *Level_Selection::ins;
  }
  void step(int frames = 1) { engine_.run_frames(frames, kFrameUs); }
  void run_seconds(double seconds) { step(static_cast<int>(seconds * 1e6 / kFrameUs + 0.5)); }

  // Level button k of the list (found through the list: a hidden one is not found by name).
  core::GameObject& button(int number) {
    return *Level_Selection::ins->levelsContent.at(static_cast<std::size_t>(number - 1));
  }

  core::LogCapture log_;
  ContentDir dir_;
  core::Engine engine_;
};

}  // namespace sitework::game::testing

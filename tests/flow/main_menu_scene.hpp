/*
 * Gives the menu tests a running main menu and short ways to work it: opening the scene, stepping
 * time, pressing buttons by path and reading what is shown. The real menu scene is copied into a
 * temporary content folder, while its neighbours are one-object scenes, so leaving the menu loads
 * next to nothing. Opening the menu is left to the test, so that stored values and device settings
 * can be prepared before the scene's first frame. Most helpers go through find(), which searches
 * the loaded scenes afresh at each call.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "flow/daily_rewards.hpp"
#include "flow/daily_rewards_simple_ui.hpp"
#include "flow/menu_brickvale.hpp"
#include "game/registration.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/screen_view.hpp"
#include "support/content_dir.hpp"

namespace sitework::game::testing {

// The game's own main menu in a content folder of its own, beside a stand-in level list, on an
// engine with 20 ms frames and the device clock at a fixed moment.
class MainMenuScene : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;
  static constexpr const char* kClock = "2026-03-01T09:00:00+01:00";

  MainMenuScene() {
    register_all_classes();
    for (const char* file :
         {"scenes/main_menu.json", "assets/flow/button_click.json", "assets/flow/menu_sounds.json"})
      EXPECT_TRUE(dir_.copy_from_game(file)) << file;
    dir_.write("scenes/first.json", R"({"objects": [{"name": "First"}]})");
    dir_.write("scenes/level_selection.json", R"({"objects": [{"name": "List"}]})");
    engine_.service<scene::Content>().set_root(dir_.root());
    scenes().set_build_list(scene::BuildList({{"First", "scenes/first.json", 0},
                                              {"MainMenu", "scenes/main_menu.json", 0},
                                              {"LevelSelection", "scenes/level_selection.json", 0}}));
    device().set_clock_start(*app::parse_clock_start(kClock));
  }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  app::DeviceSettings& device() { return engine_.service<app::Application>().settings(); }
  app::Application& application() { return engine_.service<app::Application>(); }

  // The menu loaded and through its first frame.
  void open_menu() {
    ASSERT_TRUE(scenes().load("MainMenu"));
    step();
  }
  void step(int frames = 1) { engine_.run_frames(frames, kFrameUs); }
  // Turns seconds into whole frames; the added 0.5 rounds to the nearest instead of cutting off.
  // 1.5 seconds gives 75 frames.
  void run_seconds(double seconds) { step(static_cast<int>(seconds * 1e6 / kFrameUs + 0.5)); }
  bool press(const std::string& path) { return ui::press_by_path(engine_, path); }
  // False for an object that does not exist as well as for one hidden by itself or by a parent, so
  // a mistyped path also reads as not shown.
  bool shown(const std::string& path) {
    const core::GameObject* object = find(path);
    return object && object->active_in_hierarchy();
  }
  // An object of the menu (or of the calendar's own object, kept across loads) by its path.
  core::GameObject* find(const std::string& path) {
    for (core::Scene* scene : engine_.loaded_scenes())
      for (const auto& root : scene->roots()) {
        if (root->name() == path) return root.get();
        if (path.rfind(root->name() + "/", 0) == 0)
          if (core::GameObject* found = root->find_child(path.substr(root->name().size() + 1))) return found;
      }
    return nullptr;
  }
  // A missing object or label gives "(no text)", which keeps it apart from a label that is there
  // but empty.
  std::string text_of(const std::string& path) {
    const core::GameObject* object = find(path);
    const ui::Text* text = object ? object->get_component<ui::Text>() : nullptr;
    return text ? text->text() : "(no text)";
  }

  MenuBrickvale& menu() { return *find("Menu")->get_component<MenuBrickvale>(); }
  DailyRewards& calendar() { return *DailyRewards::_instance; }
  // The menu's reward window (one that is going, after a second visit, does not count).
  DailyRewardsSimpleUI& window() {
    for (core::Scene* scene : engine_.loaded_scenes())
      for (const auto& root : scene->roots())
        for (DailyRewardsSimpleUI* w : root->get_components_in_children<DailyRewardsSimpleUI>(true))
          if (!w->pending_destroy()) return *w;
    // The result is a reference, so there is no null to return; throwing fails the test with a
    // clear reason.
    throw std::logic_error("no reward window");
  }
  int coins() { return storage::Prefs::get_int("coins", 0); }

  static constexpr const char* kWindow = "Daily_Reward_Window";
  static constexpr const char* kClaim = "Daily_Reward_Window/Panel/Claim_Buttons/Claim_Button";
  static constexpr const char* kClaimTwice = "Daily_Reward_Window/Panel/Claim_Buttons/Claim_2x_Button";
  static constexpr const char* kCollect = "Daily_Reward_Window/Reward_Panel/Collect_Button";
  static constexpr const char* kWaitText = "Daily_Reward_Window/Panel/Wait_Text";
  static constexpr const char* kRewardText = "Daily_Reward_Window/Reward_Panel/Reward_Text";

  // Members are destroyed in reverse order, so the engine goes first, while its content folder and
  // the log capture still exist.
  core::LogCapture log_;
  ContentDir dir_;
  core::Engine engine_;
};

}  // namespace sitework::game::testing

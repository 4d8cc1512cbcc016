#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"

#include "host/roadclean_pilot.hpp"

namespace sitework::ui {
class Button;
class UiService;
}  // namespace sitework::ui

namespace sitework::host {

// Plays the game as a person would: each frame, before the game's own per-frame calls, it looks at
// what is on the screen and what the player controls, and acts. Presses go through the interface's
// press queue, one at a time, and only to buttons that can be pressed at that moment.
//
// What it does is a list of chores, each asked in turn for the button it would press now; a chore
// acts once per scene load (a press that did not land lets it try again).
class Autopilot {
 public:
  explicit Autopilot(core::Engine& engine);
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

 private:
  struct Chore {
    const char* name;
    ui::Button* (Autopilot::*find)();
  };

  void on_frame();
  void check_outcomes();
  bool done(const Chore& chore) const;

  void drive_road_clean(ui::UiService& interface);
  // The first scene's consent panel, accepted.
  ui::Button* consent_button();
  // The main menu's way to the level list.
  ui::Button* main_menu_button();
  // What shows the level list when it sits on a panel behind the one on screen.
  ui::Button* level_list_opener();
  // The level button of the slot that plays the requested level.
  ui::Button* level_button();
  // The mission panel's start button, once it has come alive.
  ui::Button* mission_start_button();

  core::Engine& engine_;
  int hook_ = 0;
  // The content index to play (the host's --level), taken before the game changes it.
  int level_ = 0;
  std::vector<std::string> done_;                             // chores done since the last scene load
  std::vector<std::pair<std::string, std::string>> pending_;  // press path, chore
  bool locked_reported_ = false;
  bool holding_steer_ = false;
  RoadCleanPilot road_clean_;
};

}  // namespace sitework::host

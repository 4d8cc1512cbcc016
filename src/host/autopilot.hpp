#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/autopilot_driver.hpp"
#include "host/autopilot_plan.hpp"
#include "host/autopilot_scene.hpp"
#include "host/roadclean_pilot.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input_frame.hpp"

namespace sitework::ui {
class Button;
class UiService;
}  // namespace sitework::ui

namespace sitework::host {

// Plays the game as a person continuing it would: it looks at what is on the screen and what the
// player controls a few times a second, and acts. Presses go through the interface's press queue,
// one at a time, and only to buttons that can be pressed at that moment; the vehicle is driven
// through the on-screen pedals, as an input source of the input service, so that what it decides
// lands in the frame it decided it in.
//
// What it presses is a list of chores, each asked in turn for the button it would press now; a
// chore acts once per scene load (a press that did not land lets it try again), except the mission
// and dialog buttons, which come and go during a level. In the level list it takes the level it
// was asked for the first time, and the highest open slot after that; on a success dialog it goes
// on to the next level, on a failure dialog it starts the level again. How many tries a level
// gets and when the run ends is for whoever runs it to decide.
class Autopilot : public input::InputSource {
 public:
  // `level`: the content index to start at; none for the highest open slot.
  explicit Autopilot(core::Engine& engine, std::optional<int> level = std::nullopt);
  ~Autopilot() override;
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // Set it on the input service (alone or with other sources) for it to drive.
  void sample(input::InputFrame& frame, double seconds) override;

  // From now on, it leaves a success dialog for the menu and takes the level list's road-clean
  // mode instead of the construction levels.
  void go_on_to_road_clean() { road_clean_next_ = true; }

 private:
  struct Chore {
    const char* name;
    ui::Button* (Autopilot::*find)();
    bool repeats;
  };

  void on_frame();
  void on_scene_loaded(const std::string& name);
  void check_outcomes();
  void do_chores(std::span<const Chore> chores);
  bool done(const Chore& chore) const;
  bool success_shown() const;
  bool failure_shown() const;
  bool mission_panel_shown() const;
  // A machine on screen is still in the move a press started.
  bool machine_moving() const;

  void steer_road_clean();
  // The first scene's consent panel, accepted.
  ui::Button* consent_button();
  // The main menu's daily reward: claimed while its window is up, then its panel closed.
  ui::Button* daily_reward_claim();
  ui::Button* daily_reward_close();
  // The main menu's way to the level list.
  ui::Button* main_menu_button();
  // The mode panel's construction mode, in front of the level list.
  ui::Button* construction_mode();
  // What shows the level list when it sits on a panel behind the one on screen.
  ui::Button* level_list_opener();
  // The level button of the slot to play.
  ui::Button* level_button();
  // The mission panel's start button, once it has come alive.
  ui::Button* mission_start_button();
  // A button a mission step has put up (attach the trailer, work the crane...), once the mission
  // panel is closed and the machines have finished the move the last press started.
  ui::Button* mission_button();
  // The button the level's plan asks for now.
  ui::Button* plan_button();
  // Since when the button the plan presses last has been the only mission button on the screen.
  void watch_alone(std::int64_t now);
  // A dialog's button that takes the level on (resume after a pause, on from the rate-us panel).
  ui::Button* dialog_button();
  // The result dialogs' way on: the next level after a success, the same one after a failure.
  ui::Button* next_level_button();
  ui::Button* restart_button();
  // The road-clean mode's start and second-chance buttons.
  ui::Button* road_clean_button();
  // The level list's way to the road-clean mode, and the result dialog's way to the menu.
  ui::Button* road_clean_mode();
  ui::Button* menu_button();
  // The first button of the last look that `wanted` accepts.
  ui::Button* first_pressable(const std::function<bool(const ui::Button&)>& wanted) const;

  core::Engine& engine_;
  int hook_ = 0;
  // The content index asked for, until a level has been started from the list.
  std::optional<int> requested_;
  std::vector<std::string> done_;                             // chores done since the last scene load
  std::vector<std::pair<std::string, std::string>> pending_;  // press path, chore
  bool locked_reported_ = false;
  bool holding_steer_ = false;
  bool road_clean_next_ = false;
  std::int64_t next_look_us_ = 0;
  std::int64_t alone_since_us_ = -1;
  double last_sample_ = -1.0;
  std::vector<ui::Button*> pressable_;  // as the last look found them; only read during that look
  RoadCleanPilot road_clean_;
  AutopilotScene scene_;
  ZoneDriver driver_;
  PlanRunner plan_;
};

}  // namespace sitework::host

#include "host/monkey.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "game/hooks.hpp"
#include "host/campaign.hpp"
#include "platform/app/application.hpp"
#include "platform/core/format.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/pointer_control.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/game_manager.hpp"

namespace sitework::host {

namespace {

// A person's pace: the next action comes this long after the last one.
constexpr double kFastestGap = 0.2;
constexpr double kSlowestGap = 0.7;
// The screen is looked over for the stuck watch this often; it costs a walk of every shown object.
constexpr double kWatchGap = 1.0;
// A machine that has gone this far has not stood still.
constexpr float kMovedMetres = 0.5f;
// How many points a touch draws before it gives up finding one off the quit buttons.
constexpr int kTouchTries = 32;

// The keys a player might try: the ones the game reads, and a few others a person would.
constexpr std::array<std::string_view, 20> kKeys = {
    "Space",     "Escape",  "Return",    "R",         "W",          "A",      "S",
    "D",         "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "PageUp", "PageDown",
    "LeftShift", "Mouse0",  "Mouse1",    "Mouse2",    "E",          "Q",
};
// The axes the game reads.
constexpr std::array<std::string_view, 6> kAxes = {"Horizontal", "Vertical", "Jump",
                                                   "Mouse X",    "Mouse Y",  "Joystick Move X"};

// What a person does next, by how often: mostly buttons, as on a phone.
enum class Action { Tap, Touch, Key, Hold, Drag };
struct Weighted {
  Action action;
  int weight;
};
constexpr std::array<Weighted, 5> kActions = {{
    {Action::Tap, 45},
    {Action::Touch, 12},
    {Action::Key, 10},
    {Action::Hold, 15},
    {Action::Drag, 18},
}};

// Buttons that end the program: the random player leaves them alone, or its runs would end long
// before their time and see little.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kLeavesTheGame = {{
    {"MenuBrickvale", "ButtonYes"},
}};

bool leaves_the_game(const ui::Button* button) {
  if (!button) return false;
  return std::any_of(button->bindings().begin(), button->bindings().end(), [](const ui::ButtonBinding& b) {
    return std::any_of(kLeavesTheGame.begin(), kLeavesTheGame.end(), [&](const auto& quit) {
      return b.component == quit.first && b.method == quit.second;
    });
  });
}

// The road-clean car is steered with the "Horizontal" axis for as long as its run is on: it can
// stand pinned sideways at the road's edge until it is steered back, which is no dead end.
bool road_clean_car_steered() {
  const roadclean::GameManager* run = roadclean::GameManager::instance.get();
  return run && run->gameStarted && !run->playerLost && !run->playerWon && run->player;
}

std::vector<ui::PointerControl*> usable_controls(core::Engine& engine) {
  std::vector<ui::PointerControl*> controls;
  for (core::Scene* scene : engine.loaded_scenes())
    for (const auto& root : scene->roots())
      for (ui::PointerControl* control : root->get_components_in_children<ui::PointerControl>())
        if (control->can_be_used()) controls.push_back(control);
  return controls;
}

}  // namespace

Monkey::Monkey(core::Engine& engine, unsigned long long seed) : engine_(engine), seed_(seed), random_(seed) {
  engine_.service<scene::SceneManager>().scene_loaded.add(this, 2, [this](const std::string& name, int) {
    if (std::find(scenes_seen_.begin(), scenes_seen_.end(), name) == scenes_seen_.end())
      scenes_seen_.push_back(name);
    if (name == kGameplayScene) levels_entered_.insert(game::current_level());
    last_print_.clear();  // a new scene is a change of screen
  });
}

Monkey::~Monkey() {
  if (auto* scenes = engine_.find_service<scene::SceneManager>()) scenes->scene_loaded.remove_all_of(this);
}

void Monkey::sample(input::InputFrame& frame, double seconds) {
  if (seconds >= next_act_) {
    act(seconds);
    next_act_ = seconds + uniform(kFastestGap, kSlowestGap);
  }
  if (seconds >= next_watch_) {
    watch(seconds);
    next_watch_ = seconds + kWatchGap;
  }
  hands_.sample(frame, seconds);
}

double Monkey::uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

int Monkey::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

core::Vec2 Monkey::screen_point() {
  const auto& screen = engine_.service<app::Application>().settings();
  return {static_cast<float>(uniform(0.0, screen.screen_width)),
          static_cast<float>(uniform(0.0, screen.screen_height))};
}

void Monkey::act(double seconds) {
  int roll = pick(100);
  Action action = Action::Tap;
  for (const Weighted& w : kActions) {
    if (roll < w.weight) {
      action = w.action;
      break;
    }
    roll -= w.weight;
  }
  input::ScriptEntry entry;
  entry.at = seconds;
  std::string what;
  switch (action) {
    case Action::Tap: {
      std::vector<ui::ButtonView> buttons = ui::pressable_buttons(engine_);
      std::erase_if(buttons, [](const ui::ButtonView& view) { return leaves_the_game(view.button); });
      if (!buttons.empty()) {
        const ui::ButtonView& button =
            buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
        entry.tap.push_back(button.path);
        entry.duration = 0.0;
        what = fmt::format("tap {}", button.path);
        break;
      }
      [[fallthrough]];  // nothing to press: a finger comes down somewhere instead
    }
    case Action::Touch: {
      core::Vec2 at = screen_point();
      // A few draws find a point off the quit buttons; a screen that is all quit button is left
      // untouched this time.
      for (int tries = 1; leaves_the_game(ui::find_pressable_at(engine_, at)); ++tries) {
        if (tries == kTouchTries) return;
        at = screen_point();
      }
      entry.touch = at;
      entry.duration = 0.0;
      what = fmt::format("touch [{:.0f}, {:.0f}]", at.x, at.y);
      break;
    }
    case Action::Key: {
      const std::string_view name = kKeys[static_cast<std::size_t>(pick(static_cast<int>(kKeys.size())))];
      const input::Key key = input::key_from_name(name).value_or(input::Key::Space);
      if (pick(2) == 0) {
        entry.press.push_back(key);
        what = fmt::format("press {}", name);
      } else {
        entry.duration = uniform(0.1, 2.0);
        entry.keys.push_back(key);
        what = fmt::format("hold key {} for {:.2f} s", name, entry.duration);
      }
      break;
    }
    case Action::Hold: {
      const std::string_view axis = kAxes[static_cast<std::size_t>(pick(static_cast<int>(kAxes.size())))];
      const float value = static_cast<float>(std::round(uniform(-1.0, 1.0) * 100.0) / 100.0);
      entry.duration = uniform(0.2, 3.0);
      entry.hold.insert_or_assign(std::string(axis), value);
      what = fmt::format("hold {} at {:.2f} for {:.2f} s", axis, value, entry.duration);
      break;
    }
    case Action::Drag: {
      // Most drags start on a control a person sees, as on a stick or a pedal.
      const std::vector<ui::PointerControl*> controls = usable_controls(engine_);
      input::ScriptDrag drag;
      if (!controls.empty() && pick(4) != 0) {
        const ui::UiRect rect =
            controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))]->screen_rect();
        drag.from = {rect.x + static_cast<float>(uniform(0.0, rect.width)),
                     rect.y + static_cast<float>(uniform(0.0, rect.height))};
      } else {
        drag.from = screen_point();
      }
      const float reach = static_cast<float>(uniform(0.0, 300.0));
      const float angle = static_cast<float>(uniform(0.0, 6.283185307179586));
      drag.to = drag.from + core::Vec2(std::cos(angle), std::sin(angle)) * reach;
      drag.over = uniform(0.0, 0.5);
      entry.drag = drag;
      entry.duration = uniform(0.2, 3.0);
      what = fmt::format("drag [{:.0f}, {:.0f}] to [{:.0f}, {:.0f}] for {:.2f} s", drag.from.x, drag.from.y,
                         drag.to.x, drag.to.y, entry.duration);
      break;
    }
  }
  hands_.append(std::move(entry));
  ++presses_;
  remember(seconds, std::move(what));
}

void Monkey::remember(double seconds, std::string what) {
  core::log_info(core::format("[MONKEY] {0}", what));
  last_actions_.push_back(fmt::format("{:.2f} s {} ({})", seconds, what, scene::active_scene_name()));
  if (last_actions_.size() > kRemembered) last_actions_.pop_front();
}

// The scene and what a person sees of it; `controls` is set when an on-screen control can be
// worked.
std::string Monkey::fingerprint(bool& controls) const {
  controls = !usable_controls(engine_).empty() || road_clean_car_steered();
  const ui::ScreenView view = ui::view_screen(engine_);
  std::string print = scene::active_scene_name();
  for (const std::string& panel : view.panels) print += "\npanel " + panel;
  for (const ui::TextView& text : view.texts) print += "\ntext " + text.path + " " + text.text;
  for (const ui::ButtonView& button : view.buttons) print += "\nbutton " + button.path;
  return print;
}

void Monkey::watch(double seconds) {
  if (stuck_) return;
  bool controls = false;
  std::string print = fingerprint(controls);
  const vehicle::VehicleController* vehicle = vehicle::VehicleSceneManager::current().active_player_vehicle();
  const core::Vec3 at = vehicle ? vehicle->transform().position() : core::Vec3(0.0f);
  const bool moved = vehicle && glm::distance(at, vehicle_at_) > kMovedMetres;
  if (controls || moved || print != last_print_) {
    last_print_ = std::move(print);
    same_since_ = seconds;
    vehicle_at_ = at;
    return;
  }
  if (seconds - same_since_ < kStuckSeconds) return;
  std::string screen;
  const ui::ScreenView view = ui::view_screen(engine_);
  for (const std::string& panel : view.panels) screen += (screen.empty() ? "panels " : ", ") + panel;
  if (view.buttons.empty()) {
    screen += screen.empty() ? "no button shown" : "; no button shown";
  } else {
    for (std::size_t i = 0; i < view.buttons.size(); ++i)
      screen += (i == 0 ? (screen.empty() ? "buttons " : "; buttons ") : ", ") + view.buttons[i].path;
  }
  const std::string& scene = scene::active_scene_name();
  stuck_ = Stuck{same_since_, scene, scene == kGameplayScene ? game::current_level() : -1, screen};
}

}  // namespace sitework::host

#include "host/autopilot.hpp"

#include <algorithm>

#include "flow/game_dialogs.hpp"
#include "flow/level_selection.hpp"
#include "flow/playlist_runtime.hpp"
#include "flow/statements.hpp"
#include "game/hooks.hpp"
#include "host/first_scene_pilot.hpp"
#include "host/menu_pilot.hpp"
#include "host/roadclean_pilot.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/ui/ui_service.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::host {

namespace {

// A person looks at the screen a few times a second, not at every frame; what the autopilot keeps
// of the scene is taken again now and then, for what appears while a scene runs.
constexpr std::int64_t kLookUs = 100'000;
constexpr std::int64_t kSceneRefreshUs = 5'000'000;

ui::Button* usable_button(core::GameObject* object) {
  if (!object) return nullptr;
  ui::Button* button = object->get_component<ui::Button>();
  return button && button->can_be_used() ? button : nullptr;
}

// A level button of the list whose click asks the list for level `number`.
bool passes_number(const core::GameObject* level, int number) {
  const ui::Button* button = level ? level->get_component<ui::Button>() : nullptr;
  if (!button) return false;
  return std::any_of(button->bindings().begin(), button->bindings().end(), [&](const ui::ButtonBinding& b) {
    return b.component == "Level_Selection" && b.method == "levels" && b.argument == number;
  });
}

// A shown, usable button whose click switches on a hidden object that holds `object`: the way a
// panel behind the one on screen is reached.
ui::Button* button_that_shows(core::Engine& engine, const core::GameObject& object) {
  for (const ui::ButtonView& view : ui::pressable_buttons(engine)) {
    for (const ui::ButtonBinding& binding : view.button->bindings()) {
      const core::GameObject* target = binding.target.get();
      if (binding.component == "GameObject" && binding.method == "SetActive" && binding.argument != 0 &&
          target && !target->active_self() && object.transform().is_child_of(target->transform()))
        return view.button;
    }
  }
  return nullptr;
}

bool shown(const core::Ref<core::GameObject>& object) { return object && object->active_in_hierarchy(); }

ui::Button* first_usable(const std::vector<core::Ref<ui::Button>>& buttons) {
  for (const core::Ref<ui::Button>& ref : buttons) {
    ui::Button* button = ref.get();
    if (button && button->game_object().active_in_hierarchy() && button->can_be_used()) return button;
  }
  return nullptr;
}

}  // namespace

Autopilot::Autopilot(core::Engine& engine) : engine_(engine), level_(game::current_level()) {
  hook_ = engine_.add_hook(core::Phase::Input, [this] { on_frame(); });
  engine_.service<scene::SceneManager>().scene_loaded.add(this, 1, [this](const std::string&, int) {
    done_.clear();
    pending_.clear();
    scene_.forget();
    driver_.reset();
    if (holding_steer_) {
      input::InputService::current().release_axis("Horizontal");
      holding_steer_ = false;
    }
  });
}

Autopilot::~Autopilot() {
  engine_.remove_hook(hook_);
  if (auto* scenes = engine_.find_service<scene::SceneManager>()) scenes->scene_loaded.remove_all_of(this);
}

void Autopilot::on_frame() {
  static constexpr Chore kChores[] = {
      {"consent", &Autopilot::consent_button, false},
      {"daily reward", &Autopilot::daily_reward_claim, false},
      {"daily reward close", &Autopilot::daily_reward_close, false},
      {"main menu", &Autopilot::main_menu_button, false},
      {"construction mode", &Autopilot::construction_mode, false},
      {"level list", &Autopilot::level_list_opener, false},
      {"level button", &Autopilot::level_button, false},
      {"mission start", &Autopilot::mission_start_button, false},
      {"mission button", &Autopilot::mission_button, true},
      {"dialog button", &Autopilot::dialog_button, true},
  };
  check_outcomes();
  ui::UiService& interface = ui::UiService::current();
  if (scene::active_scene_name() == RoadCleanPilot::kScene) {
    drive_road_clean(interface);
    return;
  }
  if (interface.has_queued_presses() || !pending_.empty()) return;
  const std::int64_t now = engine_.clock().unscaled_us();
  if (now < next_look_us_) return;
  next_look_us_ = now + kLookUs;
  scene_.keep_fresh(engine_, kSceneRefreshUs);
  if (result_shown()) return;
  for (const Chore& chore : kChores) {
    if (done(chore)) continue;
    ui::Button* button = (this->*chore.find)();
    if (!button) continue;
    const std::string path = ui::path_of(button->game_object());
    core::log_info(core::format("[AUTOPILOT] {0}: pressing {1}", chore.name, path));
    interface.queue_press_path(path);
    pending_.emplace_back(path, chore.name);
    return;
  }
}

// A press that found nothing to press (the screen changed under it) lets its chore try again.
void Autopilot::check_outcomes() {
  for (const ui::PressOutcome& outcome : ui::UiService::current().take_outcomes()) {
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const auto& p) { return p.first == outcome.request.key; });
    if (it == pending_.end()) continue;
    if (outcome.pressed) {
      done_.push_back(it->second);
    } else {
      next_look_us_ = 0;  // look again at once
    }
    pending_.erase(it);
  }
}

bool Autopilot::done(const Chore& chore) const {
  return !chore.repeats && std::find(done_.begin(), done_.end(), chore.name) != done_.end();
}

bool Autopilot::result_shown() const {
  const game::GameDialogs* dialogs = game::GameDialogs::instance.get();
  return dialogs && (shown(dialogs->successPanel) || shown(dialogs->failedPanel));
}

bool Autopilot::mission_panel_shown() const {
  return std::any_of(scene_.mission_panels.begin(), scene_.mission_panels.end(),
                     [](const core::Ref<game::Statements>& panel) {
                       return panel && panel->game_object().active_in_hierarchy();
                     });
}

// The vehicle goes where the level's markers send it once the mission panel is closed; a result
// dialog ends the drive.
void Autopilot::sample(input::InputFrame& frame, double seconds) {
  const float dt = last_sample_ < 0.0 ? 0.0f : static_cast<float>(seconds - last_sample_);
  last_sample_ = seconds;
  scene_.keep_fresh(engine_, kSceneRefreshUs);
  if (scene_.steps.empty() || result_shown() || mission_panel_shown()) return;
  const vehicle::VehicleController* vehicle = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (!vehicle) return;
  driver_.drive(*vehicle, scene_, frame, dt);
}

// The road-clean run is played continuously: its start and second-chance buttons may come more
// than once in a run, so it does not go through the once-per-load chores.
void Autopilot::drive_road_clean(ui::UiService& interface) {
  const RoadCleanPilot::Move move = road_clean_.next(engine_);
  input::InputService::current().hold_axis("Horizontal", move.horizontal);
  holding_steer_ = true;
  if (move.press && !interface.has_queued_presses()) {
    const std::string path = ui::path_of(move.press->game_object());
    core::log_info(core::format("[AUTOPILOT] road clean: pressing {0}", path));
    interface.queue_press_path(path);
  }
}

ui::Button* Autopilot::consent_button() {
  return scene_.consent_screen ? FirstScenePilot::accept_button(engine_) : nullptr;
}

// The way on from the main menu to the level list.
ui::Button* Autopilot::main_menu_button() {
  if (scene::active_scene_name() != "MainMenu") return nullptr;
  return ui::find_pressable_by_label(engine_, "Play");
}

ui::Button* Autopilot::daily_reward_claim() { return MenuPilot::daily_reward_claim(engine_); }

ui::Button* Autopilot::daily_reward_close() { return MenuPilot::daily_reward_close(engine_); }

ui::Button* Autopilot::construction_mode() { return MenuPilot::construction_mode(engine_); }

ui::Button* Autopilot::level_list_opener() {
  game::Level_Selection* list = scene_.level_list.get();
  if (!list || list->game_object().active_in_hierarchy()) return nullptr;
  return button_that_shows(engine_, list->game_object());
}

ui::Button* Autopilot::level_button() {
  game::Level_Selection* list = scene_.level_list.get();
  if (!list || !list->game_object().active_in_hierarchy()) return nullptr;

  // The list reads a button's number as a 1-based slot in playlist mode and as the content index
  // in legacy mode; the button to press is the one passing that number.
  int number = level_;
  if (list->playlist_mode()) {
    const int slot = game::slot_of_content(*list->playlist, level_);
    const int highest = game::PlaylistRuntime::GetHighestUnlockedPos(list->playlist->count());
    if ((slot < 0 || slot > highest) && !locked_reported_) {
      locked_reported_ = true;
      core::log_warning(core::format(
          "[AUTOPILOT] level {0} is not an open slot of the play order (frontier {1})", level_, highest));
    }
    if (slot < 0) return nullptr;
    number = slot + 1;
  }
  for (const core::Ref<core::GameObject>& level : list->levelsContent) {
    if (passes_number(level.get(), number)) return usable_button(level.get());
  }
  return nullptr;
}

ui::Button* Autopilot::mission_start_button() {
  for (const core::Ref<game::Statements>& panel : scene_.mission_panels) {
    if (!panel || !panel->game_object().active_in_hierarchy()) continue;
    if (ui::Button* button = usable_button(panel->play.get())) return button;
  }
  return nullptr;
}

ui::Button* Autopilot::mission_button() { return first_usable(scene_.mission_buttons); }

ui::Button* Autopilot::dialog_button() { return first_usable(scene_.dialog_buttons); }

}  // namespace sitework::host

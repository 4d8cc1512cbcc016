#include "host/autopilot.hpp"

#include <algorithm>

#include "flow/level_selection.hpp"
#include "flow/playlist_runtime.hpp"
#include "flow/statements.hpp"
#include "game/hooks.hpp"
#include "host/first_scene_pilot.hpp"
#include "host/roadclean_pilot.hpp"
#include "platform/input/input_service.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::host {

namespace {

template <class T>
T* find_in_active_scene(core::Engine& engine) {
  for (const auto& root : engine.active_scene().roots()) {
    if (T* found = root->get_component_in_children<T>(true)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> all_in_active_scene(core::Engine& engine) {
  std::vector<T*> found;
  for (const auto& root : engine.active_scene().roots()) {
    for (T* t : root->get_components_in_children<T>()) found.push_back(t);
  }
  return found;
}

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

bool is_within(const core::GameObject& object, const core::GameObject& ancestor) {
  for (const core::GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// A shown, usable button whose click switches on a hidden object that holds `object`: the way a
// panel behind the one on screen is reached.
ui::Button* button_that_shows(core::Engine& engine, const core::GameObject& object) {
  for (const ui::ButtonView& view : ui::pressable_buttons(engine)) {
    for (const ui::ButtonBinding& binding : view.button->bindings()) {
      const core::GameObject* target = binding.target.get();
      if (binding.component == "GameObject" && binding.method == "SetActive" && binding.argument != 0 &&
          target && !target->active_self() && is_within(object, *target))
        return view.button;
    }
  }
  return nullptr;
}

}  // namespace

Autopilot::Autopilot(core::Engine& engine) : engine_(engine), level_(game::current_level()) {
  hook_ = engine_.add_hook(core::Phase::Input, [this] { on_frame(); });
  engine_.service<scene::SceneManager>().scene_loaded.add(this, 1, [this](const std::string&, int) {
    done_.clear();
    pending_.clear();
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
      {"consent", &Autopilot::consent_button},
      {"main menu", &Autopilot::main_menu_button},
      {"level list", &Autopilot::level_list_opener},
      {"level button", &Autopilot::level_button},
      {"mission start", &Autopilot::mission_start_button},
  };
  check_outcomes();
  ui::UiService& interface = ui::UiService::current();
  if (scene::active_scene_name() == RoadCleanPilot::kScene) {
    drive_road_clean(interface);
    return;
  }
  if (interface.has_queued_presses() || !pending_.empty()) return;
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
    if (outcome.pressed) done_.push_back(it->second);
    pending_.erase(it);
  }
}

bool Autopilot::done(const Chore& chore) const {
  return std::find(done_.begin(), done_.end(), chore.name) != done_.end();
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

ui::Button* Autopilot::consent_button() { return FirstScenePilot::accept_button(engine_); }

// The way on from the main menu to the level list.
ui::Button* Autopilot::main_menu_button() {
  if (scene::active_scene_name() != "MainMenu") return nullptr;
  return ui::find_pressable_by_label(engine_, "Play");
}

ui::Button* Autopilot::level_list_opener() {
  game::Level_Selection* list = find_in_active_scene<game::Level_Selection>(engine_);
  if (!list || list->game_object().active_in_hierarchy()) return nullptr;
  return button_that_shows(engine_, list->game_object());
}

ui::Button* Autopilot::level_button() {
  game::Level_Selection* list = find_in_active_scene<game::Level_Selection>(engine_);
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
  for (game::Statements* panel : all_in_active_scene<game::Statements>(engine_)) {
    if (ui::Button* button = usable_button(panel->play.get())) return button;
  }
  return nullptr;
}

}  // namespace sitework::host

#include "host/autopilot.hpp"

#include <algorithm>
#include <functional>
#include <span>

#include "flow/construction_manager.hpp"
#include "flow/game_dialogs.hpp"
#include "flow/level_selection.hpp"
#include "flow/playlist_runtime.hpp"
#include "flow/statements.hpp"
#include "host/campaign.hpp"
#include "host/first_scene_pilot.hpp"
#include "host/menu_pilot.hpp"
#include "missions/mission_step.hpp"
#include "platform/anim/animator.hpp"
#include "platform/app/host_events.hpp"
#include "platform/core/component_cast.hpp"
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

// A person looks at the screen a few times a second, not at every frame.
constexpr std::int64_t kLookUs = 100'000;
// A button pressed last waits until it has been the only mission button on the screen for longer
// than a chain pauses between two of its buttons (the excavator's shows the next one 2 s later).
constexpr std::int64_t kAloneUs = 3'000'000;

ui::Button* usable_button(core::GameObject* object) {
  if (!object) return nullptr;
  ui::Button* button = object->get_component<ui::Button>();
  return button && button->can_be_used() ? button : nullptr;
}

bool calls(const ui::Button& button, std::string_view component, std::string_view method) {
  return std::any_of(button.bindings().begin(), button.bindings().end(), [&](const ui::ButtonBinding& b) {
    return b.component == component && b.method == method;
  });
}

// A level button of the list whose click asks the list for level `number`.
bool passes_number(const core::GameObject* level, int number) {
  const ui::Button* button = level ? level->get_component<ui::Button>() : nullptr;
  if (!button) return false;
  return std::any_of(button->bindings().begin(), button->bindings().end(), [&](const ui::ButtonBinding& b) {
    return b.component == "Level_Selection" && b.method == "levels" && b.argument == number;
  });
}

bool calls_mission_step(const ui::Button& button) {
  return std::any_of(button.bindings().begin(), button.bindings().end(), [](const ui::ButtonBinding& b) {
    const core::GameObject* target = b.target.get();
    const core::ClassInfo* cls = core::ClassRegistry::instance().find(b.component);
    return target && cls &&
           core::cached_cast<game::MissionStep>(core::find_component_of_class(*target, *cls));
  });
}

bool shown(const core::Ref<core::GameObject>& object) { return object && object->active_in_hierarchy(); }

// A person drives only with the pedals and the wheel on the screen: while a cut-scene or a step
// holds the vehicle, the controls are hidden, and whatever moves the vehicle then is the game's.
bool driving_controls_shown() {
  const game::ConstructionManager* manager = game::ConstructionManager::instance.get();
  return !manager || !manager->DrivingControls || shown(manager->DrivingControls);
}

}  // namespace

Autopilot::Autopilot(core::Engine& engine, std::optional<int> level) : engine_(engine), requested_(level) {
  hook_ = engine_.add_hook(core::Phase::Input, [this] { on_frame(); });
  engine_.service<scene::SceneManager>().scene_loaded.add(
      this, 1, [this](const std::string& name, int) { on_scene_loaded(name); });
}

Autopilot::~Autopilot() {
  engine_.remove_hook(hook_);
  if (auto* scenes = engine_.find_service<scene::SceneManager>()) scenes->scene_loaded.remove_all_of(this);
}

void Autopilot::on_scene_loaded(const std::string& name) {
  done_.clear();
  pending_.clear();
  scene_.forget();
  driver_.reset();
  plan_.reset();
  next_look_us_ = 0;
  alone_since_us_ = -1;
  // The level asked for is where the campaign starts; after that it goes on from slot to slot.
  if (name == kGameplayScene) requested_.reset();
  if (holding_steer_) {
    input::InputService::current().release_axis("Horizontal");
    holding_steer_ = false;
  }
}

void Autopilot::on_frame() {
  static constexpr Chore kPlay[] = {
      {"consent", &Autopilot::consent_button, false},
      {"daily reward", &Autopilot::daily_reward_claim, false},
      {"daily reward close", &Autopilot::daily_reward_close, false},
      {"main menu", &Autopilot::main_menu_button, false},
      {"construction mode", &Autopilot::construction_mode, false},
      {"level list", &Autopilot::level_list_opener, false},
      {"level button", &Autopilot::level_button, false},
      {"mission start", &Autopilot::mission_start_button, false},
      {"mission button", &Autopilot::mission_button, true},
      {"plan button", &Autopilot::plan_button, true},
      {"dialog button", &Autopilot::dialog_button, true},
  };
  static constexpr Chore kSuccess[] = {{"next level", &Autopilot::next_level_button, false}};
  // Once the campaign is over: from the result dialog to the menu, and from the level list on to
  // the road-clean mode (the mode panel's, else the level panel's button behind it).
  static constexpr Chore kSuccessToMenu[] = {{"menu", &Autopilot::menu_button, false}};
  static constexpr Chore kToRoadClean[] = {
      {"daily reward", &Autopilot::daily_reward_claim, false},
      {"daily reward close", &Autopilot::daily_reward_close, false},
      {"main menu", &Autopilot::main_menu_button, false},
      {"road clean mode", &Autopilot::road_clean_mode, false},
      {"construction mode", &Autopilot::construction_mode, false},
      {"level list", &Autopilot::level_list_opener, false},
      {"dialog button", &Autopilot::dialog_button, true},
  };
  static constexpr Chore kFailure[] = {{"restart", &Autopilot::restart_button, false}};
  // Its start and second-chance buttons may come more than once in a run.
  static constexpr Chore kRoadClean[] = {{"road clean", &Autopilot::road_clean_button, true}};

  check_outcomes();
  const bool road_clean = scene::active_scene_name() == RoadCleanPilot::kScene;
  if (road_clean) steer_road_clean();  // the car is steered in every frame

  ui::UiService& interface = ui::UiService::current();
  if (interface.has_queued_presses() || !pending_.empty()) return;
  const std::int64_t now = engine_.clock().unscaled_us();
  if (now < next_look_us_) return;
  next_look_us_ = now + kLookUs;

  scene_.look(engine_);
  const auto* vehicle = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (vehicle) driver_.look(*vehicle, scene_);
  // The plan's steps wait for the level to start, as the player does.
  if (!mission_panel_shown()) plan_.look(scene_.plan.get(), vehicle, now);
  // A stage has no dialog to end it: its plan's last step is where it is finished.
  if (plan_.just_finished() && scene::active_scene_name() != kGameplayScene) {
    core::log_info("[AUTOPILOT] plan: the stage is finished");
    app::notify_host(kStageFinished);
  }
  pressable_ = ui::pressable_in_order(engine_);
  watch_alone(now);
  if (road_clean)
    do_chores(kRoadClean);
  else if (success_shown())
    do_chores(road_clean_next_ ? std::span<const Chore>(kSuccessToMenu) : std::span<const Chore>(kSuccess));
  else if (road_clean_next_)
    do_chores(kToRoadClean);
  else if (failure_shown())
    do_chores(kFailure);
  else
    do_chores(kPlay);
  pressable_.clear();
}

void Autopilot::do_chores(std::span<const Chore> chores) {
  for (const Chore& chore : chores) {
    if (done(chore)) continue;
    ui::Button* button = (this->*chore.find)();
    if (!button) continue;
    const std::string path = ui::path_of(button->game_object());
    core::log_info(core::format("[AUTOPILOT] {0}: pressing {1}", chore.name, path));
    ui::UiService::current().queue_press_path(path);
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

bool Autopilot::success_shown() const {
  const game::GameDialogs* dialogs = game::GameDialogs::instance.get();
  return dialogs && shown(dialogs->successPanel);
}

bool Autopilot::failure_shown() const {
  const game::GameDialogs* dialogs = game::GameDialogs::instance.get();
  return dialogs && shown(dialogs->failedPanel);
}

bool Autopilot::mission_panel_shown() const {
  return std::any_of(scene_.mission_panels.begin(), scene_.mission_panels.end(),
                     [](const core::Ref<game::Statements>& panel) {
                       return panel && panel->game_object().active_in_hierarchy();
                     });
}

bool Autopilot::machine_moving() const {
  return std::any_of(
      scene_.animators.begin(), scene_.animators.end(),
      [](const core::Ref<anim::Animator>& machine) { return machine && machine->in_one_shot(); });
}

// The vehicle goes where the level's plan, or else its markers, send it once the mission panel is
// closed; a result dialog ends the drive.
void Autopilot::sample(input::InputFrame& frame, double seconds) {
  const float dt = last_sample_ < 0.0 ? 0.0f : static_cast<float>(seconds - last_sample_);
  last_sample_ = seconds;
  if (success_shown() || failure_shown() || mission_panel_shown()) return;
  const vehicle::VehicleController* vehicle = vehicle::VehicleSceneManager::current().active_player_vehicle();
  if (plan_.holds(scene_.plan.get())) {
    plan_.act(vehicle, frame, dt, seconds);
    return;
  }
  // Zones are driven to only while the driving controls are shown: a cut-scene or a truck the game
  // rolls by itself is waited out.
  if (scene_.steps.empty() || !vehicle || !driving_controls_shown()) return;
  driver_.drive(*vehicle, frame, dt);
}

void Autopilot::steer_road_clean() {
  input::InputService::current().hold_axis("Horizontal", road_clean_.next(engine_).horizontal);
  holding_steer_ = true;
}

ui::Button* Autopilot::road_clean_button() { return road_clean_.next(engine_).press; }

ui::Button* Autopilot::consent_button() { return FirstScenePilot::accept_button(engine_); }

// The way on from the main menu to the level list.
ui::Button* Autopilot::main_menu_button() {
  if (scene::active_scene_name() != "MainMenu") return nullptr;
  return ui::find_pressable_by_label(engine_, "Play");
}

ui::Button* Autopilot::daily_reward_claim() { return MenuPilot::daily_reward_claim(engine_); }

ui::Button* Autopilot::daily_reward_close() { return MenuPilot::daily_reward_close(engine_); }

ui::Button* Autopilot::construction_mode() { return MenuPilot::construction_mode(engine_); }

// A shown, usable button whose click switches on a hidden object that holds the level list: the
// way a panel behind the one on screen is reached.
ui::Button* Autopilot::level_list_opener() {
  const game::Level_Selection* list = scene_.level_list.get();
  if (!list || list->game_object().active_in_hierarchy()) return nullptr;
  for (ui::Button* button : pressable_) {
    for (const ui::ButtonBinding& binding : button->bindings()) {
      const core::GameObject* target = binding.target.get();
      if (binding.component == "GameObject" && binding.method == "SetActive" && binding.argument != 0 &&
          target && !target->active_self() && list->transform().is_child_of(target->transform()))
        return button;
    }
  }
  return nullptr;
}

ui::Button* Autopilot::level_button() {
  game::Level_Selection* list = scene_.level_list.get();
  if (!list || !list->game_object().active_in_hierarchy()) return nullptr;

  // The list reads a button's number as a 1-based slot in playlist mode and as the content index
  // in legacy mode; the button to press is the one passing that number.
  int number = 0;
  if (list->playlist_mode()) {
    const int highest = game::PlaylistRuntime::GetHighestUnlockedPos(list->playlist->count());
    int slot = highest;
    if (requested_) {
      slot = game::slot_of_content(*list->playlist, *requested_);
      if (slot < 0 || slot > highest) {
        if (!locked_reported_)
          core::log_warning(
              core::format("[AUTOPILOT] level {0} is not an open slot of the play order (frontier {1})",
                           *requested_, highest));
        locked_reported_ = true;
        return nullptr;
      }
    }
    number = slot + 1;
  } else {
    number = requested_ ? *requested_ : std::max(list->levelOpen, 1) - 1;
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

ui::Button* Autopilot::first_pressable(const std::function<bool(const ui::Button&)>& wanted) const {
  const auto it =
      std::find_if(pressable_.begin(), pressable_.end(), [&](const ui::Button* b) { return wanted(*b); });
  return it == pressable_.end() ? nullptr : *it;
}

// A person presses nothing under the mission panel, and lets a crane finish its swing before the
// next press, even where the chain shows the next button at once.
ui::Button* Autopilot::mission_button() {
  if (mission_panel_shown() || machine_moving()) return nullptr;
  return first_pressable([this](const ui::Button& b) { return calls_mission_step(b) && !plan_.keeps(b); });
}

// A button the plan wants pressed alone waits until it is the last mission button on the screen
// and the machines have finished their move: level 7's "Tip" stands over the excavator's buttons,
// and tipping before they have loaded the truck tips nothing.
ui::Button* Autopilot::plan_button() {
  const PlanRunner::Wanted wanted = plan_.button();
  if (!wanted.button) return nullptr;
  if (wanted.alone && (alone_since_us_ < 0 || engine_.clock().unscaled_us() - alone_since_us_ < kAloneUs))
    return nullptr;
  return first_pressable([&](const ui::Button& b) { return &b == wanted.button; });
}

// Watched at every look, whatever is pressed in it.
void Autopilot::watch_alone(std::int64_t now) {
  const PlanRunner::Wanted wanted = plan_.button();
  const bool alone =
      wanted.button && wanted.alone && !machine_moving() &&
      !first_pressable([&](const ui::Button& b) { return &b != wanted.button && calls_mission_step(b); });
  if (!alone) {
    alone_since_us_ = -1;
  } else if (alone_since_us_ < 0) {
    alone_since_us_ = now;
  }
}

ui::Button* Autopilot::dialog_button() {
  return first_pressable([](const ui::Button& b) {
    return calls(b, "GameDialogs", "Dia_Resume") || calls(b, "GameDialogs", "Dia_Success");
  });
}

ui::Button* Autopilot::next_level_button() {
  return first_pressable([](const ui::Button& b) { return calls(b, "GameDialogs", "Btn_Next"); });
}

ui::Button* Autopilot::restart_button() {
  return first_pressable([](const ui::Button& b) { return calls(b, "GameDialogs", "Btn_Restart"); });
}

ui::Button* Autopilot::road_clean_mode() {
  return first_pressable([](const ui::Button& b) { return calls(b, "Level_Selection", "CleanRoad_Mode"); });
}

ui::Button* Autopilot::menu_button() {
  return first_pressable([](const ui::Button& b) { return calls(b, "GameDialogs", "Btn_Main"); });
}

}  // namespace sitework::host

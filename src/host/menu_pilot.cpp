/*
 * Finds the front-end button to press next, without pressing it. Both daily reward finders share
 * one walk over the loaded scenes and split on whether the reward panel is up, so a window never
 * offers claim and close at once. Nothing is remembered between calls: each one reads the live
 * objects again.
 */
#include "host/menu_pilot.hpp"

#include <algorithm>

#include "flow/daily_rewards_simple_ui.hpp"
#include "flow/mode_selection_construction.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/screen_view.hpp"

namespace sitework::host {

namespace {

bool shown(const core::Ref<core::GameObject>& object) { return object && object->active_in_hierarchy(); }

// Null for an unset reference, a hidden object or a button that cannot be used now.
ui::Button* usable(const core::Ref<ui::Button>& button) {
  ui::Button* b = button.get();
  return b && b->game_object().active_in_hierarchy() && b->can_be_used() ? b : nullptr;
}

// The menu's reward windows that are on screen now (the calendar's object lives across loads, so
// every loaded scene is looked at).
template <class F>
ui::Button* in_shown_windows(core::Engine& engine, F&& pick) {
  if (scene::active_scene_name() != "MainMenu") return nullptr;
  for (core::Scene* scene : engine.loaded_scenes()) {
    for (const auto& root : scene->roots()) {
      for (game::DailyRewardsSimpleUI* window :
           root->get_components_in_children<game::DailyRewardsSimpleUI>(true)) {
        if (!shown(window->canvas)) continue;
        // A null pick moves on to the next window instead of ending the search.
        if (ui::Button* button = pick(*window)) return button;
      }
    }
  }
  return nullptr;
}

// Goes by what the button is bound to call, not its path or text; one matching binding is enough.
bool opens_first_mode(const ui::Button& button) {
  return std::any_of(button.bindings().begin(), button.bindings().end(), [](const ui::ButtonBinding& b) {
    return b.component == "Mode_Selection_Construction" && b.method == "First_Mode_Button";
  });
}

}  // namespace

ui::Button* MenuPilot::daily_reward_claim(core::Engine& engine) {
  return in_shown_windows(engine, [](game::DailyRewardsSimpleUI& window) -> ui::Button* {
    return shown(window.panelReward) ? nullptr : usable(window.buttonClaim);
  });
}

ui::Button* MenuPilot::daily_reward_close(core::Engine& engine) {
  return in_shown_windows(engine, [](game::DailyRewardsSimpleUI& window) -> ui::Button* {
    return shown(window.panelReward) ? usable(window.buttonCloseReward) : nullptr;
  });
}

ui::Button* MenuPilot::construction_mode(core::Engine& engine) {
  const game::Mode_Selection_Construction* panel = game::Mode_Selection_Construction::ins.get();
  if (!panel || !shown(panel->Mode_Select_Panel)) return nullptr;
  // The buttons come from the whole screen, so one outside the panel is passed over even if bound
  // to the same method.
  for (const ui::ButtonView& view : ui::pressable_buttons(engine))
    if (view.button->transform().is_child_of(panel->Mode_Select_Panel->transform()) &&
        opens_first_mode(*view.button))
      return view.button;
  return nullptr;
}

}  // namespace sitework::host

#include "host/first_scene_pilot.hpp"

#include "flow/ads_consent_first_controller.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::host {

namespace {

bool accepts(const ui::Button& button) {
  for (const ui::ButtonBinding& binding : button.bindings())
    if (binding.component == "AdsConsentFirstController" && binding.method == "Okbutton") return true;
  return false;
}

}  // namespace

ui::Button* FirstScenePilot::accept_button(core::Engine& engine) {
  for (const auto& root : engine.active_scene().roots()) {
    auto* controller = root->get_component_in_children<game::AdsConsentFirstController>(true);
    if (!controller) continue;
    const core::GameObject* panel = controller->consentadPanel.get();
    if (!panel || !panel->active_in_hierarchy()) return nullptr;
    for (const ui::ButtonView& view : ui::pressable_buttons(engine))
      if (view.button->transform().is_child_of(panel->transform()) && accepts(*view.button))
        return view.button;
    return nullptr;
  }
  return nullptr;
}

void FirstScenePilot::on_frame(core::Engine& engine) {
  ui::UiService& interface = engine.service<ui::UiService>();
  if (interface.has_queued_presses()) return;
  ui::Button* button = accept_button(engine);
  if (!button) return;
  const std::string path = ui::path_of(button->game_object());
  core::log_info(core::format("[AUTOPILOT] consent: pressing {0}", path));
  interface.queue_press_path(path);
}

}  // namespace sitework::host

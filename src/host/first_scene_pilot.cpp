/*
 * Looks each frame for a pressable button that accepts the consent panel and queues a press of it
 * by path.
 */
#include "host/first_scene_pilot.hpp"

#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::host {

namespace {

// Goes by what the button calls, not by its label or place, so either can change without breaking
// this.
bool accepts(const ui::Button& button) {
  for (const ui::ButtonBinding& binding : button.bindings())
    if (binding.component == "AdsConsentFirstController" && binding.method == "Okbutton") return true;
  return false;
}

}  // namespace

ui::Button* FirstScenePilot::accept_button(core::Engine& engine) {
  // A button that can be pressed is on screen: the panel it sits on is shown.
  for (ui::Button* button : ui::pressable_in_order(engine))
    if (accepts(*button)) return button;
  return nullptr;
}

void FirstScenePilot::on_frame(core::Engine& engine) {
  ui::UiService& interface = engine.service<ui::UiService>();
  // The button can stay pressable while a press waits; without this test another would be queued
  // on each frame.
  if (interface.has_queued_presses()) return;
  ui::Button* button = accept_button(engine);
  if (!button) return;
  const std::string path = ui::path_of(button->game_object());
  core::log_info(core::format("[AUTOPILOT] consent: pressing {0}", path));
  interface.queue_press_path(path);
}

}  // namespace sitework::host

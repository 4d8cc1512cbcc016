/*
 * Runs a level list's loading screen as a coroutine: it swaps the screen's parts, starts the scene
 * load, then moves the bar once per frame until the load is done. Missing parts are reported at
 * the start and skipped afterwards, so an incomplete screen still loads its scene.
 */
#include "flow/loading_bar.hpp"

#include <algorithm>

#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::game {

namespace {

void set_active(core::GameObject* object, bool active) {
  if (object) object->set_active(active);
}

// The screen's references are required; a missing one is reported once and its step left out.
void report_missing(const core::Ref<core::Component>& owner, const LoadingScreen& screen) {
  const core::Component* screen_owner = owner.get();
  if (!screen_owner) return;
  scene::require(screen.back, *screen_owner, "back");
  scene::require(screen.loading, *screen_owner, "loading");
  scene::require(screen.button_back, *screen_owner, "button_back");
  scene::require(screen.slider, *screen_owner, "loadingslider");
  scene::require(screen.text, *screen_owner, "loadingtext");
}

}  // namespace

std::string loading_bar_text(float bar) {
  return core::format("<size=160>{0}%</size>", core::to_text(bar * 100.0f, "F0"));
}

// The parameters are taken by value because the routine outlives the call: references could dangle
// after the first co_await.
core::Routine load_behind_bar(core::Ref<core::Component> owner, LoadingScreen screen, std::string scene) {
  report_missing(owner, screen);
  set_active(screen.button_back.get(), false);
  set_active(screen.loading.get(), true);
  set_active(screen.back.get(), false);
  // One frame passes here so that the loading screen can appear before the load begins.
  co_await core::next_frame();

  const std::shared_ptr<scene::SceneLoadOperation> load = scene::load_scene_async(scene);
  if (!load) co_return;  // not in the build list: the scene manager has said so
  load->set_allow_scene_activation(false);
  core::log_info("Pro :" + core::to_text(load->progress()));

  float bar = screen.slider ? screen.slider->value() : 0.0f;
  while (!load->is_done()) {
    ui::Slider* slider = screen.slider.get();
    // Without a slider the local bar carries the progress on, so the load can still finish. A 0.02
    // s frame adds 0.002.
    bar = std::min(1.0f, (slider ? slider->value() : bar) + core::Time::deltaTime() * kLoadingBarPerSecond);
    if (slider) {
      slider->set_value(bar);
      bar = slider->value();
    }
    if (ui::Text* text = screen.text.get()) text->set_text(loading_bar_text(bar));
    // The exact comparison can succeed because std::min yields precisely 1.0f once the sum reaches
    // it.
    if (load->progress() >= 0.9f && bar == 1.0f) load->set_allow_scene_activation(true);
    co_await core::next_frame();
  }
}

}  // namespace sitework::game

/*
 * Opens the first `levelOpen` buttons of a level list each frame and takes the player out of it,
 * either straight to the main menu or behind a loading bar. A bar load is begun through
 * start_loading, whose flag makes further taps on the road-clean button do nothing.
 */
#include "flow/level_list.hpp"

#include <algorithm>

#include "flow/screen_parts.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/button.hpp"

namespace sitework::game {

void LevelList::on_update() {
  // `levelOpen` is a count and may exceed the row: 52 over 40 buttons stops after position 39.
  const int open = std::min(levelOpen, buttons());
  for (int i = 0; i < open; ++i) {
    core::GameObject* button = button_at(i);
    if (!button) continue;
    if (auto* b = button->get_component<ui::Button>()) b->set_interactable(true);
    if (core::GameObject* lock = marker(i, 1)) lock->set_active(false);
  }
}

void LevelList::OnBtnBack() {
  play_button_sound();
  scene::load_scene("MainMenu");
}

void LevelList::CleanRoad_Mode() {
  if (loading_started_) return;
  play_button_sound();
  start_loading(LoadSceneCleanRoad());
}

core::Routine LevelList::LoadScene() {
  return load_behind_bar(core::Ref<core::Component>(this), loading_screen(), "GamePlay");
}

core::Routine LevelList::LoadSceneCleanRoad() {
  return load_behind_bar(core::Ref<core::Component>(this), loading_screen(), "MainSceneRoadClean");
}

core::GameObject* LevelList::button_at(int position) const {
  if (position < 0 || position >= buttons()) return nullptr;
  return scene::require_element(levelsContent, static_cast<std::size_t>(position), *this, "levelsContent");
}

core::GameObject* LevelList::marker(int position, int child) const {
  core::GameObject* button = button_at(position);
  if (!button) return nullptr;
  return scene::require_child(button, static_cast<std::size_t>(child), *this, "levelsContent",
                              static_cast<std::size_t>(position));
}

void LevelList::play_button_sound() { play_click(*this, buttonSound, "buttonSound"); }

void LevelList::start_loading(core::Routine routine) {
  // Set before the routine starts, so a tap that arrives while it runs is already refused. Nothing
  // here clears it again.
  loading_started_ = true;
  start_routine(std::move(routine));
}

LoadingScreen LevelList::loading_screen() const {
  // The parts are matched by position, so their order must follow LoadingScreen.
  return {back, loading, button_back, loadingslider, loadingtext};
}

}  // namespace sitework::game

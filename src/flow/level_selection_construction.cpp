#include "flow/level_selection_construction.hpp"

#include <algorithm>

#include "flow/global_scripts.hpp"
#include "flow/level_buttons.hpp"
#include "flow/playlist_runtime.hpp"
#include "flow/screen_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using storage::Prefs;
using List = Level_Selection_Construction;

void List::bind(core::ClassBuilder<List>& c) {
  c.field("index", &List::index)
      .field("back", &List::back)
      .field("loading", &List::loading)
      .field("button_back", &List::button_back)
      .field("buttonSound", &List::buttonSound)
      .field("levelOpen", &List::levelOpen)
      .field("levelsContent", &List::levelsContent)
      .field("loadingslider", &List::loadingslider)
      .field("loadingtext", &List::loadingtext);
  c.method("levels", &List::levels)
      .method("CleanRoad_Mode", &List::CleanRoad_Mode)
      .method("OnBtnBack", &List::OnBtnBack);
}

void List::on_start() {
  core::Time::setTimeScale(1.0f);
  const char* key = PlaylistRuntime::LegacyLevelsKey;
  core::log_info("Open Tanks1 Level: " + core::to_text(Prefs::get_int(key, 0)));
  if (Prefs::get_int(key, 0) <= 0) Prefs::set_int(key, 1);
  // 39, not 40, already opens every button: a player one level short finds the whole list open. A
  // count above 40, from the longer list, stays as it is.
  const int open = Prefs::get_int(key, 0);
  if (open == kButtons - 1 || open == kButtons) Prefs::set_int(key, kButtons);
  levelOpen = std::min(Prefs::get_int(key, 0), kButtons);

  // Only the newest open level animates.
  const int buttons = std::min(levelOpen, static_cast<int>(levelsContent.size()));
  anim::Animator* newest = nullptr;
  for (int i = 0; i < buttons; ++i) {
    core::GameObject* button = level_button_at(levelsContent, i, *this);
    anim::Animator* animator = button ? button->get_component<anim::Animator>() : nullptr;
    if (!animator) continue;
    animator->set_enabled(false);
    if (i == levelOpen - 1) newest = animator;
  }
  if (newest) newest->set_enabled(true);
}

void List::on_update() { open_level_buttons(levelsContent, levelOpen, *this); }

// Only open buttons can be pressed, so the number is not checked against the count here.
void List::levels(int n) {
  // The loading screen covers the list, yet a second tap used to start a second load (and to switch
  // the level the first one was loading): once a load is under way, taps are ignored.
  if (loading_started_) return;
  play_click(*this, buttonSound, "buttonSound");
  GlobalScripts::CurrLevelIndex = n;
  core::log_info(core::format("Level_Select{0}", n));
  start_loading(LoadScene());
}

void List::CleanRoad_Mode() {
  if (loading_started_) return;
  play_click(*this, buttonSound, "buttonSound");
  start_loading(LoadSceneCleanRoad());
}

void List::OnBtnBack() {
  play_click(*this, buttonSound, "buttonSound");
  scene::load_scene("MainMenu");
}

core::Routine List::LoadScene() {
  return load_behind_bar(core::Ref<core::Component>(this), loading_screen(), "GamePlay");
}

core::Routine List::LoadSceneCleanRoad() {
  return load_behind_bar(core::Ref<core::Component>(this), loading_screen(), "MainSceneRoadClean");
}

LoadingScreen List::loading_screen() const {
  return {back, loading, button_back, loadingslider, loadingtext};
}

void List::start_loading(core::Routine routine) {
  loading_started_ = true;
  start_routine(std::move(routine));
}

}  // namespace sitework::game

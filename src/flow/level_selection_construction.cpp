#include "flow/level_selection_construction.hpp"

#include <algorithm>

#include "flow/global_scripts.hpp"
#include "flow/playlist_runtime.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using storage::Prefs;
using List = Level_Selection_Construction;

void List::bind(core::ClassBuilder<List>& c) {
  bind_list(c);
  c.method("levels", &List::levels);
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
  const int open_buttons = std::min(levelOpen, buttons());
  anim::Animator* newest = nullptr;
  for (int i = 0; i < open_buttons; ++i) {
    core::GameObject* button = button_at(i);
    anim::Animator* animator = button ? button->get_component<anim::Animator>() : nullptr;
    if (!animator) continue;
    animator->set_enabled(false);
    if (i == levelOpen - 1) newest = animator;
  }
  if (newest) newest->set_enabled(true);
}

// Only open buttons can be pressed, so the number is not checked against the count here.
void List::levels(int n) {
  if (loading_started()) return;
  play_button_sound();
  GlobalScripts::CurrLevelIndex = n;
  core::log_info(core::format("Level_Select{0}", n));
  start_loading(LoadScene());
}

}  // namespace sitework::game

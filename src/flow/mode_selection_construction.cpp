/*
 * Sets up the mode panel when it starts, unlocking the second mode from the stored level count,
 * and later swaps the panel for the level list. The intro animator is switched on at the start and
 * off again by a delayed call.
 */
#include "flow/mode_selection_construction.hpp"

#include "flow/playlist_runtime.hpp"
#include "flow/screen_parts.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/button.hpp"

namespace sitework::game {

using Mode = Mode_Selection_Construction;

void Mode::bind(core::ClassBuilder<Mode>& c) {
  c.field("flare1", &Mode::flare1)
      .field("Mode_Image", &Mode::Mode_Image)
      .field("Mode2_Button", &Mode::Mode2_Button)
      .field("interstitialPanel", &Mode::interstitialPanel)
      .field("Level_Select_Panel", &Mode::Level_Select_Panel)
      .field("Mode_Select_Panel", &Mode::Mode_Select_Panel)
      .field("Scroll", &Mode::Scroll);
  c.method("First_Mode_Button", &Mode::First_Mode_Button).method("Animator_False", &Mode::Animator_False);
}

// The most recently created panel replaces any earlier one here; until the first is created, ins
// is empty.
void Mode::on_create() { ins = this; }

void Mode::on_start() {
  if (anim::Animator* scroll = scene::require(Scroll, *this, "Scroll")) scroll->set_enabled(true);
  show_part(flare1, true, *this, "flare1");
  // A count of 51 leaves the button and image as the scene has them, and so does a missing count,
  // which reads as 0.
  if (storage::Prefs::get_int(PlaylistRuntime::LegacyLevelsKey, 0) >= kSecondModeLevels) {
    if (auto* button = scene::require_part<ui::Button>(scene::require(Mode2_Button, *this, "Mode2_Button"),
                                                       *this, "Mode2_Button", "button"))
      button->set_interactable(true);
    show_part(Mode_Image, false, *this, "Mode_Image");
  }
  // The delayed call finds its method by this text, so it must match the name registered in bind.
  invoke("Animator_False", kIntroSeconds);
}

void Mode::First_Mode_Button() {
  show_part(Level_Select_Panel, true, *this, "Level_Select_Panel");
  show_part(Mode_Select_Panel, false, *this, "Mode_Select_Panel");
}

void Mode::Animator_False() {
  if (anim::Animator* scroll = scene::require(Scroll, *this, "Scroll")) scroll->set_enabled(false);
}

}  // namespace sitework::game

#include "roadclean/ui_settings_button.hpp"

#include "platform/scene/content_checks.hpp"
#include "platform/storage/prefs.hpp"
#include "roadclean/audio_manager.hpp"

namespace sitework::roadclean {

void UISettingsButton::bind(core::ClassBuilder<UISettingsButton>& c) {
  c.field("settingName", &UISettingsButton::settingName)
      .field("img", &UISettingsButton::img)
      .field("inactive", &UISettingsButton::inactive)
      .field("active", &UISettingsButton::active)
      .field("settingState", &UISettingsButton::settingState);
  c.method("ChangeSetting", &UISettingsButton::ChangeSetting);
}

void UISettingsButton::ChangeSetting() {
  const bool was_on = settingState;
  settingState = !was_on;
  if (ui::Image* face = scene::require(img, *this, "img")) face->set_color(was_on ? inactive : active);
  storage::Prefs::set_int(settingName, was_on ? 0 : 1);
  // Saved at once: the switches are meant to hold across runs, and nothing else in the mode saves
  // before the next win.
  storage::Prefs::save();
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->UpdateSettings();
}

}  // namespace sitework::roadclean

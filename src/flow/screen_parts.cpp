/*
 * Helpers shared by the screens for button clicks and for switching parts on and off. A missing
 * part is reported against the caller's field name and the call then does nothing, so callers need
 * no null test of their own.
 */
#include "flow/screen_parts.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::game {

void play_click(const core::Component& screen, const core::Ref<audio::AudioClip>& clip,
                std::string_view field) {
  auto* source = screen.game_object().get_component<audio::AudioSource>();
  if (!source) {
    scene::report_field(screen, field, "no audio source on the object");
    return;
  }
  source->play_one_shot(clip);
}

void show_part(const core::Ref<core::GameObject>& object, bool on, const core::Component& screen,
               std::string_view field) {
  if (core::GameObject* target = scene::require(object, screen, field)) target->set_active(on);
}

}  // namespace sitework::game

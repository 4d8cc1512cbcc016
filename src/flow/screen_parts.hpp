#pragma once

#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// A screen button's click: one play of `clip` on the audio source of the screen's own object. A
// screen without an audio source is a content fault, reported against `field` (once).
void play_click(const core::Component& screen, const core::Ref<audio::AudioClip>& clip,
                std::string_view field);

// Shows or hides an object the screen's content must set; one that is not set is reported against
// `field` and left out.
void show_part(const core::Ref<core::GameObject>& object, bool on, const core::Component& screen,
               std::string_view field);

}  // namespace sitework::game

/*
 * Binds the clip's length to the content field "length".
 */
#include "platform/audio/audio_clip.hpp"

#include "platform/core/field_types.hpp"

namespace sitework::audio {

void AudioClip::bind(core::ClassBuilder<AudioClip>& c) { c.field("length", &AudioClip::length_); }

}  // namespace sitework::audio

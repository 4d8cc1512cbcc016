#pragma once

namespace sitework::audio {

// Registers the audio classes content can name; safe to call more than once.
void register_audio_classes();

}  // namespace sitework::audio

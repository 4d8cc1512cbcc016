/*
 * Adds the clip, source and listener classes to the shared class registry, under the names by
 * which content refers to them.
 */
#include "platform/audio/audio_classes.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::audio {

void register_audio_classes() {
  core::ClassRegistry& r = core::ClassRegistry::instance();
  r.add<AudioClip>("AudioClip");
  r.add<AudioSource>("AudioSource");
  r.add<AudioListener>("AudioListener");
}

}  // namespace sitework::audio

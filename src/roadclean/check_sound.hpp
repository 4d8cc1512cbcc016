#pragma once

#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::roadclean {

// Lists audio sources of a scene; it does nothing when enabled, and nothing else reads it.
class CheckSound : public core::Component {
 public:
  std::vector<core::Ref<audio::AudioSource>> audioSources;

  static void bind(core::ClassBuilder<CheckSound>& c) { c.field("audioSources", &CheckSound::audioSources); }
};

}  // namespace sitework::roadclean

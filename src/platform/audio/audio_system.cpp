/*
 * Keeps the sources that are sounding and a log of plays. A source enters through add_playing()
 * when it starts; a hook at the start of each frame runs step(), which advances the listed sources
 * and drops those that are finished or gone.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"

namespace sitework::audio {

AudioSystem::AudioSystem(core::Engine& engine) : engine_(engine) {
  hook_ = engine.add_hook(core::Phase::FrameStart, [this] { step(); });
}

// The hook captures this object, so it must not outlive it.
AudioSystem::~AudioSystem() { engine_.remove_hook(hook_); }

AudioSystem* AudioSystem::current_if_any() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? engine->find_service<AudioSystem>() : nullptr;
}

void AudioSystem::set_listener_volume(float volume) { listener_volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::add_playing(AudioSource& source) {
  // A source listed twice would advance twice per frame and run at double speed.
  if (std::find(playing_.begin(), playing_.end(), core::Ref<AudioSource>(source)) == playing_.end())
    playing_.emplace_back(source);
}

void AudioSystem::record(PlayRecord record) {
  plays_.push_back(std::move(record));
  if (plays_.size() > kPlayLogLimit) plays_.pop_front();
}

int AudioSystem::count_plays(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
}

void AudioSystem::step() {
  const float seconds = core::us_to_seconds(engine_.clock().unscaled_delta_us());
  for (const core::Ref<AudioSource>& ref : playing_)
    if (AudioSource* s = ref.get()) s->advance(seconds);
  std::erase_if(playing_, [](const core::Ref<AudioSource>& ref) {
    const AudioSource* s = ref.get();
    // Paused sources stay listed, because unpause() does not add them again.
    return !s || !(s->is_playing() || s->is_paused());
  });
}

}  // namespace sitework::audio

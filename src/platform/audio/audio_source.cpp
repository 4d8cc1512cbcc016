/*
 * Plays a clip and overlapping one-shots as timers rather than sound. The play calls and
 * on_enable() all go through start(), which sets the state, lists the source with the AudioSystem
 * and records the play. The system then calls advance() each frame until nothing is left to run.
 * The clip and the one-shots share one pause flag and one pitch.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace sitework::audio {

void AudioSource::bind(core::ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip_)
      .field("play_on_enable", &AudioSource::play_on_enable_)
      .field("loop", &AudioSource::loop_)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("mute", &AudioSource::mute_)
      .field("ignore_listener_pause", &AudioSource::ignore_listener_pause_);
}

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

// Returns false, with a warning and no change of state, when the source is disabled or inactive or
// the clip is null.
bool AudioSource::start(PlayRecord::Kind kind, AudioClip* clip, float volume_scale) {
  if (!is_active_and_enabled()) {
    core::log_warning(fmt::format(
        "AudioSource on \"{}\" cannot play: it is disabled or its object is inactive", game_object().name()));
    return false;
  }
  if (!clip) {
    core::log_warning(fmt::format("AudioSource on \"{}\" has no clip to play", game_object().name()));
    return false;
  }
  if (kind == PlayRecord::Kind::OneShot) {
    // Only the seconds left are kept, so later changes to the clip do not affect a running
    // one-shot.
    one_shots_left_s_.push_back(clip->length());
  } else {
    playing_ = true;
    position_s_ = 0.0f;
  }
  // The flag covers the whole source, so a one-shot started during a pause also resumes a paused
  // clip.
  paused_ = false;
  AudioSystem& system = AudioSystem::current();
  system.add_playing(*this);
  const core::Clock& clock = core::Engine::current().clock();
  PlayRecord r;
  r.kind = kind;
  r.source = core::object_path(game_object());
  r.clip = clip->name().empty() ? clip->path() : clip->name();
  r.volume = volume_ * volume_scale;
  // audible() needs the playing state set above. It tests only the source's own volume, so a
  // one-shot with scale 0 is caught by the second test.
  r.audible = audible() && r.volume > 0.0f;
  r.frame = clock.frame_count();
  r.unscaled_us = clock.unscaled_us();
  system.record(std::move(r));
  return true;
}

void AudioSource::play() { start(PlayRecord::Kind::Play, clip_.get(), 1.0f); }

void AudioSource::play_one_shot(core::Ref<AudioClip> clip, float volume_scale) {
  start(PlayRecord::Kind::OneShot, clip.get(), volume_scale);
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_s_ = 0.0f;
  one_shots_left_s_.clear();
}

// An idle source stays unpaused; otherwise is_paused() would keep it in the AudioSystem's list.
void AudioSource::pause() { paused_ = playing_ || !one_shots_left_s_.empty(); }

void AudioSource::unpause() { paused_ = false; }

bool AudioSource::is_playing() const { return (playing_ || !one_shots_left_s_.empty()) && !paused_; }

bool AudioSource::audible() const {
  if (!is_playing() || !is_active_and_enabled() || mute_ || volume_ <= 0.0f) return false;
  const AudioSystem* system = AudioSystem::current_if_any();
  if (!system) return true;
  if (system->listener_volume() <= 0.0f) return false;
  return !system->listener_paused() || ignore_listener_pause_;
}

void AudioSource::advance(float seconds) {
  if (paused_) return;
  const AudioSystem* system = AudioSystem::current_if_any();
  if (system && system->listener_paused() && !ignore_listener_pause_) return;
  // Pitch scales the speed: at pitch 2 a 3 s one-shot ends after 1.5 s. A negative pitch counts as
  // 0, which holds sounds where they are.
  const float step = seconds * std::max(pitch_, 0.0f);
  if (playing_) {
    position_s_ += step;
    // A clip that is gone counts as length 0, so playing ends at this step.
    const float length = clip_ ? clip_->length() : 0.0f;
    if (position_s_ >= length) {
      if (loop_ && length > 0.0f) {
        // Keeps the overshoot so that loops do not drift: 2.25 s into a 2 s clip becomes 0.25 s.
        // Zero length is excluded above because fmod would give NaN.
        position_s_ = std::fmod(position_s_, length);
      } else {
        playing_ = false;
        position_s_ = 0.0f;
      }
    }
  }
  for (float& left : one_shots_left_s_) left -= step;
  std::erase_if(one_shots_left_s_, [](float left) { return left <= 0.0f; });
}

void AudioSource::on_enable() {
  if (play_on_enable_ && clip_) start(PlayRecord::Kind::OnEnable, clip_.get(), 1.0f);
}

void AudioSource::on_disable() { stop(); }

}  // namespace sitework::audio

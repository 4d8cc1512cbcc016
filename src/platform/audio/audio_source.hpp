#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/play_record.hpp"
#include "platform/core/component.hpp"

namespace sitework::audio {

// A sound player on an object. Sounds run in real (unscaled) time, so a one-shot still plays while
// the game's time stands still. Play restarts the source's clip from its start; a source that is
// disabled, or whose object is inactive, cannot play (a warning) and stops when that happens.
// One-shots overlap each other and the clip, and end by themselves.
class AudioSource : public core::Component {
 public:
  AudioClip* clip() const { return clip_.get(); }
  void set_clip(core::Ref<AudioClip> clip) { clip_ = clip; }

  void play();
  void play_one_shot(core::Ref<AudioClip> clip, float volume_scale = 1.0f);
  void stop();
  void pause();
  void unpause();

  // Its clip or a one-shot is playing and not paused.
  bool is_playing() const;
  bool is_paused() const { return paused_; }
  // Playing, enabled on an active object, not muted or silent, and the listener is not paused.
  bool audible() const;
  // Seconds into the clip.
  float time() const { return position_s_; }
  void set_time(float seconds) { position_s_ = seconds; }

  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void set_volume(float volume);
  bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }
  float pitch() const { return pitch_; }
  void set_pitch(float pitch) { pitch_ = pitch; }
  bool play_on_enable() const { return play_on_enable_; }
  void set_play_on_enable(bool play) { play_on_enable_ = play; }
  bool ignore_listener_pause() const { return ignore_listener_pause_; }
  void set_ignore_listener_pause(bool ignore) { ignore_listener_pause_ = ignore; }

  // Moves the sounds on by this many real seconds (the audio system calls it once per frame).
  void advance(float seconds);

  void on_enable() override;
  void on_disable() override;

  static void bind(core::ClassBuilder<AudioSource>& c);

 private:
  bool start(PlayRecord::Kind kind, AudioClip* clip, float volume_scale);

  core::Ref<AudioClip> clip_;
  bool play_on_enable_ = false;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool ignore_listener_pause_ = false;

  bool playing_ = false;
  bool paused_ = false;
  float position_s_ = 0.0f;
  std::vector<float> one_shots_left_s_;

  friend class AudioSystem;
};

}  // namespace sitework::audio

#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/play_record.hpp"
#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::audio {

class AudioSource;

// The listener (overall volume and pause) and the sources that are playing; sounds move on once per
// frame by the frame's real time, at the start of the frame.
class AudioSystem : public core::Service {
 public:
  explicit AudioSystem(core::Engine& engine);
  ~AudioSystem() override;

  static AudioSystem& current() { return core::Engine::current().service<AudioSystem>(); }
  static AudioSystem* current_if_any();

  float listener_volume() const { return listener_volume_; }
  void set_listener_volume(float volume);
  bool listener_paused() const { return listener_paused_; }
  void set_listener_paused(bool paused) { listener_paused_ = paused; }

  void add_playing(AudioSource& source);
  // The log keeps the latest plays only: some sources are asked to play in every frame.
  static constexpr std::size_t kPlayLogLimit = 10'000;
  void record(PlayRecord record);
  const std::deque<PlayRecord>& plays() const { return plays_; }
  void clear_plays() { plays_.clear(); }
  // Plays of one clip, by its name.
  int count_plays(std::string_view clip) const;

 private:
  void step();

  core::Engine& engine_;
  float listener_volume_ = 1.0f;
  bool listener_paused_ = false;
  std::vector<core::Ref<AudioSource>> playing_;
  std::deque<PlayRecord> plays_;
  int hook_ = 0;
};

// The scene's listener: the point sounds are heard from. Its volume and pause are the engine's
// (AudioSystem), reached through these static calls as the game's code does.
class AudioListener : public core::Component {
 public:
  static float volume() { return AudioSystem::current().listener_volume(); }
  static void set_volume(float volume) { AudioSystem::current().set_listener_volume(volume); }
  static bool pause() { return AudioSystem::current().listener_paused(); }
  static void set_pause(bool paused) { AudioSystem::current().set_listener_paused(paused); }
};

}  // namespace sitework::audio

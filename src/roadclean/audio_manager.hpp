#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::roadclean {

// The mode's sound player: effects as one-shots and the two music tracks. The first one made
// survives every later scene load, the construction game's scenes included, so the music goes on
// without a break across the reload after a win.
class AudioManager : public core::Component {
 public:
  static inline core::Ref<AudioManager> instance;

  core::Ref<audio::AudioSource> SFX;
  std::vector<core::Ref<audio::AudioClip>> hitSounds;
  core::Ref<audio::AudioClip> crashSound;
  core::Ref<audio::AudioClip> coinPickUpSound;
  core::Ref<audio::AudioClip> winSound;
  core::Ref<audio::AudioClip> loseSound;
  core::Ref<audio::AudioClip> clickSound;
  core::Ref<audio::AudioClip> changeSound;
  core::Ref<audio::AudioClip> spendSound;
  core::Ref<audio::AudioSource> music;
  core::Ref<audio::AudioClip> menu;
  core::Ref<audio::AudioClip> game;

  void on_create() override;
  void on_start() override;

  void Hit();
  void Crash();
  void CoinPickUp();
  void Win();
  void Lost();
  void Click();
  void Change();
  void Spend();
  void MenuMusic();
  void GameMusic();
  void StopMusic();
  void UpdateSettings();

  static void bind(core::ClassBuilder<AudioManager>& c);

 private:
  void play_effect(const core::Ref<audio::AudioClip>& clip, const char* field);
  void play_music(const core::Ref<audio::AudioClip>& track, const char* field);
};

}  // namespace sitework::roadclean

/*
 * Sends effects and music through two separate sources, so an effect never interrupts the track.
 * Each effect call ends in a one-shot on SFX, while the two track calls swap the clip held by the
 * music source. Volume is set apart from playback: UpdateSettings reads the stored switches and
 * writes both source volumes, once at the start and again on each later call. A switch that is off
 * gives volume 0 and stops nothing.
 */
#include "roadclean/audio_manager.hpp"

#include "platform/core/engine.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "roadclean/random_pick.hpp"
#include "roadclean/scene_instance.hpp"

namespace sitework::roadclean {

namespace {
// The music level while its switch is on; effects play at 1.0, so they stand out above the track.
constexpr float kMusicVolume = 0.7f;
}  // namespace

void AudioManager::bind(core::ClassBuilder<AudioManager>& c) {
  c.field("SFX", &AudioManager::SFX)
      .field("hitSounds", &AudioManager::hitSounds)
      .field("crashSound", &AudioManager::crashSound)
      .field("coinPickUpSound", &AudioManager::coinPickUpSound)
      .field("winSound", &AudioManager::winSound)
      .field("loseSound", &AudioManager::loseSound)
      .field("clickSound", &AudioManager::clickSound)
      .field("changeSound", &AudioManager::changeSound)
      .field("spendSound", &AudioManager::spendSound)
      .field("music", &AudioManager::music)
      .field("menu", &AudioManager::menu)
      .field("game", &AudioManager::game);
  c.method("Hit", &AudioManager::Hit)
      .method("Crash", &AudioManager::Crash)
      .method("CoinPickUp", &AudioManager::CoinPickUp)
      .method("Win", &AudioManager::Win)
      .method("Lost", &AudioManager::Lost)
      .method("Click", &AudioManager::Click)
      .method("Change", &AudioManager::Change)
      .method("Spend", &AudioManager::Spend)
      .method("MenuMusic", &AudioManager::MenuMusic)
      .method("GameMusic", &AudioManager::GameMusic)
      .method("StopMusic", &AudioManager::StopMusic)
      .method("UpdateSettings", &AudioManager::UpdateSettings);
}

// Every reload of the mode's scene brings another sound object; the first player stays.
void AudioManager::on_create() {
  if (claim_instance(instance, *this)) scene::dont_destroy_on_load(game_object());
}

// Only the first player gets here (a copy is already on its way out); later volume changes come
// from the sound switches.
void AudioManager::on_start() {
  if (instance.get() == this) UpdateSettings();
}

void AudioManager::Hit() {
  // A list of clips needs a pick first, so this does not go through play_effect. A null pick ends
  // the call before the source is looked up.
  audio::AudioClip* clip = pick_random(hitSounds, *this, "hitSounds");
  if (!clip) return;
  if (audio::AudioSource* source = scene::require(SFX, *this, "SFX")) source->play_one_shot(clip);
}

void AudioManager::Crash() { play_effect(crashSound, "crashSound"); }
void AudioManager::CoinPickUp() { play_effect(coinPickUpSound, "coinPickUpSound"); }
void AudioManager::Win() { play_effect(winSound, "winSound"); }
void AudioManager::Lost() { play_effect(loseSound, "loseSound"); }
void AudioManager::Click() { play_effect(clickSound, "clickSound"); }
void AudioManager::Change() { play_effect(changeSound, "changeSound"); }
void AudioManager::Spend() { play_effect(spendSound, "spendSound"); }

void AudioManager::MenuMusic() { play_music(menu, "menu"); }
void AudioManager::GameMusic() { play_music(game, "game"); }

void AudioManager::StopMusic() {
  if (audio::AudioSource* source = scene::require(music, *this, "music")) source->stop();
}

void AudioManager::UpdateSettings() {
  // Both switches default to 1, so a fresh store has sound, and a stored value other than 0 counts
  // as on. The sources are handled apart: if one is not set, the other still gets its volume.
  if (audio::AudioSource* effects = scene::require(SFX, *this, "SFX"))
    effects->set_volume(storage::Prefs::get_int("SFX", 1) != 0 ? 1.0f : 0.0f);
  if (audio::AudioSource* tracks = scene::require(music, *this, "music"))
    tracks->set_volume(storage::Prefs::get_int("Music", 1) != 0 ? kMusicVolume : 0.0f);
}

void AudioManager::play_effect(const core::Ref<audio::AudioClip>& clip, const char* field) {
  // Both lookups run before the test, so a clip that is not set does not skip the check of the
  // source.
  audio::AudioClip* sound = scene::require(clip, *this, field);
  audio::AudioSource* source = scene::require(SFX, *this, "SFX");
  if (sound && source) source->play_one_shot(sound);
}

// A track already playing is left alone, so asking for it again never restarts it.
void AudioManager::play_music(const core::Ref<audio::AudioClip>& track, const char* field) {
  audio::AudioSource* source = scene::require(music, *this, "music");
  if (!source) return;
  // A matching clip alone is not enough. StopMusic stops the source without clearing its clip, so
  // asking for the same track after a stop has to get past this line and start it.
  if (source->clip() == track.get() && source->is_playing()) return;
  // The old track stops before the new one is looked up, so it does not play on when the new field
  // is not set.
  source->stop();
  source->set_clip(scene::require(track, *this, field));
  source->play();
}

}  // namespace sitework::roadclean

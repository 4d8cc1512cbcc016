/*
 * Presses the road-clean HUD buttons by scene path and checks what reaches the preference store,
 * the audio sources and the panels. The table test builds an engine of its own for every row,
 * because a stored value has to be in place before the scene and its sound player load. The other
 * tests use the fixture's engine and call load() and then step() before they touch the HUD or the
 * sound player.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/prefs.hpp"
#include "platform/ui/image.hpp"
#include "road_clean_scene.hpp"
#include "roadclean/ui_settings_button.hpp"

namespace sitework::roadclean::testing {
namespace {

using storage::Prefs;

constexpr const char* kSfxButton = "Canvas/HUD/Settings/Switches/SFX Button";
constexpr const char* kMusicButton = "Canvas/HUD/Settings/Switches/Music Button";

class SoundSettings : public RoadCleanScene {
 protected:
  // Both lookups are dereferenced unchecked, so a scene must be loaded and the path must name an
  // object that carries the component.
  UISettingsButton& switch_at(const char* path) {
    return *core::GameObject::find(path)->get_component<UISettingsButton>();
  }
  core::Color face(const char* path) { return switch_at(path).img->color(); }
};

// The switch starts as on whatever is stored, so a setting stored off takes two presses to come
// back on.
TEST_F(SoundSettings, EachPressStoresTheFlippedStateOfTheSwitchAndSetsTheVolume) {
  struct Row {
    const char* key;
    const char* path;
    // Empty means the key is left unset, which is a different case from a stored 0.
    std::optional<int> stored_before;
    float volume_at_start;
    // Runs in parallel with volume_after_presses, one entry per press; this vector's length
    // decides how many presses are made.
    std::vector<int> stored_after_presses;
    std::vector<float> volume_after_presses;
  };
  // Any nonzero value counts as on: Music stored as 5 starts at 0.7, and the first press stores 0
  // and mutes it. With 0 stored the volume starts at 0 while the switch shows on, so the first
  // press stores 0 again and the second stores 1.
  const Row rows[] = {
      {"SFX", kSfxButton, std::nullopt, 1.0f, {0, 1, 0}, {0.0f, 1.0f, 0.0f}},
      {"SFX", kSfxButton, 0, 0.0f, {0, 1}, {0.0f, 1.0f}},
      {"Music", kMusicButton, std::nullopt, 0.7f, {0, 1, 0}, {0.0f, 0.7f, 0.0f}},
      {"Music", kMusicButton, 0, 0.0f, {0, 1}, {0.0f, 0.7f}},
      {"Music", kMusicButton, 5, 0.7f, {0}, {0.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " stored " +
                 (row.stored_before ? std::to_string(*row.stored_before) : std::string("nothing")));
    // A fresh engine per row: the sound player of a first load reads the store only once.
    core::Engine engine_for_row{core::EngineSettings{kFrameUs, 3}};
    if (row.stored_before) Prefs::set_int(row.key, *row.stored_before);
    engine_for_row.service<scene::Content>().set_root(SITEWORK_CONTENT_DIR);
    auto& scenes = engine_for_row.service<scene::SceneManager>();
    scenes.set_build_list(road_clean_build_list());
    ASSERT_TRUE(scenes.load(0));
    engine_for_row.run_frames(1, kFrameUs);

    audio::AudioSource& source = *(std::string(row.key) == "SFX" ? sound().SFX : sound().music);
    const UISettingsButton& button = switch_at(row.path);
    EXPECT_FLOAT_EQ(source.volume(), row.volume_at_start);
    EXPECT_TRUE(button.settingState);
    EXPECT_EQ(face(row.path), button.active) << "the scene's face, whatever is stored";
    // Mirrors the switch's state before the press, so the face is compared first and the mirror
    // flipped afterwards.
    bool on = true;
    for (std::size_t i = 0; i < row.stored_after_presses.size(); ++i) {
      ASSERT_TRUE(ui::press_by_path(engine_for_row, row.path));
      // The fallback of -1 tells a key that was not written apart from a stored 0.
      EXPECT_EQ(Prefs::get_int(row.key, -1), row.stored_after_presses[i]);
      EXPECT_FLOAT_EQ(source.volume(), row.volume_after_presses[i]);
      EXPECT_EQ(face(row.path), on ? button.inactive : button.active);
      on = !on;
      EXPECT_EQ(button.settingState, on);
    }
  }
}

TEST_F(SoundSettings, TheSettingsButtonOpensThenCloses) {
  load();
  step();
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/HUD/Settings Button"));
  EXPECT_TRUE(hud().settingsState);
  // The flag flips with the press, but the animator's state is checked a frame later.
  step();
  EXPECT_TRUE(hud().settings->is_in_state("Opening"));
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/HUD/Settings Button"));
  EXPECT_FALSE(hud().settingsState);
  step();
  EXPECT_TRUE(hud().settings->is_in_state("Closing"));
}

TEST_F(SoundSettings, TheShopPanelTakesThePlaceOfTheMenu) {
  load();
  step();
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Menu Panel/Shop Button"));
  EXPECT_TRUE(shown(hud().shopPanel));
  EXPECT_FALSE(shown(hud().menuPanel));
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Shop Panel/Close Button"));
  EXPECT_FALSE(shown(hud().shopPanel));
  EXPECT_TRUE(shown(hud().menuPanel));
}

// Asking for the track already playing never restarts it; another track replaces it.
TEST_F(SoundSettings, MusicChangesOnlyWhenAnotherTrackIsAskedFor) {
  load();
  // 25 frames of 20 ms make 0.5 s of play, hence a time above 0.4. No frame runs between the later
  // calls and their checks, so an unchanged time means the track was not restarted.
  step(25);
  audio::AudioSource& music = *sound().music;
  const float played = music.time();
  EXPECT_GT(played, 0.4f);
  sound().MenuMusic();
  EXPECT_FLOAT_EQ(music.time(), played);
  sound().GameMusic();
  EXPECT_EQ(music.clip(), sound().game.get());
  EXPECT_FLOAT_EQ(music.time(), 0);
  sound().StopMusic();
  EXPECT_FALSE(music.is_playing());
}

TEST_F(SoundSettings, AHitWithoutHitSoundsPlaysNothingAndSaysSo) {
  load();
  step();
  // Two hits on the emptied list leave one error, so the message is not repeated per call.
  sound().hitSounds.clear();
  sound().Hit();
  sound().Hit();
  EXPECT_FALSE(sound().SFX->is_playing());
  EXPECT_EQ(log.count(core::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains_substring("AudioManager.hitSounds: the list is empty"));
}

}  // namespace
}  // namespace sitework::roadclean::testing

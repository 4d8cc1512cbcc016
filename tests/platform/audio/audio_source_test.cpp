/*
 * Checks when an AudioSource counts as audible, how long its sounds last in real time, when it
 * refuses to play, and what the AudioSystem records about each play. The fixture builds a truck
 * with a child object that carries the source, and the tests drive that source while stepping the
 * engine. The listener's pause flag is static and shared by all sources, so tests that set it also
 * clear it.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/audio/audio_classes.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace sitework::audio {
namespace {

// The members are public because the row functions of the first test reach them through an
// AudioTest&, which a derived test class may not do with protected members.
class AudioTest : public ::testing::Test {
 public:
  void SetUp() override {
    core::register_core_classes();
    register_audio_classes();
    click = std::make_unique<AudioClip>();
    click->set_name("buttonSound");
    click->set_length(0.5f);
    engine_sound = std::make_unique<AudioClip>();
    engine_sound->set_name("engine");
    engine_sound->set_length(2.0f);
    vehicle = &core::GameObject::create("Truck");
    sounds = &core::GameObject::create("All Audio Sources", &vehicle->transform());
    source = &sounds->add_component<AudioSource>();
    source->set_clip(engine_sound.get());
  }

  core::Engine engine;
  // The fixture owns the clips; the source is handed plain pointers to them.
  std::unique_ptr<AudioClip> click;
  std::unique_ptr<AudioClip> engine_sound;
  core::GameObject* vehicle = nullptr;
  core::GameObject* sounds = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, AudibleMeansPlayingEnabledActiveAndListenerNotPaused) {
  struct Row {
    const char* name;
    std::function<void(AudioTest&)> change;
    bool audible;
  };
  const std::vector<Row> rows = {
      {"playing", [](AudioTest&) {}, true},
      {"stopped", [](AudioTest& t) { t.source->stop(); }, false},
      {"paused", [](AudioTest& t) { t.source->pause(); }, false},
      {"source disabled", [](AudioTest& t) { t.source->set_enabled(false); }, false},
      {"parent deactivated (muted vehicle)", [](AudioTest& t) { t.sounds->set_active(false); }, false},
      {"listener paused", [](AudioTest&) { AudioListener::set_pause(true); }, false},
      {"listener paused, source ignores it",
       [](AudioTest& t) {
         AudioListener::set_pause(true);
         t.source->set_ignore_listener_pause(true);
       },
       true},
      {"muted", [](AudioTest& t) { t.source->set_mute(true); }, false},
      {"volume 0", [](AudioTest& t) { t.source->set_volume(0.0f); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one source, so every switch goes back to its audible setting first. Play
    // comes after that, because a source that is disabled or inactive refuses to play.
    AudioListener::set_pause(false);
    sounds->set_active(true);
    source->set_enabled(true);
    source->set_mute(false);
    source->set_volume(1.0f);
    source->set_ignore_listener_pause(false);
    source->play();
    row.change(*this);
    EXPECT_EQ(source->audible(), row.audible);
  }
  AudioListener::set_pause(false);
}

TEST_F(AudioTest, SoundsRunInRealTimeAndOneShotsPlayWhileTimeStandsStill) {
  core::Time::setTimeScale(0.0f);
  source->play_one_shot(click.get());
  EXPECT_TRUE(source->is_playing());
  EXPECT_TRUE(source->audible());
  // The click lasts 0.5 s: after 24 frames of 20 ms, 0.48 s have passed and it still sounds; the
  // 25th frame reaches 0.5 s and ends it.
  engine.run_frames(24, 20'000);
  EXPECT_TRUE(source->is_playing());
  engine.run_frames(1, 20'000);
  EXPECT_FALSE(source->is_playing());
  core::Time::setTimeScale(1.0f);

  source->set_loop(true);
  source->play();
  // The looping clip is 2 s long, so after 5 s it has wrapped twice and stands at 1 s.
  engine.run_for(5.0, 20'000);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
}

TEST_F(AudioTest, DisabledSourcesCannotPlayAndStopWhenSwitchedOff) {
  source->play();
  sounds->set_active(false);
  EXPECT_FALSE(source->is_playing());
  core::LogCapture capture;
  source->play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(capture.contains(
      "AudioSource on \"All Audio Sources\" cannot play: it is disabled or its object is inactive"));
  // The object is switched on again after the clip is removed, so the missing clip is the one
  // reason left to refuse.
  source->set_clip(nullptr);
  sounds->set_active(true);
  source->play();
  EXPECT_TRUE(capture.contains("AudioSource on \"All Audio Sources\" has no clip to play"));
}

TEST_F(AudioTest, PlaysAreLoggedWithSourceClipAndWhetherTheyCouldBeHeard) {
  source->set_play_on_enable(true);
  // The object is already active, so it has to go off and on again to trigger the play on enable.
  sounds->set_active(false);
  sounds->set_active(true);  // plays on enable
  source->play_one_shot(click.get(), 0.5f);
  AudioListener::set_pause(true);
  source->play();
  AudioListener::set_pause(false);

  const auto& plays = AudioSystem::current().plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].kind, PlayRecord::Kind::OnEnable);
  EXPECT_EQ(plays[0].source, "Truck/All Audio Sources");
  EXPECT_EQ(plays[0].clip, "engine");
  EXPECT_EQ(plays[1].kind, PlayRecord::Kind::OneShot);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
  EXPECT_TRUE(plays[1].audible);
  // The pause was lifted before this check, so the record keeps what was true at the moment of the
  // play. An inaudible play is still recorded.
  EXPECT_FALSE(plays[2].audible);
  EXPECT_EQ(AudioSystem::current().count_plays("buttonSound"), 1);
}

}  // namespace
}  // namespace sitework::audio

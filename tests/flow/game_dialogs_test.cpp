/*
 * Runs the gameplay dialogs in an engine with a small hand-written scene and checks what result,
 * pause and button calls leave behind. A test queues a call, a hook runs it in the Input phase of
 * the next frame, and the test then reads the panels, time scale, prefs, log, sounds, host events
 * and the requests seen by the fake ad manager. Prefs and GlobalScripts::CurrLevelIndex carry over
 * from one scene load to the next, while a load makes the dialog component anew, so a test that
 * needs several results has to reload in between. Delays are counted in frames of 20 ms, which
 * makes 50 frames one second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/game_dialogs.hpp"
#include "flow/global_scripts.hpp"
#include "game/registration.hpp"
#include "platform/app/application.hpp"
#include "platform/app/host_events.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/file_backend.hpp"
#include "platform/storage/prefs.hpp"
#include "support/content_dir.hpp"
#include "support/fake_screen_ads.hpp"

namespace sitework::game {
namespace {

using core::Time;
using storage::Prefs;

constexpr std::int64_t kFrameUs = 20'000;

// A play order that is not the identity, so that slots and content indices cannot be confused.
std::string shuffled_playlist(int slots) {
  std::string order;
  // Multiplying by 7 gives each content index exactly once as long as 7 does not divide the slot
  // count, which holds for 52. The order starts 0, 7, 14, and slot 8 wraps to 56 - 52 = 4.
  for (int slot = 0; slot < slots; ++slot) order += (slot ? ", " : "") + std::to_string((slot * 7) % slots);
  return R"({"class": "LevelPlaylist", "fields": {"contentOrder": [)" + order + R"(], "playDirection": 1}})";
}
// Has to stay the same formula as in shuffled_playlist(), because expected values are computed
// from it: slot 1 holds content 7, slot 4 content 28 and slot 51 content 357 - 312 = 45.
int content_of(int slot) { return (slot * 7) % 52; }

// A gameplay scene with nothing but the dialogs, a main camera with music, and the scenes the
// dialogs lead to.
class Dialogs : public ::testing::Test {
 protected:
  // Order matters: the classes, the content files, the root and the build list have to be in place
  // before open_gameplay() at the end, which builds the scene from them. The hook is added before
  // it too, so that queued calls run from the first frame on.
  Dialogs() {
    register_all_classes();
    content_.write("assets/clips.json", R"({"assets": [
      {"id": "win", "class": "AudioClip", "fields": {"length": 2}},
      {"id": "lose", "class": "AudioClip", "fields": {"length": 2}},
      {"id": "click", "class": "AudioClip", "fields": {"length": 0.2}},
      {"id": "music", "class": "AudioClip", "fields": {"length": 60}}]})");
    content_.write("assets/playlist.json", shuffled_playlist(52));
    content_.write("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
    content_.write("scenes/road.json", R"({"objects": [{"name": "Road"}]})");
    write_gameplay(R"("playlist": {"asset": "assets/playlist.json"})");
    engine_.service<scene::Content>().set_root(content_.root());
    scenes().set_build_list(scene::BuildList({{"MainMenu", "scenes/menu.json", 0},
                                              {"GamePlay", "scenes/gameplay.json", 0},
                                              {"MainSceneRoadClean", "scenes/road.json", 0}}));
    set_ad_manager(true);
    engine_.service<app::HostEvents>().raised.add(
        [this](const std::string& e) { host_events_.push_back(e); });
    // Buttons are pressed, and missions end levels, inside a frame step.
    engine_.add_hook(core::Phase::Input, [this] {
      // The queue is emptied before its actions run, so an action that queues another one neither
      // disturbs this loop nor has it run in the same frame.
      auto actions = std::exchange(actions_, {});
      for (auto& action : actions) action();
    });
    GlobalScripts::CurrLevelIndex = 3;
    open_gameplay();
  }
  // CurrLevelIndex is static and outlives the engine, so it is put back here to keep one test's
  // level out of the next.
  ~Dialogs() override { GlobalScripts::CurrLevelIndex = 0; }

  // The argument becomes the first entries of the component's fields and a comma follows it, so it
  // must hold at least one field and no trailing comma. The panels start inactive and are wired by
  // id, not by name. A scene that is already loaded does not change: call open_gameplay() after
  // writing.
  void write_gameplay(const std::string& playlist_fields) {
    content_.write("scenes/gameplay.json", R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"class": "Camera"},
        {"class": "AudioSource", "fields": {"clip": {"asset": "assets/clips.json#music"}, "loop": true, "play_on_enable": true}}]},
      {"name": "Dialogs", "id": "dialogs", "components": [{"class": "AudioSource"},
        {"class": "GameDialogs", "fields": {)" +
                                               playlist_fields + R"(,
          "successPanel": {"ref": "success"}, "failedPanel": {"ref": "failed"}, "pausedPanel": {"ref": "paused"},
          "loadingPanel": {"ref": "loading"}, "Complete_Text": {"ref": "banner"}, "FireWorks": {"ref": "fireworks"},
          "lvlComplete": {"asset": "assets/clips.json#win"}, "lvlFail": {"asset": "assets/clips.json#lose"},
          "buttonSound": {"asset": "assets/clips.json#click"}}}],
       "children": [{"name": "Success", "id": "success", "active": false}, {"name": "Failed", "id": "failed", "active": false},
                    {"name": "Paused", "id": "paused", "active": false}, {"name": "Loading", "id": "loading", "active": false},
                    {"name": "Banner", "id": "banner", "active": false}, {"name": "FireWorks", "id": "fireworks", "active": false}]}]})");
  }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  void open_gameplay() {
    // ASSERT_TRUE returns from this function alone, so after a failed load the step is skipped but
    // the calling test goes on.
    ASSERT_TRUE(scenes().load("GamePlay"));
    step();
  }
  void step(int frames = 1) { engine_.run_frames(frames, kFrameUs); }
  // Runs a call in the next frame step, where the game makes it.
  void during_frame(std::function<void(GameDialogs&)> call) {
    // The instance is looked up when the action runs and not when it is queued, so the call
    // reaches the dialogs of the scene that is loaded at that moment.
    actions_.push_back([call = std::move(call)] { call(*GameDialogs::instance); });
    step();
  }
  GameDialogs& dialogs() { return *GameDialogs::instance; }
  bool shown(const char* panel) const {
    // A panel that is not found counts as hidden, so EXPECT_FALSE(shown(...)) also passes for a
    // misspelt name.
    const core::GameObject* o = core::GameObject::find(panel);
    return o && o->active_in_hierarchy();
  }
  int plays(const char* clip) const { return audio::AudioSystem::current().count_plays(clip); }
  int log_count(std::string_view part) const {
    int n = 0;
    // Adds one for each captured text that contains the part; a text that contains it twice still
    // counts once.
    for (const std::string& t : log_.texts()) n += t.find(part) != std::string::npos;
    return n;
  }

  void set_ad_manager(bool present) {
    // Asking for the state that already holds does nothing, so this fixture does not install a
    // second fake. The pointer is cleared together with the object, which is how the helpers below
    // know that there is no manager.
    if (present == (ads_ != nullptr)) return;
    if (present) {
      ads_ = &FakeScreenAds::install();
    } else {
      engine_.destroy_immediate(ads_->game_object());
      ads_ = nullptr;
    }
  }
  // Without a manager this is 0 whatever the dialogs do, so a test of that case has to check
  // something else as well, such as the success panel.
  int interstitials() const { return ads_ ? ads_->count("ShowMaxInterstitial") : 0; }
  void forget_requests() {
    if (ads_) ads_->requests.clear();
  }

  // Members are destroyed from last to first, so the engine goes before the log capture and the
  // content folder declared above it.
  ContentDir content_;
  core::LogCapture log_;
  core::Engine engine_;
  // Not owned: the object lives in the engine, and tests go on using this pointer after scene
  // loads.
  FakeScreenAds* ads_ = nullptr;
  std::vector<std::string> host_events_;
  std::vector<std::function<void()>> actions_;
};

TEST_F(Dialogs, OnlyTheFirstResultOfASceneOpensADialog) {
  audio::AudioSource* music = core::GameObject::find("Camera")->get_component<audio::AudioSource>();
  ASSERT_TRUE(music->is_playing());
  Prefs::set_int("InventoryStoredToLoad", 7);

  during_frame([](GameDialogs& d) { d.Dia_Success(); });
  // Put back to 7 so that the 0 found below has to come from one of the repeated calls and not
  // from the first success.
  Prefs::set_int("InventoryStoredToLoad", 7);
  during_frame([](GameDialogs& d) { d.Dia_Success(); });
  during_frame([](GameDialogs& d) { d.Dia_Failed(); });

  EXPECT_TRUE(shown("Success"));
  EXPECT_FALSE(shown("Failed"));
  EXPECT_EQ(plays("win"), 1);
  EXPECT_EQ(plays("lose"), 0);
  EXPECT_EQ(log_count("[CHECK]"), 1) << "one progress save";
  EXPECT_EQ(interstitials(), 3) << "every result call asks for an interstitial";
  EXPECT_EQ(Prefs::get_int("InventoryStoredToLoad"), 0) << "a repeated success still zeroes it";
  EXPECT_TRUE(log_.contains("Fail3"));
  EXPECT_FALSE(music->is_playing()) << "a repeated failure still stops the camera's sound";
  // The late failure is not counted either, because the success had already taken this scene's
  // result.
  EXPECT_FALSE(Prefs::has_key("onfail"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(host_events_, std::vector<std::string>{"success"});
  EXPECT_TRUE(dialogs().diaCalled);
  EXPECT_TRUE(GameDialogs::isGameOver);
}

TEST_F(Dialogs, AFailureOpensItsDialogAndCountsFailuresRoundToZero) {
  std::vector<int> counts;
  // Six passes are one more than a full round of 1, 2, 3, 4, 0, so the new start at 1 is seen too.
  // The restart at the end of a pass loads a fresh scene, and without it the next failure would be
  // a repeated result and would not count.
  for (int failure = 0; failure < 6; ++failure) {
    during_frame([](GameDialogs& d) { d.Dia_Failed(); });
    EXPECT_TRUE(shown("Failed"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The default of -1 tells a missing key from a stored 0, which is a real count here: the fifth
    // failure stores it.
    counts.push_back(Prefs::get_int("onfail", -1));
    during_frame([](GameDialogs& d) { d.Btn_Restart(); });  // from the failure dialog: at once
    EXPECT_FALSE(dialogs().diaCalled) << "every load starts clear";
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(host_events_, std::vector<std::string>(6, "failure"));
}

TEST_F(Dialogs, ASuccessSavesProgressToTheStoreFile) {
  const std::filesystem::path data = content_.root() / "data";
  std::filesystem::create_directories(data);
  // Prefs now go to a real folder, so the checks below can read the file itself. It is read right
  // after the frame of the success, which means that the save has to reach the disk within that
  // frame.
  engine_.service<storage::StoreService>().open(std::make_shared<storage::FileBackend>(data));
  struct Row {
    int playing;
    int highest;
    int tank;
    int won_content;
    int expected_highest;
    int expected_tank;
    const char* line;
  };
  // Winning slot 0 at the frontier opens slot 1, whose content 7 makes Tank1 7 + 1 = 8. Replaying
  // slot 1 with slot 4 already open changes neither value. Winning the last slot has no following
  // slot to open, so the highest stays 51 and Tank1 becomes 45 + 1 = 46.
  const Row rows[] = {
      {0, 0, 1, content_of(0), 1, content_of(1) + 1,
       "[AUTO-SAVE] ✅ NEW unlock! Highest now: slot 1, content 7"},
      {1, 4, 40, content_of(1), 4, 40, "[AUTO-SAVE] ⚠️ REPLAY. Highest stays: slot 4, content 28"},
      {51, 51, 1, content_of(51), 51, content_of(51) + 1,
       "[AUTO-SAVE] ✅ NEW unlock! Highest now: slot 51, content 45"},
  };
  for (const Row& row : rows) {
    Prefs::set_int("PlaylistCurrentPlaying", row.playing);
    Prefs::set_int("PlaylistProgress", row.highest);
    Prefs::set_int("Tank1", row.tank);
    // The stored slot and this index have to name the same level: slot 51 goes with content 45,
    // for example.
    GlobalScripts::CurrLevelIndex = row.won_content;
    // Loaded again for each row, because a scene accepts one result.
    open_gameplay();
    during_frame([](GameDialogs& d) { d.Dia_Success(); });
    EXPECT_TRUE(log_.contains(row.line)) << row.line;

    std::ifstream file(data / "prefs.json");
    const auto saved = nlohmann::json::parse(file);
    EXPECT_EQ(saved["values"]["PlaylistProgress"]["value"], row.expected_highest) << row.line;
    EXPECT_EQ(saved["values"]["Tank1"]["value"], row.expected_tank) << row.line;
    EXPECT_EQ(saved["values"]["InventoryStoredToLoad"]["value"], 0);
  }
}

// The waits run from the frame of the press: 49 more frames bring no request, the 50th asks for
// the interstitial at 1.00 s and the 125th loads the menu at 2.50 s. From the success dialog the
// menu is already active when the press frame ends.
TEST_F(Dialogs, MenuFromThePauseDialogWaitsForTheInterstitialMenuFromAResultLeavesAtOnce) {
  during_frame([](GameDialogs& d) { d.Dia_Paused(); });
  EXPECT_TRUE(shown("Paused"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  during_frame([](GameDialogs& d) { d.Btn_Main(); });
  EXPECT_TRUE(shown("Loading"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  step(49);  // 0.98 s after the press
  EXPECT_EQ(interstitials(), 0);
  step(1);
  EXPECT_EQ(interstitials(), 1);
  step(74);  // 2.48 s
  EXPECT_EQ(scenes().active_name(), "GamePlay");
  step(1);
  EXPECT_EQ(scenes().active_name(), "MainMenu");

  open_gameplay();
  during_frame([](GameDialogs& d) { d.Dia_Success(); });
  during_frame([](GameDialogs& d) { d.Btn_Main(); });
  EXPECT_EQ(scenes().active_name(), "MainMenu");
  // The total covers both halves of the test: one request from the pause path and one from
  // Dia_Success(), so the menu button added none in the second half.
  EXPECT_EQ(interstitials(), 2) << "only the result dialog's own request";
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Dialogs, RestartFromThePauseDialogReloadsTheLevelAfterTheInterstitial) {
  Prefs::set_int("InventoryStoredToLoad", 3);
  during_frame([](GameDialogs& d) { d.Dia_Paused(); });
  // Kept as an address to compare and not to read through, since the reload replaces the object it
  // points to.
  const GameDialogs* before = GameDialogs::instance.get();
  during_frame([](GameDialogs& d) { d.Btn_Restart(); });
  EXPECT_EQ(Prefs::get_int("InventoryStoredToLoad"), 3 - 3);
  step(124);  // 2.48 s after the press
  EXPECT_EQ(GameDialogs::instance.get(), before);
  // This is the 125th frame after the press, at 2.50 s, the same wait as for the menu.
  step(1);
  EXPECT_NE(GameDialogs::instance.get(), before);
  EXPECT_EQ(interstitials(), 1);
}

// A mission step that comes due while the player is already leaving a paused level must not stop
// time under the loading screen.
TEST_F(Dialogs, AResultAfterLeavingThePausedLevelOpensNothing) {
  // Both lambdas are wrapped in std::function because a braced list in a range-for needs elements
  // of one type, and two lambdas have two types.
  for (const auto& result : {std::function<void(GameDialogs&)>([](GameDialogs& d) { d.Dia_Success(); }),
                             std::function<void(GameDialogs&)>([](GameDialogs& d) { d.Dia_Failed(); })}) {
    open_gameplay();
    // The requests survive a scene load, so they are cleared to make the count below belong to
    // this pass.
    forget_requests();
    during_frame([](GameDialogs& d) { d.Dia_Paused(); });
    during_frame([](GameDialogs& d) { d.Btn_Main(); });
    // Runs in the frame after the press, well before the delayed interstitial due at 1 s, so the
    // single request counted below is the result call's own.
    during_frame(result);
    EXPECT_FALSE(shown("Success"));
    EXPECT_FALSE(shown("Failed"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(interstitials(), 1) << "the result call still asks";
    step(125);
    EXPECT_EQ(scenes().active_name(), "MainMenu");
  }
  // Covers both passes: a result that opens no dialog is not reported to the host either.
  EXPECT_TRUE(host_events_.empty());
}

TEST_F(Dialogs, NextPlaysTheFollowingSlotWrapsAtTheEndAndGoesToTheMenuWhenLocked) {
  struct Row {
    int playing;
    int highest;
    const char* scene;
    int slot_after;
    std::vector<std::string> lines;
  };
  // The slot after the current one may be played if it is not above the highest: 3 is within 5 and
  // loads content 21, while 3 is above 2 and leads to the menu. After slot 51 comes slot 0. The
  // stored 999 is read as 51 and therefore wraps to 0 as well.
  const Row rows[] = {
      {2, 5, "GamePlay", 3, {"[BTN_NEXT] Loading next sequential slot:3 content:21"}},
      {51,
       51,
       "GamePlay",
       0,
       {"[BTN_NEXT] End of playlist reached. Looping back to slot 0",
        "[BTN_NEXT] Loading next sequential slot:0 content:0"}},
      {2, 2, "MainMenu", 2, {"[BTN_NEXT] Slot 3 is locked! Going to menu instead."}},
      // A stored slot far past the end reads as the last one.
      {999, 51, "GamePlay", 0, {"[BTN_NEXT] Loading next sequential slot:0 content:0"}},
  };
  for (const Row& row : rows) {
    open_gameplay();
    log_.clear();
    Prefs::set_int("PlaylistCurrentPlaying", row.playing);
    Prefs::set_int("PlaylistProgress", row.highest);
    // Neither level expected below has content 9 (they are 21 and 0), so finding it unchanged
    // shows that the menu path chose no level.
    GlobalScripts::CurrLevelIndex = 9;
    // Stopped beforehand, as a result dialog leaves it, so the 1 checked below has to be set
    // within the press frame.
    Time::setTimeScale(0.0f);
    actions_.push_back([] { GameDialogs::instance->Btn_Next(); });
    engine_.step(kFrameUs);
    EXPECT_EQ(scenes().active_name(), row.scene) << row.playing;
    EXPECT_EQ(Time::timeScale(), 1.0f);
    for (const std::string& line : row.lines) EXPECT_TRUE(log_.contains(line)) << line;
    // A locked slot is the one row that warns; looping back from the last slot counts as normal
    // play.
    EXPECT_EQ(log_.count(core::LogLevel::Warning), std::string(row.scene) == "MainMenu" ? 1 : 0);
    const bool played = std::string(row.scene) == "GamePlay";
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, played ? content_of(row.slot_after) : 9);
    if (played) {
      EXPECT_EQ(Prefs::get_int("PlaylistCurrentPlaying"), row.slot_after);
    }
  }
}

TEST_F(Dialogs, WithoutThePlaylistASuccessSavesNothingAndNextOnlyRestoresTime) {
  // The playlist asset stays assigned, so the flag alone has to turn the playlist off.
  write_gameplay(R"("usePlaylist": false, "playlist": {"asset": "assets/playlist.json"})");
  open_gameplay();
  during_frame([](GameDialogs& d) { d.Dia_Success(); });
  EXPECT_TRUE(shown("Success"));
  EXPECT_EQ(log_count("[CHECK]"), 0);
  EXPECT_FALSE(Prefs::has_key("PlaylistProgress"));
  EXPECT_FALSE(Prefs::has_key("Tank1"));
  const GameDialogs* before = GameDialogs::instance.get();
  during_frame([](GameDialogs& d) { d.Btn_Next(); });
  EXPECT_EQ(plays("click"), 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // 200 frames are 4 s, well past the 2.5 s after which the pause dialog's buttons change the
  // scene, so a delayed load would show up here.
  step(200);
  EXPECT_EQ(GameDialogs::instance.get(), before) << "no scene was loaded";
}

TEST_F(Dialogs, RoadCleanAndRateUsLeaveTheDialogOpenAsTheyFind) {
  // The store address is built from this identifier, so it is set before RateUS() runs.
  app::application().settings().identifier = "com.example.sitework";
  during_frame([](GameDialogs& d) { d.Dia_Success(); });
  during_frame([](GameDialogs& d) { d.RateUS(); });
  EXPECT_EQ(app::application().opened_urls(),
            std::vector<std::string>{"market://details?id=com.example.sitework"});
  // The success dialog stopped time, and opening the store page must not start it again
  // underneath.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  during_frame([](GameDialogs& d) { d.CleanRoadScene(); });
  EXPECT_EQ(scenes().active_name(), "MainSceneRoadClean");
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the road-clean mode never sets it itself";
}

TEST_F(Dialogs, InterstitialsAreAskedForOnlyWithAnAdManagerAndANetwork) {
  struct Row {
    bool manager;
    app::Reachability network;
    int requests;
  };
  for (const Row& row :
       {Row{false, app::Reachability::ViaLocalAreaNetwork, 0}, Row{true, app::Reachability::NotReachable, 0},
        Row{true, app::Reachability::ViaCarrierData, 1}}) {
    open_gameplay();
    // Done after the load on purpose: the first row takes the manager away from a scene that
    // started with one, so the result call has to cope with its absence.
    set_ad_manager(row.manager);
    app::application().settings().reachability = row.network;
    forget_requests();
    during_frame([](GameDialogs& d) { d.Dia_Success(); });
    EXPECT_EQ(interstitials(), row.requests);
    EXPECT_TRUE(shown("Success"));
  }
}

TEST_F(Dialogs, CompleteShowsTheBannerThatTheSuccessDialogTakesAway) {
  during_frame([](GameDialogs& d) { d.Complete(); });
  EXPECT_TRUE(shown("Banner"));
  EXPECT_TRUE(shown("FireWorks"));
  // The banner leaves time running; the success dialog that follows is what stops it.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  during_frame([](GameDialogs& d) { d.Dia_Success(); });
  EXPECT_FALSE(shown("Banner"));
  EXPECT_FALSE(shown("FireWorks"));
}

TEST_F(Dialogs, PauseAndResumeStopAndRestartTime) {
  during_frame([](GameDialogs& d) { d.Dia_Paused(); });
  EXPECT_EQ(Time::timeScale(), 0.0f);
  during_frame([](GameDialogs& d) { d.Dia_Resume(); });
  EXPECT_FALSE(shown("Paused"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // One click for opening the pause dialog and one for resuming.
  EXPECT_EQ(plays("click"), 2);
}

}  // namespace
}  // namespace sitework::game

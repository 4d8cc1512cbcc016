/*
 * Handles the end of a level, the pause dialog and the ways out to another scene. `diaCalled` lets
 * only the first result open its dialog, and `leaving_` turns results away once an exit has begun.
 * Result and pause dialogs stop the time scale, and the resume, main, restart and next buttons set
 * it back to 1. With a playlist in use, a success stores the progress from which `Btn_Next` later
 * decides whether the following slot is open.
 */
#include "flow/game_dialogs.hpp"

#include <cstdint>

#include "flow/global_scripts.hpp"
#include "flow/playlist_runtime.hpp"
#include "flow/store_links.hpp"
#include "game/screen_ads.hpp"
#include "platform/app/application.hpp"
#include "platform/app/host_events.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using core::Time;
using storage::Prefs;

namespace {
constexpr const char* kInventoryKey = "InventoryStoredToLoad";
constexpr const char* kFailCountKey = "onfail";
constexpr int kFailCountWrap = 4;
}  // namespace

void GameDialogs::bind(core::ClassBuilder<GameDialogs>& c) {
  c.field("playlist", &GameDialogs::playlist)
      .field("usePlaylist", &GameDialogs::usePlaylist)
      .field("successPanel", &GameDialogs::successPanel)
      .field("failedPanel", &GameDialogs::failedPanel)
      .field("pausedPanel", &GameDialogs::pausedPanel)
      .field("loadingPanel", &GameDialogs::loadingPanel)
      .field("ExcavatorManager", &GameDialogs::ExcavatorManager)
      .field("mobileControls", &GameDialogs::mobileControls)
      .field("lvlComplete", &GameDialogs::lvlComplete)
      .field("lvlFail", &GameDialogs::lvlFail)
      .field("buttonSound", &GameDialogs::buttonSound)
      .field("Objective_Panel", &GameDialogs::Objective_Panel)
      .field("Complete_Text", &GameDialogs::Complete_Text)
      .field("FireWorks", &GameDialogs::FireWorks)
      .field("Rate_Us_Panel", &GameDialogs::Rate_Us_Panel)
      .field("Black_Screen", &GameDialogs::Black_Screen)
      .field("diaCalled", &GameDialogs::diaCalled);
  // These strings are more than labels: `leave_by` passes "ShowManualInter", "HomeScene" and
  // "GamePlayScene" to `invoke` by name, so a renamed entry has to be changed there as well.
  c.method("Dia_Success", &GameDialogs::Dia_Success)
      .method("Dia_Failed", &GameDialogs::Dia_Failed)
      .method("Complete", &GameDialogs::Complete)
      .method("Dia_Paused", &GameDialogs::Dia_Paused)
      .method("Dia_Resume", &GameDialogs::Dia_Resume)
      .method("Btn_Main", &GameDialogs::Btn_Main)
      .method("Btn_Restart", &GameDialogs::Btn_Restart)
      .method("Btn_Next", &GameDialogs::Btn_Next)
      .method("RateUS", &GameDialogs::RateUS)
      .method("CleanRoadScene", &GameDialogs::CleanRoadScene)
      .method("ShowManualInter", &GameDialogs::ShowManualInter)
      .method("HomeScene", &GameDialogs::HomeScene)
      .method("GamePlayScene", &GameDialogs::GamePlayScene)
      .method("LoadManualInter", &GameDialogs::LoadManualInter)
      .method("AutoSaveProgress", &GameDialogs::AutoSaveProgress);
}

void GameDialogs::on_create() { instance = this; }

void GameDialogs::on_start() {
  LoadManualInter();
  diaCalled = false;
  rateUsFlag = false;
  isGameOver = false;

  // The dialogs only open at the end of a level; say now what they will be missing.
  const std::pair<const core::Ref<core::GameObject>*, const char*> objects[] = {
      {&successPanel, "successPanel"}, {&failedPanel, "failedPanel"},     {&pausedPanel, "pausedPanel"},
      {&loadingPanel, "loadingPanel"}, {&Complete_Text, "Complete_Text"}, {&FireWorks, "FireWorks"}};
  for (const auto& [object, field] : objects) scene::require(*object, *this, field);
  const std::pair<const core::Ref<audio::AudioClip>*, const char*> clips[] = {
      {&lvlComplete, "lvlComplete"}, {&lvlFail, "lvlFail"}, {&buttonSound, "buttonSound"}};
  for (const auto& [clip, field] : clips) scene::require(*clip, *this, field);
  if (!get_component<audio::AudioSource>())
    scene::report_content_problem(game_object(), "GameDialogs",
                                  "needs an AudioSource on its own object for its sounds");
}

void GameDialogs::LoadManualInter() {
  // The ad manager loads its interstitials by itself: nothing is left to do here, and the method
  // is kept for the content and delayed calls that name it.
}

// Does nothing without an ad manager or a network connection. Callers get no result and carry on
// either way.
void GameDialogs::ShowManualInter() {
  ScreenAds* ads = screen_ads();
  if (ads && app::application().internet_reachable()) ads->ShowMaxInterstitial();
}

void GameDialogs::Dia_Success() {
  ShowManualInter();
  Prefs::set_int(kInventoryKey, 0);
  // The first result wins: a success that follows a failure, or comes after an exit has begun,
  // opens no dialog, saves no progress and does not notify the host.
  if (diaCalled || leaving_) return;
  diaCalled = true;
  isGameOver = true;
  play_once(lvlComplete, "lvlComplete");
  switch_object(successPanel, true, "successPanel");
  // `Complete` may have switched on the text and the fireworks. They make way for the success
  // panel.
  switch_object(Complete_Text, false, "Complete_Text");
  switch_object(FireWorks, false, "FireWorks");
  // Runs before the host is told, so the progress is already stored when the notice goes out.
  if (playlist_in_use()) AutoSaveProgress();
  Time::setTimeScale(0.0f);
  app::notify_host("success");
}

void GameDialogs::Dia_Failed() {
  ShowManualInter();
  core::log_info(core::format("Fail{0}", GlobalScripts::CurrLevelIndex));
  // Sits ahead of the guard below, so the main camera's own sound stops even when the dialog is
  // not opened.
  if (render::Camera* camera = render::Camera::main()) {
    if (auto* source = camera->game_object().get_component<audio::AudioSource>()) source->stop();
  }
  if (diaCalled || leaving_) return;
  diaCalled = true;
  isGameOver = true;
  play_once(lvlFail, "lvlFail");
  switch_object(failedPanel, true, "failedPanel");
  const int failures = Prefs::get_int(kFailCountKey, 0);
  // The stored count cycles from 0 to 4: a 3 becomes 4, and the next failure turns the 4 back into
  // 0.
  Prefs::set_int(kFailCountKey, failures < kFailCountWrap ? failures + 1 : 0);
  Time::setTimeScale(0.0f);
  app::notify_host("failure");
}

// Shows the celebration only. It neither stops time nor sets `diaCalled`, so a result dialog can
// still follow.
void GameDialogs::Complete() {
  switch_object(Complete_Text, true, "Complete_Text");
  switch_object(FireWorks, true, "FireWorks");
}

void GameDialogs::AutoSaveProgress() {
  // An empty playlist has no slot whose content could be looked up below.
  if (!playlist || playlist->count() == 0) return;
  // Has to run before the highest slot is read, so that a slot unlocked by this very level is
  // already counted.
  const bool unlocked = PlaylistRuntime::TryAdvanceIfNew(playlist.get(), GlobalScripts::CurrLevelIndex);
  const int highest = PlaylistRuntime::GetHighestUnlockedPos(playlist->count());
  const int content = playlist->content_at(highest);
  // Wide, so that a content index at the top of the int range cannot wrap the count.
  const std::int64_t open_levels = static_cast<std::int64_t>(content) + 1;
  // The level count only ever grows here. If the highest slot holds content 6, the count is 7,
  // written when the stored one is lower. Replaying an early level therefore takes nothing away.
  // Content 0 gives 1, which equals the default, so nothing is written for a first level.
  if (open_levels > Prefs::get_int(PlaylistRuntime::LegacyLevelsKey, 1))
    Prefs::set_int(PlaylistRuntime::LegacyLevelsKey, static_cast<int>(open_levels));
  Prefs::save();
  core::log_info(unlocked ? core::format("[AUTO-SAVE] ✅ NEW unlock! Highest now: slot {0}, content {1}",
                                         highest, content)
                          : core::format("[AUTO-SAVE] ⚠️ REPLAY. Highest stays: slot {0}, content {1}",
                                         highest, content));
}

// Leaves `diaCalled` and `isGameOver` alone: a paused level is not over and can still reach a
// result after `Dia_Resume`.
void GameDialogs::Dia_Paused() {
  play_once(buttonSound, "buttonSound");
  Time::setTimeScale(0.0f);
  switch_object(pausedPanel, true, "pausedPanel");
}

void GameDialogs::Dia_Resume() {
  play_once(buttonSound, "buttonSound");
  switch_object(pausedPanel, false, "pausedPanel");
  Time::setTimeScale(1.0f);
}

void GameDialogs::Btn_Main() { leave_by("HomeScene", &GameDialogs::HomeScene); }

void GameDialogs::Btn_Restart() {
  Prefs::set_int(kInventoryKey, 0);
  leave_by("GamePlayScene", &GameDialogs::GamePlayScene);
}

// The target scene method comes in twice, as a name for the delayed call and as a pointer for the
// immediate one. Both have to mean the same method, or the exit would lead elsewhere depending on
// whether the pause dialog is open.
void GameDialogs::leave_by(const char* scene_method, void (GameDialogs::*now)()) {
  play_once(buttonSound, "buttonSound");
  // `HomeScene` and `GamePlayScene` do not touch the time scale, so the stop made by a dialog is
  // undone here.
  Time::setTimeScale(1.0f);
  switch_object(loadingPanel, true, "loadingPanel");
  // Set already here because the scene method may run only 2.5 seconds later, and a result
  // arriving in between must not open its dialog over the loading screen.
  leaving_ = true;
  // From the pause dialog the interstitial gets its moment under the loading screen first; from
  // a result dialog it was already asked for when the dialog opened.
  if (pausedPanel && pausedPanel->active_in_hierarchy()) {
    // The ad is asked for after 1 second and the scene after 2.5, which leaves 1.5 seconds between
    // them.
    invoke("ShowManualInter", 1.0f);
    invoke(scene_method, 2.5f);
  } else {
    (this->*now)();
  }
}

void GameDialogs::HomeScene() {
  // Repeated here because the method can also be called by name, without passing through
  // `leave_by`.
  leaving_ = true;
  scene::load_scene("MainMenu");
}

void GameDialogs::GamePlayScene() {
  leaving_ = true;
  scene::load_scene("GamePlay");
}

void GameDialogs::CleanRoadScene() {
  leaving_ = true;
  // The road-clean mode never sets the time scale itself, so it must not start from a stopped
  // result or pause dialog.
  Time::setTimeScale(1.0f);
  scene::load_scene("MainSceneRoadClean");
}

// Goes on to the slot after the one being played. With 5 slots, playing slot 4 gives 5, which
// wraps to 0. Playing slot 2 while 2 is also the highest unlocked gives 3, which is locked, so the
// player goes to the menu.
void GameDialogs::Btn_Next() {
  play_once(buttonSound, "buttonSound");
  Time::setTimeScale(1.0f);
  if (!playlist_in_use()) return;
  const int count = playlist->count();
  const int playing = PlaylistRuntime::GetCurrentPlayingPos(count);
  const int highest = PlaylistRuntime::GetHighestUnlockedPos(count);
  int next = playing + 1;
  if (next >= count) {
    core::log_info("[BTN_NEXT] End of playlist reached. Looping back to slot 0");
    next = 0;
  }
  if (next > highest) {
    core::log_warning(core::format("[BTN_NEXT] Slot {0} is locked! Going to menu instead.", next));
    Btn_Main();
    return;
  }
  // Slot and content are different numbers: the slot is a position in the playlist, the content is
  // the level found there. Both are set before the load, and `AutoSaveProgress` later passes the
  // content index on when the level is won.
  PlaylistRuntime::SetCurrentPlayingPos(next);
  const int content = playlist->content_at(next);
  GlobalScripts::CurrLevelIndex = content;
  core::log_info(core::format("[BTN_NEXT] Loading next sequential slot:{0} content:{1}", next, content));
  GamePlayScene();
}

void GameDialogs::RateUS() { app::application().open_url(game_store_page()); }

bool GameDialogs::playlist_in_use() const { return PlaylistRuntime::in_use(usePlaylist, playlist.get()); }

// A missing source or clip costs only the sound: the method returns and the caller goes on with
// its dialog.
void GameDialogs::play_once(const core::Ref<audio::AudioClip>& clip, const char* field) {
  auto* source = get_component<audio::AudioSource>();
  if (!source) {
    scene::report_content_problem(game_object(), "GameDialogs",
                                  "needs an AudioSource on its own object for its sounds");
    return;
  }
  if (!scene::require(clip, *this, field)) return;
  source->play_one_shot(clip);
}

// An object that is not assigned is skipped, so one gap in the content does not keep the rest of a
// dialog from working.
void GameDialogs::switch_object(const core::Ref<core::GameObject>& object, bool on, const char* field) {
  if (core::GameObject* target = scene::require(object, *this, field)) target->set_active(on);
}

}  // namespace sitework::game

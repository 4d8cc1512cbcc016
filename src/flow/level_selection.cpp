/*
 * Works out from stored progress how many levels are open, dresses the row of buttons to match,
 * and turns a click into a level index and a scene load. Enabling the screen, unlocking a level
 * and resetting progress all end in Level_Status, which picks playlist or legacy progress, sets
 * `levelOpen`, places the video button and scrolls to the last open level. The per-frame pass then
 * reads `levelOpen` to keep open buttons clickable. A click stores its choice in GlobalScripts
 * before the load begins, because the gameplay scene reads it on creation.
 */
#include "flow/level_selection.hpp"

#include <algorithm>

#include "flow/global_scripts.hpp"
#include "flow/playlist_runtime.hpp"
#include "game/screen_ads.hpp"
#include "platform/app/application.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout.hpp"

namespace sitework::game {

using storage::Prefs;

namespace {
// How far right of the view's left edge the last open button comes to rest.
constexpr float kSnapOffset = 420.0f;
}  // namespace

// For the order 4, 7, 4 the content index 4 gives slot 0, 7 gives slot 1 and 9 gives -1.
int slot_of_content(const LevelPlaylist& playlist, int content_index) {
  const auto it = std::find(playlist.contentOrder.begin(), playlist.contentOrder.end(), content_index);
  return it == playlist.contentOrder.end() ? -1 : static_cast<int>(it - playlist.contentOrder.begin());
}

void Level_Selection::bind(core::ClassBuilder<Level_Selection>& c) {
  c.field("index", &Level_Selection::index)
      .field("back", &Level_Selection::back)
      .field("loading", &Level_Selection::loading)
      .field("button_back", &Level_Selection::button_back)
      .field("buttonSound", &Level_Selection::buttonSound)
      .field("levelOpen", &Level_Selection::levelOpen)
      .field("levelsContent", &Level_Selection::levelsContent)
      .field("loadingslider", &Level_Selection::loadingslider)
      .field("loadingtext", &Level_Selection::loadingtext)
      .field("loadingPanel", &Level_Selection::loadingPanel)
      .field("modePanel", &Level_Selection::modePanel)
      .field("levelPanel", &Level_Selection::levelPanel)
      .field("Video_Button", &Level_Selection::Video_Button)
      .field("content", &Level_Selection::content)
      .field("scrollRect", &Level_Selection::scrollRect)
      .field("playlist", &Level_Selection::playlist)
      .field("usePlaylist", &Level_Selection::usePlaylist);
  c.method("levels", &Level_Selection::levels)
      .method("OnBtnBack", &Level_Selection::OnBtnBack)
      .method("CleanRoad_Mode", &Level_Selection::CleanRoad_Mode)
      .method("ShowRewardedVideoToUnlock", &Level_Selection::ShowRewardedVideoToUnlock)
      .method("ResetPlaylistProgress", &Level_Selection::ResetPlaylistProgress)
      .method("Level_Status", &Level_Selection::Level_Status)
      .method("Snapping", &Level_Selection::Snapping)
      .method("UnlockLevelVideo", &Level_Selection::UnlockLevelVideo)
      .method("OnVideoWatchedUnlockNext", &Level_Selection::OnVideoWatchedUnlockNext);
}

void Level_Selection::on_create() { ins = this; }

void Level_Selection::on_enable() {
  // A level may have been left with time stopped, so normal speed is restored before the list is
  // used.
  core::Time::setTimeScale(1.0f);
  // Seeds the frontier only when its key is absent, so progress from earlier sessions is kept.
  // Slot 0 as the frontier means one open level.
  if (usePlaylist && !Prefs::has_key(PlaylistRuntime::HighestUnlockedKey)) {
    Prefs::set_int(PlaylistRuntime::HighestUnlockedKey, 0);
    Prefs::save();
    core::log_info("[INIT] PlaylistProgress initialized to 0 (only 1st level unlocked)");
  }
  core::log_info("Open Tanks1 Level: " + core::to_text(Prefs::get_int(PlaylistRuntime::LegacyLevelsKey, 0)));
  Level_Status();
}

// Only opens: a button from `levelOpen` on keeps whatever look and state it already has.
void Level_Selection::on_update() {
  const int open = std::min(levelOpen, buttons());
  for (int i = 0; i < open; ++i) {
    core::GameObject* button = button_at(i);
    if (!button) continue;
    if (auto* b = button->get_component<ui::Button>()) b->set_interactable(true);
    if (core::GameObject* lock = marker(i, 1)) lock->set_active(false);
  }
}

// The code below follows `playlist` only after this has returned true, so any new use of the
// pointer needs the same check first.
bool Level_Selection::playlist_mode() const { return PlaylistRuntime::in_use(usePlaylist, playlist.get()); }

void Level_Selection::Level_Status() {
  if (playlist_mode()) {
    playlist_status(playlist->count());
  } else {
    legacy_status();
  }
}

void Level_Selection::playlist_status(int count) {
  const int highest = PlaylistRuntime::GetHighestUnlockedPos(count);
  // `highest` is a slot and `levelOpen` a count, hence the added one: frontier slot 3 means slots
  // 0 to 3, four levels.
  levelOpen = std::max(1, highest + 1);
  core::log_info(
      core::format("[LEVEL_STATUS] Highest unlocked slot:{0} → {1} levels playable", highest, levelOpen));
  // A play order longer than the row of buttons used to run off its end; the slots without a
  // button cannot be shown or chosen, and the list says so once.
  if (count > buttons() && !overflow_reported_) {
    // Level_Status runs again after each unlock or reset, so the flag keeps the warning to one per
    // component. With 60 slots and 52 buttons it names slots 52 to 59.
    overflow_reported_ = true;
    core::log_warning(core::format(
        "[LEVEL_STATUS] The playlist has {0} slots but only {1} level buttons: slots {1} to {2} are ignored",
        count, buttons(), count - 1));
  }
  // Buttons beyond the play order are hidden: with 10 slots and 52 buttons, positions 10 to 51 go
  // inactive.
  for (int i = 0; i < buttons(); ++i) {
    if (core::GameObject* button = button_at(i)) button->set_active(i < count);
  }
  const int open = std::min(highest + 1, buttons());
  for (int i = 0; i < open; ++i) {
    if (core::GameObject* lock = marker(i, 1)) lock->set_active(false);
    if (core::GameObject* mark = marker(i, 0)) mark->set_active(true);
  }
  const int next = highest + 1;
  // The slot after the frontier carries the video button, provided it exists in both the play
  // order and the row. With 10 slots, frontier 3 offers slot 4, while frontier 9 leaves nothing to
  // unlock and the video button is hidden.
  core::GameObject* next_button = next < count && next < buttons() ? button_at(next) : nullptr;
  if (next_button) {
    if (core::GameObject* mark = marker(next, 0)) mark->set_active(false);
    place_video_button(*next_button);
    if (Video_Button) {
      Video_Button->game_object().set_active(true);
      if (core::GameObject* face =
              scene::require_child(&Video_Button->game_object(), 0, *this, "Video_Button"))
        face->set_active(true);
    }
  } else if (Video_Button) {
    Video_Button->game_object().set_active(false);
  }
  Snapping();
}

void Level_Selection::legacy_status() {
  int open = Prefs::get_int(PlaylistRuntime::LegacyLevelsKey, 0);
  // The stored count is brought into range: 0 becomes 1, 51 or more becomes 52, and 2 to 50 stay
  // as they are. The result is written back only if it differs, so later reads see the corrected
  // count.
  if (open < 1) open = 1;
  if (open >= 51) open = 52;
  if (open != Prefs::get_int(PlaylistRuntime::LegacyLevelsKey, 0))
    Prefs::set_int(PlaylistRuntime::LegacyLevelsKey, open);
  levelOpen = open;
  const int shown = std::min(levelOpen, buttons());
  for (int i = 0; i < shown; ++i) {
    if (core::GameObject* lock = marker(i, 1)) lock->set_active(false);
  }
  if (levelOpen <= buttons()) {
    // Here just the last open button gets its open marker switched on, whereas playlist mode does
    // so for each open slot.
    if (core::GameObject* mark = marker(levelOpen - 1, 0)) mark->set_active(true);
  }
  // A count of open levels is also the position of the first locked one: with 5 open, positions 0
  // to 4 are playable and the video button goes to position 5.
  if (core::GameObject* next_button = levelOpen < buttons() ? button_at(levelOpen) : nullptr) {
    place_video_button(*next_button);
    if (Video_Button) Video_Button->game_object().set_active(true);
  } else if (Video_Button) {
    Video_Button->game_object().set_active(false);
  }
  Snapping();
}

void Level_Selection::place_video_button(core::GameObject& button) {
  if (!scene::require(Video_Button, *this, "Video_Button")) return;
  // Position and scale are set after the move because both are relative to the parent; this puts
  // the video button at its anchor at normal size, whichever button held it before.
  Video_Button->set_parent(&button.transform());
  Video_Button->set_anchored_position({0.0f, 0.0f});
  Video_Button->set_local_scale({1.0f, 1.0f, 1.0f});
}

void Level_Selection::Snapping() {
  // The last open position, limited to the row: `levelOpen` 5 gives position 4, and 52 over 40
  // buttons gives 39. An empty row gives -1 and no scrolling.
  const int last_open = std::min(levelOpen, buttons()) - 1;
  core::GameObject* button = last_open >= 0 ? button_at(last_open) : nullptr;
  if (!button) return;
  if (ui::RectTransform* target = ui::rect_transform_of(*button)) {
    SnapTo(*target);
  } else {
    scene::report_field(*this, core::format("levelsContent[{0}]", last_open), "has no rectangle transform");
  }
}

void Level_Selection::SnapTo(ui::RectTransform& target) {
  if (!scene::require(content, *this, "content") || !scene::require(scrollRect, *this, "scrollRect")) return;
  // Level_Status has just shown, hidden and moved objects, so the layout is brought up to date
  // before positions are measured; otherwise the scroll could be computed from old ones.
  ui::force_update_canvases();
  const core::Transform& view = scrollRect->transform();
  const core::Vec3 content_at = view.inverse_transform_point(content->position());
  const core::Vec3 target_at = view.inverse_transform_point(target.position());
  // Both points are in the scroll view's own space, so their difference does not depend on the
  // current scroll. With the content at 100 and the button at 900, x becomes 100 - 900 + 420 =
  // -380.
  content->set_anchored_position({content_at.x - target_at.x + kSnapOffset, 0.0f});
}

void Level_Selection::levels(int n) {
  // The loading screen covers the list, yet a second tap used to start a second load (and to
  // switch the level the first one was loading): once a load is under way, clicks are ignored.
  if (loading_started_) return;
  play_button_sound();
  if (!playlist_mode()) {
    // Without a playlist the button's number is used as the content index as it stands, with no
    // lookup in between.
    GlobalScripts::CurrLevelIndex = n;
    core::log_info(core::format("[LEGACY] Loading Level:{0}", n));
    start_loading(LoadScene());
    return;
  }
  const int count = playlist->count();
  int slot = 0;
  // A number from 1 to `count` is read as a button number, so with 10 slots n = 3 means slot 2.
  // Any other number, 0 included, is looked up as a content index, and one that is not in the
  // order falls back to slot 0.
  if (n >= 1 && n <= count) {
    slot = n - 1;
    core::log_info(core::format("[BTN CLICK] UI Button={0} → Slot={1} (slot mode)", n, slot));
  } else {
    slot = std::max(0, slot_of_content(*playlist, n));
    core::log_info(core::format("[BTN CLICK] UI Content={0} → Slot={1} (search mode)", n, slot));
  }
  const int highest = PlaylistRuntime::GetHighestUnlockedPos(count);
  // A locked slot ends here, after the click sound but before anything is stored, so the current
  // slot and level index keep their values.
  if (slot > highest) return;
  // The slot and the content index are separate values: slot 2 of the order 5, 0, 8 plays content
  // 8. Both are stored before the load starts.
  PlaylistRuntime::SetCurrentPlayingPos(slot);
  const int content_index = playlist->content_at(slot);
  GlobalScripts::CurrLevelIndex = content_index;
  core::log_info(
      core::format("[LOAD] Slot:{0} Content:{1} (Highest unlocked:{2})", slot, content_index, highest));
  start_loading(LoadScene());
}

void Level_Selection::OnBtnBack() {
  play_button_sound();
  scene::load_scene("MainMenu");
}

void Level_Selection::CleanRoad_Mode() {
  if (loading_started_) return;  // one load at a time, as for the level buttons
  play_button_sound();
  start_loading(LoadSceneCleanRoad());
}

void Level_Selection::ResetPlaylistProgress() {
  Prefs::delete_key(PlaylistRuntime::HighestUnlockedKey);
  Prefs::delete_key(PlaylistRuntime::CurrentPlayingKey);
  // The frontier is written again at once, so the key exists with slot 0, while the current slot's
  // key stays absent. Level_Status must come after this, since it reads the stored value.
  Prefs::set_int(PlaylistRuntime::HighestUnlockedKey, 0);
  Prefs::save();
  core::log_info("[RESET] Playlist progress reset to 0 (only 1st level unlocked)");
  Level_Status();
}

void Level_Selection::ShowRewardedVideoToUnlock() {
  ScreenAds* ads = screen_ads();
  if (!ads || !app::application().internet_reachable()) return;
  // The video may finish after this screen has gone, so the callback tests a Ref before calling
  // back instead of relying on a bare `this`.
  const core::Ref<Level_Selection> self(this);
  ads->ShowRewardedVideo([self] {
    if (self) self->OnVideoWatchedUnlockNext();
  });
}

// Any value below 1 asks for the level after the frontier, which is what -1 does here.
void Level_Selection::OnVideoWatchedUnlockNext() { UnlockLevelVideo(-1); }

void Level_Selection::UnlockLevelVideo(int uiIndex) {
  if (!playlist_mode()) {
    // The count may step past its upper limit here; Level_Status then brings it back, so 52 goes
    // to 53 and returns to 52.
    Prefs::set_int(PlaylistRuntime::LegacyLevelsKey, Prefs::get_int(PlaylistRuntime::LegacyLevelsKey, 0) + 1);
    Level_Status();
    return;
  }
  const int last = playlist->count() - 1;
  const int highest = PlaylistRuntime::GetHighestUnlockedPos(playlist->count());
  // With 10 slots and frontier 3, -1 targets slot 4, while button 7 targets slot 6 and so opens
  // slots 4 and 5 as well. At frontier 9 the target stays 9. Playlist mode guarantees at least one
  // slot, which keeps the clamp's bounds in order.
  const int target = uiIndex >= 1 ? std::min(uiIndex - 1, last) : std::clamp(highest + 1, 0, last);
  // The frontier only moves forward: asking for a level that is already open writes nothing.
  if (target > highest) {
    Prefs::set_int(PlaylistRuntime::HighestUnlockedKey, target);
    Prefs::save();
  }
  levelOpen = target + 1;
  Level_Status();
}

core::Routine Level_Selection::LoadScene() {
  return load_behind_bar(core::Ref<core::Component>(this), loading_screen(), "GamePlay");
}

core::Routine Level_Selection::LoadSceneCleanRoad() {
  return load_behind_bar(core::Ref<core::Component>(this), loading_screen(), "MainSceneRoadClean");
}

LoadingScreen Level_Selection::loading_screen() const {
  // Matched by position, so this order must follow LoadingScreen.
  return {back, loading, button_back, loadingslider, loadingtext};
}

void Level_Selection::start_loading(core::Routine routine) {
  // Raised before the routine starts, so level and road-clean clicks are refused from then on;
  // nothing here lowers it.
  loading_started_ = true;
  start_routine(std::move(routine));
}

core::GameObject* Level_Selection::button_at(int position) const {
  // Null without a report, so callers can ask for a position past the end and just test the
  // result.
  if (position < 0 || position >= buttons()) return nullptr;
  return scene::require_element(levelsContent, static_cast<std::size_t>(position), *this, "levelsContent");
}

core::GameObject* Level_Selection::marker(int position, int child) const {
  core::GameObject* button = button_at(position);
  if (!button) return nullptr;
  return scene::require_child(button, static_cast<std::size_t>(child), *this, "levelsContent",
                              static_cast<std::size_t>(position));
}

void Level_Selection::play_button_sound() {
  auto* source = get_component<audio::AudioSource>();
  // The sound plays through an audio source on this same object; without one the click goes on
  // silently and the gap is reported.
  if (!source) {
    scene::report_field(*this, "buttonSound", "no audio source on the object");
    return;
  }
  source->play_one_shot(buttonSound);
}

}  // namespace sitework::game

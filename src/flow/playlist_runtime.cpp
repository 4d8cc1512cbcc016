/*
 * Moves the saved progress along a playlist and turns its slots, counted from 0, into content
 * indices. No state is held here: each call reads the store afresh, and a missing key reads as
 * slot 0. When a level is completed, the slot last given to SetCurrentPlayingPos is compared with
 * the frontier, so it has to be set before the level is played.
 */
#include "flow/playlist_runtime.hpp"

#include <algorithm>

#include "flow/level_playlist.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using storage::Prefs;

namespace {
// Stored values are not trusted: a negative one reads as 0, one past the end as the last slot.
// The clamp is never written back.
int clamped(int stored, int count) {
  // The count is tested first because an empty list would make count - 1 negative. With 5 slots, a
  // stored 7 gives 4.
  if (count <= 0 || stored < 0) return 0;
  return std::min(stored, count - 1);
}

bool usable(const LevelPlaylist* playlist) { return playlist && playlist->count() > 0; }
}  // namespace

int PlaylistRuntime::GetHighestUnlockedPos(int count) {
  return clamped(Prefs::get_int(HighestUnlockedKey, 0), count);
}

int PlaylistRuntime::GetCurrentPlayingPos(int count) {
  return clamped(Prefs::get_int(CurrentPlayingKey, 0), count);
}

int PlaylistRuntime::GetPlaylistPos(int count) { return GetHighestUnlockedPos(count); }

void PlaylistRuntime::SetCurrentPlayingPos(int pos) { Prefs::set_int(CurrentPlayingKey, pos); }

void PlaylistRuntime::SetHighestUnlockedPos(int pos) {
  // The frontier only ever rises: a lower or equal position is dropped without a write or a log
  // line. The comparison uses the raw stored value, not the clamped one.
  if (pos <= Prefs::get_int(HighestUnlockedKey, 0)) return;
  Prefs::set_int(HighestUnlockedKey, pos);
  core::log_info(core::format("[UNLOCK] New highest unlocked: {0}", pos));
}

int PlaylistRuntime::ResolveContentIndex(const LevelPlaylist* playlist) {
  if (!usable(playlist)) return 0;
  return playlist->content_at(GetHighestUnlockedPos(playlist->count()));
}

int PlaylistRuntime::Advance(const LevelPlaylist* playlist) {
  if (!usable(playlist)) return 0;
  const int count = playlist->count();
  const int step = playlist->playDirection < 0 ? -1 : 1;
  // Adding count keeps the dividend from going negative, since % would keep the sign: with 5
  // slots, stepping back from 0 gives (0 + 5 - 1) % 5 = 4.
  const int slot = (GetHighestUnlockedPos(count) + count + step) % count;
  SetHighestUnlockedPos(slot);
  return playlist->content_at(slot);
}

bool PlaylistRuntime::TryAdvanceIfNew(const LevelPlaylist* playlist, int completedContentIndex) {
  if (!usable(playlist)) return false;
  const int count = playlist->count();
  const int playing = GetCurrentPlayingPos(count);
  const int highest = GetHighestUnlockedPos(count);
  const int content = playlist->content_at(playing);
  core::log_info(core::format("[CHECK] Completed content:{0} | Playing slot:{1} content:{2} | Highest:{3}",
                              completedContentIndex, playing, content, highest));
  const bool frontier = playing == highest;
  const bool correct_content = content == completedContentIndex;
  if (frontier && correct_content) {
    // On the last slot there is nothing further to open: with 5 slots, playing 4 gives min(5, 4) =
    // 4, nothing is written, and the result is still true.
    const int next = std::min(playing + 1, count - 1);
    SetHighestUnlockedPos(next);
    core::log_info(
        core::format("[AUTO-SAVE] ✅ NEW level completed! Highest unlocked: {0} → {1}", playing, next));
    return true;
  }
  core::log_info(
      core::format("[AUTO-SAVE] ⚠️ REPLAY detected. No unlock. (Frontier:{0}, CorrectContent:{1})",
                   frontier, correct_content));
  return false;
}

bool PlaylistRuntime::in_use(bool use_playlist, const LevelPlaylist* playlist) {
  return use_playlist && usable(playlist);
}

}  // namespace sitework::game

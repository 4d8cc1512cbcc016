#pragma once

namespace sitework::game {

class LevelPlaylist;

// The saved progress of the construction levels: the highest unlocked slot (the frontier) and the
// slot being played, both kept in the store and clamped to the playlist on every read. Nothing
// here saves the store; the callers that change progress save it themselves.
class PlaylistRuntime {
 public:
  static int GetHighestUnlockedPos(int count);
  static int GetCurrentPlayingPos(int count);
  static int GetPlaylistPos(int count);
  static void SetCurrentPlayingPos(int pos);
  static void SetHighestUnlockedPos(int pos);
  static int ResolveContentIndex(const LevelPlaylist* playlist);
  static int Advance(const LevelPlaylist* playlist);
  static bool TryAdvanceIfNew(const LevelPlaylist* playlist, int completedContentIndex);

  // Whether a scene's levels follow the playlist: switched on, and a playlist of at least one slot.
  static bool in_use(bool use_playlist, const LevelPlaylist* playlist);

  static constexpr const char* HighestUnlockedKey = "PlaylistProgress";
  static constexpr const char* CurrentPlayingKey = "PlaylistCurrentPlaying";
  // The count of open levels from before the playlist: the list without a playlist still reads
  // it, and a playlist unlock keeps it raised to match.
  static constexpr const char* LegacyLevelsKey = "Tank1";
};

}  // namespace sitework::game

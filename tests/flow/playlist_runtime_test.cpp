/*
 * Pins how playlist progress is read, raised and advanced through two stored integers:
 * PlaylistProgress for the frontier slot and PlaylistCurrentPlaying for the slot being played. The
 * tests store values directly or through the setters, call PlaylistRuntime, then compare the
 * result, the stored value and the captured log. Stored values carry over from one call to the
 * next, so the table loops begin each row with delete_all.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "flow/level_playlist.hpp"
#include "flow/playlist_runtime.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {
namespace {

using storage::Prefs;

// Slot n plays content n, so slot and content numbers agree until a test changes an entry. A
// direction of -1 plays towards slot 0.
std::unique_ptr<LevelPlaylist> identity(int slots, int direction = 1) {
  auto p = std::make_unique<LevelPlaylist>();
  p->contentOrder.resize(static_cast<std::size_t>(slots));
  std::iota(p->contentOrder.begin(), p->contentOrder.end(), 0);
  p->playDirection = direction;
  return p;
}

class Progress : public ::testing::Test {
 protected:
  core::Engine engine_;
  core::LogCapture log_;
};

TEST_F(Progress, StoredValuesAreClampedOnReadAndNeverRewritten) {
  struct Row {
    std::optional<int> stored;
    int count;
    int expected;
  };
  // Reads are held to 0..count-1: 70 of 52 gives 51 and -3 gives 0. A count of 0 has no last slot
  // and gives 0, not -1.
  for (const Row& row : {Row{std::nullopt, 52, 0}, Row{70, 52, 51}, Row{-3, 52, 0}, Row{5, 52, 5},
                         Row{5, 0, 0}, Row{2147483647, 40, 39}}) {
    Prefs::delete_all();
    if (row.stored) {
      Prefs::set_int("PlaylistProgress", *row.stored);
      Prefs::set_int("PlaylistCurrentPlaying", *row.stored);
    }
    EXPECT_EQ(PlaylistRuntime::GetHighestUnlockedPos(row.count), row.expected);
    EXPECT_EQ(PlaylistRuntime::GetCurrentPlayingPos(row.count), row.expected);
    if (row.stored) {
      EXPECT_EQ(Prefs::get_int("PlaylistProgress"), *row.stored);
    }
  }
  Prefs::set_string("PlaylistProgress", "not a number");
  EXPECT_EQ(PlaylistRuntime::GetHighestUnlockedPos(52), 0);
}

TEST_F(Progress, FrontierOnlyRises) {
  PlaylistRuntime::SetHighestUnlockedPos(4);
  EXPECT_TRUE(log_.contains("[UNLOCK] New highest unlocked: 4"));
  // Cleared so that the empty log below speaks for the equal and the lower value alone.
  log_.clear();
  PlaylistRuntime::SetHighestUnlockedPos(4);
  PlaylistRuntime::SetHighestUnlockedPos(2);
  EXPECT_EQ(Prefs::get_int("PlaylistProgress"), 4);
  EXPECT_TRUE(log_.lines().empty());
  PlaylistRuntime::SetCurrentPlayingPos(99);  // written unchanged
  EXPECT_EQ(Prefs::get_int("PlaylistCurrentPlaying"), 99);
}

TEST_F(Progress, WinningUnlocksOnlyTheFrontierSlotsOwnLevel) {
  struct Row {
    int playing;
    int highest;
    int completed;
    bool result;
    int frontier_after;
    const char* line;
  };
  const auto playlist = identity(52);
  // An unlock needs the playing slot to be the frontier and the completed content to be that
  // slot's own. Slot 1 under frontier 4 fails the first, content 7 in slot 4 the second. Winning
  // the last slot still returns true, but the frontier stays at 51.
  for (const Row& row : {
           Row{3, 3, 3, true, 4, "[AUTO-SAVE] ✅ NEW level completed! Highest unlocked: 3 → 4"},
           Row{1, 4, 1, false, 4,
               "[AUTO-SAVE] ⚠️ REPLAY detected. No unlock. (Frontier:False, CorrectContent:True)"},
           Row{4, 4, 7, false, 4,
               "[AUTO-SAVE] ⚠️ REPLAY detected. No unlock. (Frontier:True, CorrectContent:False)"},
           Row{51, 51, 51, true, 51, "[AUTO-SAVE] ✅ NEW level completed! Highest unlocked: 51 → 51"},
       }) {
    Prefs::delete_all();
    log_.clear();
    Prefs::set_int("PlaylistCurrentPlaying", row.playing);
    Prefs::set_int("PlaylistProgress", row.highest);
    EXPECT_EQ(PlaylistRuntime::TryAdvanceIfNew(playlist.get(), row.completed), row.result);
    EXPECT_EQ(PlaylistRuntime::GetHighestUnlockedPos(52), row.frontier_after);
    EXPECT_TRUE(log_.contains(
        core::format("[CHECK] Completed content:{0} | Playing slot:{1} content:{1} | Highest:{2}",
                     row.completed, row.playing, row.highest)))
        << row.playing;
    EXPECT_TRUE(log_.contains(row.line)) << row.line;
  }
}

// Both cases return before the check line is logged, which is why the log must stay empty.
TEST_F(Progress, MissingOrEmptyPlaylistReadsAsZero) {
  const LevelPlaylist empty;
  EXPECT_FALSE(PlaylistRuntime::TryAdvanceIfNew(nullptr, 0));
  EXPECT_FALSE(PlaylistRuntime::TryAdvanceIfNew(&empty, 0));
  EXPECT_EQ(PlaylistRuntime::ResolveContentIndex(nullptr), 0);
  EXPECT_EQ(PlaylistRuntime::Advance(&empty), 0);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(Progress, AdvanceWrapsAndOnlyRaises) {
  auto backwards = identity(52, -1);
  // 17 differs from its slot number, so the result proves that content is returned while the slot,
  // 51, is stored.
  backwards->contentOrder[51] = 17;
  EXPECT_EQ(PlaylistRuntime::Advance(backwards.get()), 17);  // slot 51 from slot 0
  EXPECT_EQ(Prefs::get_int("PlaylistProgress"), 51);

  // Advance counts from the stored progress: 5 - 1 = 4, below the frontier, so 5 stays.
  Prefs::set_int("PlaylistProgress", 5);
  EXPECT_EQ(PlaylistRuntime::Advance(backwards.get()), 4);  // computed, not written
  EXPECT_EQ(Prefs::get_int("PlaylistProgress"), 5);

  const auto forwards = identity(52);
  Prefs::set_int("PlaylistProgress", 51);
  EXPECT_EQ(PlaylistRuntime::Advance(forwards.get()), 0);  // wraps to slot 0, which is lower: nothing written
  EXPECT_EQ(Prefs::get_int("PlaylistProgress"), 51);
  EXPECT_EQ(PlaylistRuntime::ResolveContentIndex(forwards.get()), 51);
}

}  // namespace
}  // namespace sitework::game

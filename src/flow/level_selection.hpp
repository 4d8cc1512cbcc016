#pragma once

#include <vector>

#include "flow/level_list.hpp"
#include "flow/level_playlist.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// The level list of the scene "LevelSelection": a scrolling row of level buttons, open or locked,
// a video button that unlocks the next level, a reset of progress and the loading bar into
// "GamePlay". With `usePlaylist` and a playlist of at least one slot, button k stands for slot
// k - 1 of the play order and progress is the frontier slot; otherwise buttons stand for content
// indices and progress is the legacy count "Tank1".
// Its buttons' child 0 is the open marker.
class Level_Selection : public LevelList {
 public:
  core::Ref<core::GameObject> loadingPanel;
  core::Ref<core::GameObject> modePanel;
  core::Ref<core::GameObject> levelPanel;
  // Moved onto the first locked button; child 0 is its own marker.
  core::Ref<ui::RectTransform> Video_Button;
  core::Ref<ui::RectTransform> content;
  core::Ref<ui::ScrollRect> scrollRect;
  static inline core::Ref<Level_Selection> ins;
  core::Ref<LevelPlaylist> playlist;
  bool usePlaylist = true;

  static void bind(core::ClassBuilder<Level_Selection>& c);

  void on_create() override;
  void on_enable() override;

  // Bound to the screen's buttons, with the back and road-clean buttons of every list.
  void levels(int n);
  void ShowRewardedVideoToUnlock();
  void ResetPlaylistProgress();

  void Level_Status();
  void Snapping();
  void SnapTo(ui::RectTransform& target);
  void UnlockLevelVideo(int uiIndex);
  void OnVideoWatchedUnlockNext();

  // Playlist mode: `usePlaylist` with a playlist of at least one slot.
  bool playlist_mode() const;

 private:
  void playlist_status(int count);
  void legacy_status();
  void place_video_button(core::GameObject& button);

  bool overflow_reported_ = false;
};

// The slot of the play order that holds a content index: the first one, or -1 when none does.
int slot_of_content(const LevelPlaylist& playlist, int content_index);

}  // namespace sitework::game

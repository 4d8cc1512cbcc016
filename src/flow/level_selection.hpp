#pragma once

#include <vector>

#include "flow/level_playlist.hpp"
#include "flow/loading_bar.hpp"
#include "platform/audio/audio_clip.hpp"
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
class Level_Selection : public core::Component {
 public:
  int index = 0;
  core::Ref<core::GameObject> back;
  core::Ref<core::GameObject> loading;
  core::Ref<core::GameObject> button_back;
  core::Ref<audio::AudioClip> buttonSound;
  int levelOpen = 0;
  // Each carries a button, child 0 (the open marker) and child 1 (the lock marker).
  std::vector<core::Ref<core::GameObject>> levelsContent;
  core::Ref<ui::Slider> loadingslider;
  core::Ref<ui::Text> loadingtext;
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
  void on_update() override;

  // Bound to the screen's buttons.
  void levels(int n);
  void OnBtnBack();
  void CleanRoad_Mode();
  void ShowRewardedVideoToUnlock();
  void ResetPlaylistProgress();

  void Level_Status();
  void Snapping();
  void SnapTo(ui::RectTransform& target);
  void UnlockLevelVideo(int uiIndex);
  void OnVideoWatchedUnlockNext();
  core::Routine LoadScene();
  core::Routine LoadSceneCleanRoad();

  // Playlist mode: `usePlaylist` with a playlist of at least one slot.
  bool playlist_mode() const;

 private:
  void playlist_status(int count);
  void legacy_status();
  void place_video_button(core::GameObject& button);
  core::GameObject* button_at(int position) const;
  core::GameObject* marker(int position, int child) const;
  int buttons() const { return static_cast<int>(levelsContent.size()); }
  void play_button_sound();
  void start_loading(core::Routine routine);
  LoadingScreen loading_screen() const;

  bool loading_started_ = false;
  bool overflow_reported_ = false;
};

// The slot of the play order that holds a content index: the first one, or -1 when none does.
int slot_of_content(const LevelPlaylist& playlist, int content_index);

}  // namespace sitework::game

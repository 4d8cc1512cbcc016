#pragma once

#include "flow/level_playlist.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// The one way a construction level ends and the player leaves it: the success and failure
// dialogs (only the first of them in a scene opens), the progress save of a success, the
// completion banner, pause and resume, and the navigation buttons.
class GameDialogs : public core::Component {
 public:
  core::Ref<LevelPlaylist> playlist;
  bool usePlaylist = true;
  static inline core::Ref<GameDialogs> instance;
  static inline bool rateUsFlag = false;
  core::Ref<core::GameObject> successPanel;
  core::Ref<core::GameObject> failedPanel;
  core::Ref<core::GameObject> pausedPanel;
  core::Ref<core::GameObject> loadingPanel;
  core::Ref<core::GameObject> ExcavatorManager;
  static inline bool isGameOver = false;
  static inline bool ads = false;
  core::Ref<core::GameObject> mobileControls;
  core::Ref<audio::AudioClip> lvlComplete;
  core::Ref<audio::AudioClip> lvlFail;
  core::Ref<audio::AudioClip> buttonSound;
  core::Ref<core::GameObject> Objective_Panel;
  core::Ref<core::GameObject> Complete_Text;
  core::Ref<core::GameObject> FireWorks;
  core::Ref<core::GameObject> Rate_Us_Panel;
  core::Ref<core::GameObject> Black_Screen;
  bool diaCalled = false;

  static void bind(core::ClassBuilder<GameDialogs>& c);

  void on_create() override;
  void on_start() override;

  // Mission scripts end the level through these.
  void Dia_Success();
  void Dia_Failed();
  void Complete();

  // Buttons.
  void Dia_Paused();
  void Dia_Resume();
  void Btn_Main();
  void Btn_Restart();
  void Btn_Next();
  void RateUS();
  void CleanRoadScene();

  // Delayed-call targets.
  void ShowManualInter();
  void HomeScene();
  void GamePlayScene();
  void LoadManualInter();
  void AutoSaveProgress();

 private:
  void leave_by(const char* scene_method, void (GameDialogs::*now)());
  void play_once(const core::Ref<audio::AudioClip>& clip, const char* field);
  void switch_object(const core::Ref<core::GameObject>& object, bool on, const char* field);
  bool playlist_in_use() const;

  // Set once a button has started taking the player out of this scene. A result call that comes
  // in after that (a mission step due in the same moment) must not stop time under the loading
  // screen.
  bool leaving_ = false;
};

}  // namespace sitework::game

#pragma once

#include <vector>

#include "flow/loading_bar.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// The older level list: 40 buttons that stand for content indices, opened by the legacy count
// "Tank1" alone, with the newest open level animating. A level button loads "GamePlay" behind the
// loading bar; the list also leads to the road-clean mode and back to the menu.
class Level_Selection_Construction : public core::Component {
 public:
  int index = 0;
  core::Ref<core::GameObject> back;
  core::Ref<core::GameObject> loading;
  core::Ref<core::GameObject> button_back;
  core::Ref<audio::AudioClip> buttonSound;
  int levelOpen = 0;
  // Each carries a button, an animation state machine and child 1, its lock marker.
  std::vector<core::Ref<core::GameObject>> levelsContent;
  core::Ref<ui::Slider> loadingslider;
  core::Ref<ui::Text> loadingtext;

  // The list's length: a count of 39 already opens it all.
  static constexpr int kButtons = 40;

  static void bind(core::ClassBuilder<Level_Selection_Construction>& c);

  void on_start() override;
  void on_update() override;

  void levels(int n);
  void CleanRoad_Mode();
  void OnBtnBack();
  core::Routine LoadScene();
  core::Routine LoadSceneCleanRoad();

 private:
  void start_loading(core::Routine routine);
  LoadingScreen loading_screen() const;

  bool loading_started_ = false;
};

}  // namespace sitework::game

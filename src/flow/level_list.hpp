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

// What both level lists share: their first fields, in this order; the pass that opens the first
// `levelOpen` buttons every frame; the click; the back button; and the loads behind the loading bar
// into "GamePlay" and the road-clean mode, at most one per screen.
class LevelList : public core::Component {
 public:
  int index = 0;
  core::Ref<core::GameObject> back;
  core::Ref<core::GameObject> loading;
  core::Ref<core::GameObject> button_back;
  core::Ref<audio::AudioClip> buttonSound;
  int levelOpen = 0;
  // Each carries a button and at least two children, child 1 being the lock marker.
  std::vector<core::Ref<core::GameObject>> levelsContent;
  core::Ref<ui::Slider> loadingslider;
  core::Ref<ui::Text> loadingtext;

  // Only opens: a button from `levelOpen` on keeps whatever look and state it already has.
  void on_update() override;

  void OnBtnBack();
  void CleanRoad_Mode();
  core::Routine LoadScene();
  core::Routine LoadSceneCleanRoad();

 protected:
  template <class C>
  static void bind_list(core::ClassBuilder<C>& c) {
    c.field("index", &C::index)
        .field("back", &C::back)
        .field("loading", &C::loading)
        .field("button_back", &C::button_back)
        .field("buttonSound", &C::buttonSound)
        .field("levelOpen", &C::levelOpen)
        .field("levelsContent", &C::levelsContent)
        .field("loadingslider", &C::loadingslider)
        .field("loadingtext", &C::loadingtext);
    c.method("OnBtnBack", &C::OnBtnBack).method("CleanRoad_Mode", &C::CleanRoad_Mode);
  }

  // The button at a position of the list, and one of its children; a gap is reported against
  // "levelsContent".
  core::GameObject* button_at(int position) const;
  core::GameObject* marker(int position, int child) const;
  int buttons() const { return static_cast<int>(levelsContent.size()); }
  void play_button_sound();
  // The loading screen covers the list, yet a second tap used to start a second load (and to
  // switch the level the first one was loading): once a load is under way, taps are ignored.
  bool loading_started() const { return loading_started_; }
  void start_loading(core::Routine routine);

 private:
  LoadingScreen loading_screen() const;

  bool loading_started_ = false;
};

}  // namespace sitework::game

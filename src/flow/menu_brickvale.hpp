#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// The main menu's screen: the coin balance, the way on to the level list, 100 coins for each
// watched rewarded video, the exit dialog, and the click sound the daily-reward window plays too.
// Every click sound is one play of `buttonSound` on the audio source of its own object.
class MenuBrickvale : public core::Component {
 public:
  core::Ref<core::GameObject> dialogexit;
  core::Ref<core::GameObject> Main_Menu;
  core::Ref<core::GameObject> Exit_Panel;
  core::Ref<audio::AudioClip> buttonSound;
  core::Ref<core::GameObject> Loading;
  // `Exit` shows the first three.
  std::vector<core::Ref<core::GameObject>> Cross_Promo_Button;
  core::Ref<ui::Slider> loadingslider;
  core::Ref<ui::Text> loadingtext;
  core::Ref<ui::Text> CoinsText;

  // The menu's coin balance; the daily-reward window's claims pay into it too.
  static constexpr const char* CoinsKey = "coins";
  static constexpr int kVideoCoins = 100;

  static void bind(core::ClassBuilder<MenuBrickvale>& c);

  void on_update() override;

  void Play();
  void Continue();
  void moreapps();
  void PlayBTNSound();
  void Exit();
  void ButtonYes();
  void ButtonNo();
  void ShowRewarded();
  void GiveReward();
};

}  // namespace sitework::game

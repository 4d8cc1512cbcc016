#pragma once

#include "platform/anim/animator.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// The mode panel in front of the level list: the first mode opens the construction levels' list;
// the second mode's button becomes usable once all 52 construction levels are open. The panel's
// intro animation runs for its first 6 seconds.
class Mode_Selection_Construction : public core::Component {
 public:
  static inline core::Ref<Mode_Selection_Construction> ins;
  core::Ref<core::GameObject> flare1;
  core::Ref<core::GameObject> Mode_Image;
  core::Ref<core::GameObject> Mode2_Button;
  core::Ref<core::GameObject> interstitialPanel;
  core::Ref<core::GameObject> Level_Select_Panel;
  core::Ref<core::GameObject> Mode_Select_Panel;
  core::Ref<anim::Animator> Scroll;

  // "Tank1" from which the second mode is open: every construction level.
  static constexpr int kSecondModeLevels = 52;
  static constexpr float kIntroSeconds = 6.0f;

  static void bind(core::ClassBuilder<Mode_Selection_Construction>& c);

  void on_create() override;
  void on_start() override;

  void First_Mode_Button();
  void Animator_False();
};

}  // namespace sitework::game

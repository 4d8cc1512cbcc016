#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::game {

class DailyRewardsSimpleUI;

// The daily-reward window's opening: each time the window comes up the panel fades in and grows
// past its size and back, the tiles pop in one after another, and then the tile of the day to claim
// pulses until the window goes.
class DailyRewardUIAnimation : public core::Component {
 public:
  core::Ref<ui::CanvasGroup> panelCanvas;
  core::Ref<ui::RectTransform> panelRoot;
  std::vector<core::Ref<ui::RectTransform>> dayButtons;
  int currentDayIndex = 3;
  core::Ref<DailyRewardsSimpleUI> dailyRewardsUI;
  tween::Sequence openSeq;
  core::Ref<audio::AudioSource> audioSource;
  core::Ref<audio::AudioClip> popSFX;
  int day = 0;

  static void bind(core::ClassBuilder<DailyRewardUIAnimation>& c);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  void PlayOpenSequence();
  // Pulses tile `day` (0-based); nothing when there is no such tile.
  void PlayCurrentDayLoop(int tile_index);
  void KillAnimations();
};

}  // namespace sitework::game

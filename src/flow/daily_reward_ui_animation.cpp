/*
 * Runs the window's opening as one tween sequence, started on enable and stopped on disable. When
 * the sequence completes, it looks up the claimable day through the window's calendar and starts
 * an endless pulse on that tile. The pulse is a separate tween outside `openSeq`, so stopping
 * everything means killing both the sequence and the tweens on the tiles.
 */
#include "flow/daily_reward_ui_animation.hpp"

#include "flow/daily_rewards_simple_ui.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/tween/tweens.hpp"

namespace sitework::game {

namespace {

using Animation = DailyRewardUIAnimation;

constexpr float kFadeSeconds = 0.1f;
constexpr float kGrowSeconds = 0.25f;
// The panel overshoots to 1.05 and then settles at 1.
constexpr float kGrownScale = 1.05f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kTilePopSeconds = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.45f;

}  // namespace

void Animation::bind(core::ClassBuilder<Animation>& c) {
  c.field("panelCanvas", &Animation::panelCanvas)
      .field("panelRoot", &Animation::panelRoot)
      .field("dayButtons", &Animation::dayButtons)
      .field("currentDayIndex", &Animation::currentDayIndex)
      .field("dailyRewardsUI", &Animation::dailyRewardsUI)
      .field("audioSource", &Animation::audioSource)
      .field("popSFX", &Animation::popSFX)
      .field("day", &Animation::day);
  c.method("PlayOpenSequence", &Animation::PlayOpenSequence)
      .method("PlayCurrentDayLoop", &Animation::PlayCurrentDayLoop)
      .method("KillAnimations", &Animation::KillAnimations);
}

// Reuses a source already on the object and adds one only when there is none, then turns off
// looping and playing on enable.
void Animation::on_create() {
  audio::AudioSource* source = get_component<audio::AudioSource>();
  if (!source) source = &game_object().add_component<audio::AudioSource>();
  source->set_loop(false);
  source->set_play_on_enable(false);
  audioSource = source;
}

void Animation::on_enable() { PlayOpenSequence(); }

void Animation::on_disable() { KillAnimations(); }

void Animation::PlayOpenSequence() {
  // Clears a previous run first, or its tweens would go on changing the scales that are set to
  // zero below.
  KillAnimations();
  ui::RectTransform* root = scene::require(panelRoot, *this, "panelRoot");
  ui::CanvasGroup* group = scene::require(panelCanvas, *this, "panelCanvas");
  if (!root || !group) return;
  root->set_local_scale({0.0f, 0.0f, 0.0f});
  group->set_alpha(0.0f);
  for (const core::Ref<ui::RectTransform>& tile : dayButtons)
    if (tile) tile->set_local_scale({0.0f, 0.0f, 0.0f});

  // The fade and the growth start together, so that stage lasts the longer 0.25 s. Settling adds
  // 0.15 s and each tile 0.1 s: seven tiles give 1.1 s in all.
  openSeq = tween::sequence();
  openSeq.append(tween::fade(*group, 1.0f, kFadeSeconds));
  openSeq.join(tween::scale(*root, kGrownScale, kGrowSeconds).set_ease(tween::Ease::OutBack));
  // The pop is made ready on the source, as it always was; the sequence does not play it.
  if (audioSource && popSFX) audioSource->set_clip(popSFX);
  openSeq.append(tween::scale(*root, 1.0f, kSettleSeconds));
  for (const core::Ref<ui::RectTransform>& tile : dayButtons) {
    if (!tile) continue;
    openSeq.append(tween::scale(*tile, 1.0f, kTilePopSeconds).set_ease(tween::Ease::OutBack));
    openSeq.append_callback([] {});
  }
  // The callback runs later, when the component may be gone, so it holds a reference it can test
  // instead of a bare `this`.
  const core::Ref<Animation> self(this);
  openSeq.on_complete([self] {
    if (!self) return;
    core::log_info("Open Animation Complete");
    const DailyRewardsSimpleUI* window = self->dailyRewardsUI.get();
    const DailyRewards* timer = window ? window->dailyRewards.get() : nullptr;
    // `availableReward` counts from 1 and tiles from 0, so day 3 pulses tile 2. With nothing to
    // claim it is 0, which gives -1, and the range check in `PlayCurrentDayLoop` turns that away.
    if (timer) self->PlayCurrentDayLoop(timer->availableReward - 1);
  });
}

void Animation::PlayCurrentDayLoop(int tile_index) {
  if (tile_index < 0 || tile_index >= static_cast<int>(dayButtons.size())) return;
  ui::RectTransform* tile = dayButtons[static_cast<std::size_t>(tile_index)].get();
  if (!tile) return;
  // Minus one means no end: the tile swings between its own scale and 1.1, 0.45 s each way, until
  // `KillAnimations` reaches it.
  tween::scale(*tile, kPulseScale, kPulseSeconds)
      .set_loops(-1, tween::LoopType::Yoyo)
      .set_ease(tween::Ease::InOutSine);
}

// Scales stay where they were stopped; the next `PlayOpenSequence` sets them again.
void Animation::KillAnimations() {
  if (openSeq.is_active()) openSeq.kill(false);
  for (const core::Ref<ui::RectTransform>& tile : dayButtons)
    if (tile) tween::kill(*tile);
}

}  // namespace sitework::game

/*
 * Runs a reward window whose day tiles are copied from a template when it starts. Each frame it
 * ticks the calendar's clock, then either shows what is left of the wait or, once that is over,
 * refreshes the tiles. A refresh asks the calendar which day can be claimed and derives the tile
 * states, the buttons and `readyToClaim` from the answer. While `readyToClaim` is set the
 * countdown stays off. Tiles have to exist before a refresh can find a day to claim.
 */
#include "flow/daily_rewards_interface.hpp"

#include <algorithm>

#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::game {

using Window = DailyRewardsInterface;
using State = DailyRewardUI::DailyRewardState;

void Window::bind(core::ClassBuilder<Window>& c) {
  c.field("canvas", &Window::canvas)
      .field("dailyRewardTemplate", &Window::dailyRewardTemplate)
      .field("isDebug", &Window::isDebug)
      .field("panelDebug", &Window::panelDebug)
      .field("buttonAdvanceDay", &Window::buttonAdvanceDay)
      .field("buttonAdvanceHour", &Window::buttonAdvanceHour)
      .field("buttonReset", &Window::buttonReset)
      .field("buttonReloadScene", &Window::buttonReloadScene)
      .field("panelReward", &Window::panelReward)
      .field("textReward", &Window::textReward)
      .field("buttonCloseReward", &Window::buttonCloseReward)
      .field("imageReward", &Window::imageReward)
      .field("buttonClaim", &Window::buttonClaim)
      .field("buttonClose", &Window::buttonClose)
      .field("buttonCloseWindow", &Window::buttonCloseWindow)
      .field("textTimeDue", &Window::textTimeDue)
      .field("dailyRewardsGroup", &Window::dailyRewardsGroup)
      .field("scrollRect", &Window::scrollRect)
      .field("readyToClaim", &Window::readyToClaim)
      .field("dailyRewardsUI", &Window::dailyRewardsUI)
      .field("dailyRewards", &Window::dailyRewards);
  c.method("OnClaimPrize", &Window::OnClaimPrize);
}

void Window::on_create() { set_up_window(); }

void Window::on_start() {
  check_parts({{static_cast<bool>(dailyRewardTemplate), "dailyRewardTemplate"},
               {static_cast<bool>(buttonClose), "buttonClose"},
               {static_cast<bool>(dailyRewardsGroup), "dailyRewardsGroup"}});
  build_tiles();
  show(panelDebug, isDebug);
  // The close button starts hidden. `refresh` returns early while the calendar is not initialized,
  // so the button stays hidden until the first refresh that runs to its end.
  show(buttonClose, false);
  bind_debug_buttons(false);
  on_press(buttonClaim, [this] {
    if (DailyRewards* timer = dailyRewards.get()) timer->ClaimPrize();
    // `refresh` sets the flag itself when it completes. Clearing it first means the countdown also
    // resumes when `refresh` returns early.
    readyToClaim = false;
    refresh();
  });
  on_press(buttonCloseReward, [this] {
    show(panelReward, false);
    show(canvas, dailyRewards && dailyRewards->keepOpen);
  });
  on_press(buttonClose, [this] { show(canvas, false); });
  on_press(buttonCloseWindow, [this] { show(canvas, false); });
  refresh();
}

void Window::on_update() {
  if (DailyRewards* timer = dailyRewards.get()) timer->TickTime();
  check_time();
}

// Appends to `dailyRewardsUI`, so tiles already in the list keep their places ahead of the built
// ones. Without a calendar, template or grid nothing is built, and the later steps find an empty
// list or a null calendar.
void Window::build_tiles() {
  const DailyRewards* timer = dailyRewards.get();
  const core::GameObject* tile_template = dailyRewardTemplate.get();
  const ui::GridLayoutGroup* grid = dailyRewardsGroup.get();
  if (!timer || !tile_template || !grid) return;
  for (std::size_t i = 0; i < timer->rewards.size(); ++i) {
    core::GameObject& copy = scene::instantiate(*tile_template, &grid->transform());
    copy.transform().set_local_scale({1.0f, 1.0f, 1.0f});
    auto* tile = scene::require_part<DailyRewardUI>(&copy, *this, "dailyRewardTemplate", "DailyRewardUI");
    // The copies share one template, so if one lacks the tile component the rest would too, and
    // the loop ends.
    if (!tile) return;
    tile->day = static_cast<int>(i) + 1;
    tile->reward = timer->rewards[i];
    tile->Initialize();
    dailyRewardsUI.emplace_back(tile);
  }
}

void Window::refresh() {
  DailyRewards* timer = dailyRewards.get();
  if (!timer || !timer->isInitialized) return;
  timer->CheckRewards();
  bool claimable = false;
  for (const core::Ref<DailyRewardUI>& ref : dailyRewardsUI) {
    DailyRewardUI* tile = ref.get();
    if (!tile) continue;
    // `availableReward` is 0 when nothing can be claimed, and built tiles count from day 1, so
    // none matches. With `lastReward` 2 and `availableReward` 3, days 1 and 2 become CLAIMED, day
    // 3 is available and day 4 onward is unavailable.
    if (tile->day == timer->availableReward) {
      tile->state = State::UNCLAIMED_AVAILABLE;
      claimable = true;
    } else {
      tile->state = tile->day <= timer->lastReward ? State::CLAIMED : State::UNCLAIMED_UNAVAILABLE;
    }
    tile->Refresh();
  }
  show(buttonClaim, claimable);
  // The two buttons take turns: `buttonClose` is hidden while a claim waits. `buttonCloseWindow`
  // is not touched here.
  show(buttonClose, !claimable);
  if (claimable) {
    snap_to_reward();
    set_text(textTimeDue, "You can claim your reward!");
  }
  readyToClaim = claimable;
}

void Window::check_time() {
  if (readyToClaim) return;
  const DailyRewards* timer = dailyRewards.get();
  if (!timer) return;
  const core::TimeSpan remaining = timer->GetTimeDifference();
  if (remaining.total_seconds() > 0.0) {
    set_text(textTimeDue, core::format("Come back in {0} for your next reward",
                                       DailyRewards::GetFormattedTime(remaining)));
    return;
  }
  readyToClaim = true;
  refresh();
  snap_to_reward();
  // A wait that is over with no tile to claim is not asked about again in every frame.
  readyToClaim = true;
}

void Window::snap_to_reward() {
  const DailyRewards* timer = dailyRewards.get();
  const ui::ScrollRect* view = scrollRect.get();
  if (!timer || !view || dailyRewardsUI.empty()) return;
  ui::force_update_canvases();
  // `lastReward` counts from 1 and the list from 0, so it points at the tile after the last
  // claimed one: 2 gives element 2, which is day 3. With all 7 of 7 days claimed, the index is
  // held at 6. A negative value is raised to 0 before the cast, which would otherwise make it
  // huge.
  const std::size_t index =
      std::min(static_cast<std::size_t>(std::max(timer->lastReward, 0)), dailyRewardsUI.size() - 1);
  const DailyRewardUI* tile = dailyRewardsUI[index].get();
  const ui::RectTransform* content = view->content();
  // The child count is the divisor below, so content without children has to stop here.
  if (!tile || !content || content->game_object().child_count() == 0) return;
  scrollRect->set_vertical_normalized_position(static_cast<float>(tile->transform().sibling_index()) /
                                               static_cast<float>(content->game_object().child_count()));
}

void Window::OnClaimPrize(int day) {
  show(panelReward, true);
  DailyRewards* timer = dailyRewards.get();
  const Reward* row = timer ? timer->GetReward(day) : nullptr;
  // Without a row for the day, the picture and the text stay as they were.
  if (!row) return;
  if (ui::Image* image = imageReward.get()) image->set_sprite(row->sprite);
  set_text(textReward, you_got(row->reward, *row));
}

void Window::OnInitialize(bool error, std::string) {
  if (error) return;
  // `refresh` runs `CheckRewards`, so it comes before `availableReward` is read to decide whether
  // the window shows.
  refresh();
  const DailyRewards* timer = dailyRewards.get();
  show(canvas, timer && (timer->keepOpen || timer->availableReward > 0));
  snap_to_reward();
  check_time();
}

}  // namespace sitework::game

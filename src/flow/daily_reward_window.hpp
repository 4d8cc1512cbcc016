#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/daily_reward_ui.hpp"
#include "flow/daily_rewards.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// What the two daily-reward windows share: the calendar they show (the `DailyRewards` on their
// own object), its listeners, the reward panel, the claim button, the wait text and the debug
// panel with its buttons. Each window lists its fields in its own order.
class DailyRewardWindow : public core::Component {
 public:
  core::Ref<core::GameObject> canvas;
  bool isDebug = false;
  core::Ref<core::GameObject> panelDebug;
  core::Ref<ui::Button> buttonAdvanceDay;
  core::Ref<ui::Button> buttonAdvanceHour;
  core::Ref<ui::Button> buttonReset;
  core::Ref<ui::Button> buttonReloadScene;
  core::Ref<core::GameObject> panelReward;
  core::Ref<ui::Text> textReward;
  core::Ref<ui::Button> buttonCloseReward;
  core::Ref<ui::Button> buttonClaim;
  core::Ref<ui::Text> textTimeDue;
  bool readyToClaim = false;
  std::vector<core::Ref<DailyRewardUI>> dailyRewardsUI;
  core::Ref<DailyRewards> dailyRewards;

  void on_enable() override;
  void on_disable() override;

  // The claim listener and the start listener of the calendar.
  virtual void OnClaimPrize(int day) = 0;
  virtual void OnInitialize(bool error, std::string errorMessage) = 0;

  // "You got {0} {1}!" with what was paid and the unit, or "You got <unit>!" for a day without an
  // amount.
  static std::string you_got(int paid, const Reward& reward);

 protected:
  // The window's own refresh of tiles, buttons and texts.
  virtual void refresh() = 0;

  // When created: the window hidden, and the calendar taken: the one on this object, or the one that
  // runs when this object's is a copy making way for it.
  void set_up_window();
  // The parts that the content must set (the shared ones and the window's own), said once when the
  // window starts; later the window leaves out silently what is gone (its menu may have unloaded
  // while it lives on).
  void check_parts(std::initializer_list<std::pair<bool, const char*>> own_parts) const;
  // Runs `action` on each press of the button, for as long as the window lives.
  void on_press(const core::Ref<ui::Button>& button, std::function<void()> action);
  // The debug panel shown exactly in debug mode, and its buttons bound.
  void bind_debug_buttons(bool refresh_after_reset);

  void show(const core::Ref<core::GameObject>& object, bool on) const;
  void show(const core::Ref<ui::Button>& button, bool on) const;
  void set_text(const core::Ref<ui::Text>& text, std::string value) const;
  void add_offset(core::TimeSpan span);
};

}  // namespace sitework::game

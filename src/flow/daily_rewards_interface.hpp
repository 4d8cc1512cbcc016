#pragma once

#include <string>

#include "flow/daily_reward_window.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace sitework::game {

// A full-screen daily-reward window on the same calendar and tiles as the menu's: it builds one
// tile per day from a template, scrolls to the day to claim, and pays nothing itself.
class DailyRewardsInterface : public DailyRewardWindow {
 public:
  core::Ref<core::GameObject> dailyRewardTemplate;
  core::Ref<ui::Image> imageReward;
  core::Ref<ui::Button> buttonClose;
  core::Ref<ui::Button> buttonCloseWindow;
  core::Ref<ui::GridLayoutGroup> dailyRewardsGroup;
  core::Ref<ui::ScrollRect> scrollRect;

  static void bind(core::ClassBuilder<DailyRewardsInterface>& c);

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void OnClaimPrize(int day) override;
  void OnInitialize(bool error, std::string errorMessage) override;

 protected:
  void refresh() override;

 private:
  void build_tiles();
  void check_time();
  void snap_to_reward();
};

}  // namespace sitework::game

#pragma once

#include <span>

#include "flow/daily_rewards.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// One tile of the reward calendar: the day's amount and name, a stamp once claimed, a highlight
// while it is the day to claim.
class DailyRewardUI : public core::Component {
 public:
  enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };
  enum class RewardType { Coins = 0, Character = 1 };

  bool showRewardName = false;
  core::Ref<ui::Text> textReward;
  core::Ref<core::GameObject> claimedStamp;
  core::Ref<core::GameObject> highlight;
  int day = 0;  // 1-based, set by the window
  Reward reward;
  DailyRewardState state = DailyRewardState::UNCLAIMED_AVAILABLE;
  RewardType rewardType = RewardType::Coins;

  static void bind(core::ClassBuilder<DailyRewardUI>& c);

  void Initialize();
  void Refresh();
};

std::span<const core::EnumName> enum_names(DailyRewardUI::DailyRewardState);
std::span<const core::EnumName> enum_names(DailyRewardUI::RewardType);

}  // namespace sitework::game

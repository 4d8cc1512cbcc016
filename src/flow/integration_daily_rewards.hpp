#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// A claim listener with a running total of its own, "MY_REWARD_KEY", that nothing reads: every
// claim, doubled or not, adds the day's single amount while it is enabled.
class IntegrationDailyRewards : public core::Component {
 public:
  static constexpr const char* TotalKey = "MY_REWARD_KEY";

  static void bind(core::ClassBuilder<IntegrationDailyRewards>& c);

  void on_enable() override;
  void on_disable() override;

  void OnClaimPrizeDailyRewards(int day);
};

}  // namespace sitework::game

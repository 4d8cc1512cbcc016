#include "flow/integration_daily_rewards.hpp"

#include "flow/daily_rewards.hpp"
#include "flow/stored_counts.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

void IntegrationDailyRewards::bind(core::ClassBuilder<IntegrationDailyRewards>&) {}

void IntegrationDailyRewards::on_enable() {
  DailyRewards::instance().onClaimPrize.add(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

// Through the shared instance itself, never its property: the property makes a timer when none is
// left, and leaving the scene (whose timer may already have gone) used to leave a new one behind.
void IntegrationDailyRewards::on_disable() {
  if (DailyRewards* timer = DailyRewards::_instance.get())
    timer->onClaimPrize.remove(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
  DailyRewards* timer = DailyRewards::_instance.get();
  const Reward* row = timer ? timer->GetReward(day) : nullptr;
  if (!row) return;
  core::log_info(row->unit);
  core::log_info(core::to_text(row->reward));
  add_to_stored_count(TotalKey, row->reward);
  storage::Prefs::save();
}

}  // namespace sitework::game

/*
 * Fills one calendar tile from fields that its owner sets beforehand. `Initialize` writes the
 * reward text and `Refresh` switches the two markers from `state`; neither calls the other, so a
 * change to `reward` or to `state` shows only after the matching call.
 */
#include "flow/daily_reward_ui.hpp"

#include "flow/screen_parts.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::game {

namespace {
// The numbers must stay equal to the enumerator values in the header.
constexpr core::EnumName kStates[] = {
    {"UNCLAIMED_AVAILABLE", 0}, {"UNCLAIMED_UNAVAILABLE", 1}, {"CLAIMED", 2}};
constexpr core::EnumName kRewardTypes[] = {{"Coins", 0}, {"Character", 1}};
}  // namespace

// The argument's value is ignored; its type alone selects the table.
std::span<const core::EnumName> enum_names(DailyRewardUI::DailyRewardState) { return kStates; }
std::span<const core::EnumName> enum_names(DailyRewardUI::RewardType) { return kRewardTypes; }

void DailyRewardUI::bind(core::ClassBuilder<DailyRewardUI>& c) {
  c.field("showRewardName", &DailyRewardUI::showRewardName)
      .field("textReward", &DailyRewardUI::textReward)
      .field("claimedStamp", &DailyRewardUI::claimedStamp)
      .field("highlight", &DailyRewardUI::highlight)
      .field("day", &DailyRewardUI::day)
      .field("reward", &DailyRewardUI::reward)
      .field("state", &DailyRewardUI::state)
      .field("rewardType", &DailyRewardUI::rewardType);
  c.method("Initialize", &DailyRewardUI::Initialize).method("Refresh", &DailyRewardUI::Refresh);
}

void DailyRewardUI::Initialize() {
  ui::Text* text = scene::require(textReward, *this, "textReward");
  if (!text) return;
  // With 500 and "Coins" the tile reads "500 Coins", or just "500" when `showRewardName` is off.
  // An amount below 1 shows the unit alone.
  if (reward.reward >= 1) {
    text->set_text(showRewardName ? core::format("{0} {1}", reward.reward, reward.unit)
                                  : core::to_text(reward.reward));
  } else {
    text->set_text(reward.unit);
  }
}

// `UNCLAIMED_UNAVAILABLE` matches neither test, so such a tile has both markers off.
void DailyRewardUI::Refresh() {
  show_part(claimedStamp, state == DailyRewardState::CLAIMED, *this, "claimedStamp");
  show_part(highlight, state == DailyRewardState::UNCLAIMED_AVAILABLE, *this, "highlight");
}

}  // namespace sitework::game

/*
 * Enters the components and records of the level flow, the menus and the daily rewards into the
 * shared class registry, each under a string name. Components go in through `add` and plain data
 * types through `add_record`.
 */
#include "flow/flow_classes.hpp"

#include "flow/ads_consent_first_controller.hpp"
#include "flow/construction_manager.hpp"
#include "flow/daily_reward_ui.hpp"
#include "flow/daily_reward_ui_animation.hpp"
#include "flow/daily_rewards.hpp"
#include "flow/daily_rewards_interface.hpp"
#include "flow/daily_rewards_simple_ui.hpp"
#include "flow/game_dialogs.hpp"
#include "flow/integration_daily_rewards.hpp"
#include "flow/level_manger.hpp"
#include "flow/level_playlist.hpp"
#include "flow/level_selection.hpp"
#include "flow/level_selection_construction.hpp"
#include "flow/menu_brickvale.hpp"
#include "flow/menu_displays.hpp"
#include "flow/missions.hpp"
#include "flow/mode_selection_construction.hpp"
#include "flow/rate_us_script.hpp"
#include "flow/statements.hpp"
#include "flow/store_buttons.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The names repeat the C++ type names without the namespace, down to lower-case ones such as
// `shop`. A class added to this list also needs its header above, because the registry calls are
// templates over the type.
void register_flow_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<LevelPlaylist>("LevelPlaylist");
  registry.add<LevelManger>("LevelManger");
  // A nested type is named as outer type, slash, inner type, where C++ would write two colons.
  registry.add_record<ConstructionManager::Positions>("ConstructionManager/Positions");
  registry.add<ConstructionManager>("ConstructionManager");
  registry.add<GameDialogs>("GameDialogs");
  registry.add<Level_Selection>("Level_Selection");
  registry.add<Statements>("Statements");
  registry.add<missions>("missions");
  registry.add<AdsConsentFirstController>("AdsConsentFirstController");
  registry.add<MenuBrickvale>("MenuBrickvale");
  registry.add<RateUsScript>("RateUsScript");
  registry.add<shop>("shop");
  registry.add<Cross_Promotion>("Cross_Promotion");
  registry.add<Coin_Count>("Coin_Count");
  registry.add<camrotate>("camrotate");
  registry.add<loadingtext>("loadingtext");
  registry.add<Mode_Selection_Construction>("Mode_Selection_Construction");
  registry.add<Level_Selection_Construction>("Level_Selection_Construction");
  // `Reward` is a plain struct with no component base. `DailyRewards` holds its rows by value in a
  // vector, hence `add_record`.
  registry.add_record<Reward>("Reward");
  registry.add<DailyRewards>("DailyRewards");
  registry.add<IntegrationDailyRewards>("IntegrationDailyRewards");
  registry.add<DailyRewardUI>("DailyRewardUI");
  registry.add<DailyRewardsSimpleUI>("DailyRewardsSimpleUI");
  registry.add<DailyRewardUIAnimation>("DailyRewardUIAnimation");
  registry.add<DailyRewardsInterface>("DailyRewardsInterface");
}

}  // namespace sitework::game

#include "flow/flow_classes.hpp"

#include "flow/ads_consent_first_controller.hpp"
#include "flow/construction_manager.hpp"
#include "flow/game_dialogs.hpp"
#include "flow/level_manger.hpp"
#include "flow/level_playlist.hpp"
#include "flow/level_selection.hpp"
#include "flow/missions.hpp"
#include "flow/statements.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

void register_flow_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<LevelPlaylist>("LevelPlaylist");
  registry.add<LevelManger>("LevelManger");
  registry.add_record<ConstructionManager::Positions>("ConstructionManager/Positions");
  registry.add<ConstructionManager>("ConstructionManager");
  registry.add<GameDialogs>("GameDialogs");
  registry.add<Level_Selection>("Level_Selection");
  registry.add<Statements>("Statements");
  registry.add<missions>("missions");
  registry.add<AdsConsentFirstController>("AdsConsentFirstController");
}

}  // namespace sitework::game

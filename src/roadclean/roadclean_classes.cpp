#include "roadclean/roadclean_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "roadclean/audio_manager.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/check_sound.hpp"
#include "roadclean/destroy_over_time.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/level_complete_text.hpp"
#include "roadclean/level_generator.hpp"
#include "roadclean/level_loader.hpp"
#include "roadclean/scenery_spawners.hpp"
#include "roadclean/trap_props.hpp"
#include "roadclean/ui_manager.hpp"
#include "roadclean/ui_settings_button.hpp"

namespace sitework::roadclean {

void register_roadclean_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<AudioManager>("AudioManager");
  registry.add<CheckSound>("CheckSound");
  registry.add<UIManager>("UIManager");
  registry.add<LevelCompleteText>("LevelCompleteText");
  registry.add<UISettingsButton>("UISettingsButton");
  registry.add<CarController>("CarController");
  registry.add<GameManager>("GameManager");
  registry.add<LevelLoader>("LevelLoader");
  registry.add<LevelGenerator>("LevelGenerator");
  registry.add<EvirmentBlock>("EvirmentBlock");
  registry.add<SpawnRandom>("SpawnRandom");
  registry.add<TrapActivator>("TrapActivator");
  registry.add<ApplyForceOnHit>("ApplyForceOnHit");
  registry.add<BreakOnHit>("BreakOnHit");
  registry.add<SoundOnHit>("SoundOnHit");
  registry.add<DestroyOverTime>("DestroyOverTime");
}

}  // namespace sitework::roadclean

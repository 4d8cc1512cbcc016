/*
 * Enters the mode's classes in the shared class registry, pairing each C++ type with a name string
 * equal to its own name. The fields and methods are not listed here: each class describes them in
 * its static bind function, next to its own code. A new class of the mode needs its header
 * included above and a line of its own in the function below.
 */
#include "roadclean/roadclean_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "roadclean/ai_car.hpp"
#include "roadclean/audio_manager.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/car_set_up.hpp"
#include "roadclean/car_set_up_manager.hpp"
#include "roadclean/car_shop.hpp"
#include "roadclean/car_zones.hpp"
#include "roadclean/check_sound.hpp"
#include "roadclean/destroy_over_time.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/icon_preview.hpp"
#include "roadclean/level_complete_text.hpp"
#include "roadclean/level_generator.hpp"
#include "roadclean/level_loader.hpp"
#include "roadclean/path_generator.hpp"
#include "roadclean/player_effects.hpp"
#include "roadclean/scenery_spawners.hpp"
#include "roadclean/snow_cleaner.hpp"
#include "roadclean/trap_props.hpp"
#include "roadclean/ui_emotion_display.hpp"
#include "roadclean/ui_manager.hpp"
#include "roadclean/ui_settings_button.hpp"

namespace sitework::roadclean {

void register_roadclean_classes() {
  // The reference matters: a plain auto would ask for a copy, and the entries would not reach the
  // shared registry.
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
  // Registered with the same spelling as the class itself; a lookup by name has to match it letter
  // for letter.
  registry.add<EvirmentBlock>("EvirmentBlock");
  registry.add<SpawnRandom>("SpawnRandom");
  registry.add<TrapActivator>("TrapActivator");
  registry.add<ApplyForceOnHit>("ApplyForceOnHit");
  registry.add<BreakOnHit>("BreakOnHit");
  registry.add<SoundOnHit>("SoundOnHit");
  registry.add<DestroyOverTime>("DestroyOverTime");
  registry.add<AICar>("AICar");
  registry.add<CarObstacle>("CarObstacle");
  registry.add<CarSad>("CarSad");
  registry.add<PathGenerator>("PathGenerator");
  registry.add<SnowCleaner>("SnowCleaner");
  registry.add<PlayerEffects>("PlayerEffects");
  // The one entry that goes through add_record; all the others use add, as the component classes
  // do.
  registry.add_record<TargetEmotion>("TargetEmotion");
  registry.add<UIEmotionDisplay>("UIEmotionDisplay");
  registry.add<CarParts>("CarParts");
  registry.add<CarSetUp>("CarSetUp");
  registry.add<CarSetUpManager>("CarSetUpManager");
  registry.add<SetupButtonManager>("SetupButtonManager");
  registry.add<CarChooseButton>("CarChooseButton");
  registry.add<IconPreview>("IconPreview");
}

}  // namespace sitework::roadclean

#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// Switches on the root object of the level being played; the level's mission scripts live under it.
class LevelManger : public core::Component {
 public:
  static inline core::Ref<LevelManger> Instance;
  std::vector<core::Ref<core::GameObject>> ActiveLevels;
  core::Ref<audio::AudioClip> clip;
  int remainder = 0;
  int ToSetStaticlevelIndex = 0;

  static void bind(core::ClassBuilder<LevelManger>& c);

  void on_create() override;
  void on_start() override;

  void playSound();
  void StaticLevelValue();

 private:
  void switch_on_current_level();
};

}  // namespace sitework::game

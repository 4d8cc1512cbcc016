#pragma once

#include <deque>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The drill that breaks stones: a stone it reaches becomes a heavy body, and when the drill hits
// it the drilling effect shows and, a moment later, the stone falls apart into its two broken
// pieces. Enough broken stones end the level 3 s later.
class StoneBreakDrill : public MissionStep {
 public:
  core::Ref<core::GameObject> Stone;
  int count = 0;

  static void bind(core::ClassBuilder<StoneBreakDrill>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;
  void on_collision_enter(const physics::Collision& collision) override;

  void Stone_Break();
  void Success();

 private:
  // Stones hit whose break is still to come, oldest first. Each break takes its own stone: with
  // only the last one hit in Stone, two hits within the delay left the first stone whole and broke
  // the second twice.
  std::deque<core::Ref<core::GameObject>> breaking_;
};

}  // namespace sitework::game

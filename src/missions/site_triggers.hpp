#pragma once

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::render {
class MeshFilter;
}

namespace sitework::game {

// Opens the garage door each time the player comes up to it: the door's animation and the zone's
// own sound. It holds nothing and never disarms.
class Garage_Door_Anim : public MissionStep {
 public:
  core::Ref<core::GameObject> Door_Anim;

  static void bind(core::ClassBuilder<Garage_Door_Anim>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;
};

// Shows the town road in its changed form once the player reaches the bridge; it fires once.
class Bridge_Trigger : public MissionStep {
 public:
  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

 private:
  render::MeshFilter* road_filter() const;
};

}  // namespace sitework::game

#pragma once

#include <string>

#include "platform/anim/animator.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/sprite.hpp"

namespace sitework::roadclean {

// What each car model brings: the state machine that animates it (and that the camera follows)
// and the plough, where the cleared trail is laid.
class CarParts : public core::Component {
 public:
  core::Ref<anim::Animator> anim;
  core::Ref<core::Transform> snowCleanerSpawnPoint;

  static void bind(core::ClassBuilder<CarParts>& c);
};

// One car of the shop. Its name is the key of its stored state, so it must be unique.
class CarSetUp : public core::Asset {
 public:
  // Appended to the car's name for the key of its stored state: 1 once it is owned.
  static constexpr const char* StateKeySuffix = "State";

  std::string carName;
  int cost = 0;
  core::Ref<render::Sprite> icon;
  core::Ref<core::GameObject> model;

  std::string state_key() const { return carName + StateKeySuffix; }

  // A car the shop could not show or drive is refused when its file is read.
  std::string on_loaded() override;

  static void bind(core::ClassBuilder<CarSetUp>& c);
};

}  // namespace sitework::roadclean

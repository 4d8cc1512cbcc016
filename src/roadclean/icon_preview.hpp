#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"

namespace sitework::roadclean {

// Lays a list of sprites out as images under its own object, for looking at them in a scene;
// nothing in the game reads it.
class IconPreview : public core::Component {
 public:
  std::vector<core::Ref<render::Sprite>> icons;
  core::Ref<core::GameObject> icon;

  void on_create() override;

  static void bind(core::ClassBuilder<IconPreview>& c);
};

}  // namespace sitework::roadclean

#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/render/renderer.hpp"

namespace sitework::game {

// Scrolls the main texture of its renderer along x with the game time: the arrows on the road
// seem to run.
class Arrow_Offset : public core::Component {
 public:
  float scrollSpeed = -0.5f;
  core::Ref<render::Renderer> rend;

  static void bind(core::ClassBuilder<Arrow_Offset>& c);

  void on_start() override;
  void on_update() override;
};

// Water that flows: its main texture moves along x by animateval hundredths every 0.01 s of game
// time, starting 0.1 s after the level begins.
class Wateroffset : public core::Component {
 public:
  float animateval = 0.0f;

  static void bind(core::ClassBuilder<Wateroffset>& c);

  void on_start() override;

  void ResetOffset();
  void OffSetMove();

 private:
  render::Material* own_material();
};

}  // namespace sitework::game

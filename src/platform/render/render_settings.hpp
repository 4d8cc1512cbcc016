#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/render/material.hpp"

namespace sitework::render {

// The engine's scene-wide rendering settings: the skybox material and the ambient light.
class RenderSettings : public core::Service {
 public:
  explicit RenderSettings(core::Engine&) {}

  Material* skybox() const { return skybox_.get(); }
  void set_skybox(core::Ref<Material> skybox) { skybox_ = skybox; }
  core::Color ambient_light() const { return ambient_light_; }
  void set_ambient_light(const core::Color& color) { ambient_light_ = color; }
  bool fog() const { return fog_; }
  void set_fog(bool fog) { fog_ = fog; }

  static RenderSettings& current() { return core::Engine::current().service<RenderSettings>(); }

 private:
  core::Ref<Material> skybox_;
  core::Color ambient_light_{0.2f, 0.2f, 0.2f, 1.0f};
  bool fog_ = false;
};

// How a scene's content gives its rendering settings: one of these in the scene applies them when
// it is created.
class SceneRenderSettings : public core::Component {
 public:
  void on_create() override;
  static void bind(core::ClassBuilder<SceneRenderSettings>& c);

 private:
  core::Ref<Material> skybox_;
  core::Color ambient_light_{0.2f, 0.2f, 0.2f, 1.0f};
  bool fog_ = false;
};

}  // namespace sitework::render

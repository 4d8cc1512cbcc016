/*
 * Copies a scene's rendering settings into the engine-wide service when the component is created.
 */
#include "platform/render/render_settings.hpp"

#include "platform/core/field_types.hpp"

namespace sitework::render {

void SceneRenderSettings::bind(core::ClassBuilder<SceneRenderSettings>& c) {
  c.field("skybox", &SceneRenderSettings::skybox_)
      .field("ambient_light", &SceneRenderSettings::ambient_light_)
      .field("fog", &SceneRenderSettings::fog_);
}

// All three values are overwritten, defaults and an empty skybox included, so the component
// created last wins.
void SceneRenderSettings::on_create() {
  RenderSettings& settings = RenderSettings::current();
  settings.set_skybox(skybox_);
  settings.set_ambient_light(ambient_light_);
  settings.set_fog(fog_);
}

}  // namespace sitework::render

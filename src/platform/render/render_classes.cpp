/*
 * Enters the rendering types in the class registry under the names that content uses. Assets::load
 * finds an asset's class by such a name, so changing a string here changes what content must
 * write. Mesh::clone and RuntimeAssets look up class info by type in the same registry, so
 * registration has to come before they run.
 */
#include "platform/render/render_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture.hpp"

namespace sitework::render {

void register_render_classes() {
  core::ClassRegistry& r = core::ClassRegistry::instance();
  r.add<Texture>("Texture");
  r.add<Sprite>("Sprite");
  r.add_record<MaterialFloat>("MaterialFloat");
  r.add_record<MaterialColor>("MaterialColor");
  r.add_record<MaterialVector>("MaterialVector");
  r.add_record<MaterialTexture>("MaterialTexture");
  r.add<Material>("Material");
  r.add_record<SubMesh>("SubMesh");
  r.add<Mesh>("Mesh");
  r.add<MeshFilter>("MeshFilter");
  r.add<Renderer>("Renderer");
  // Renderer is passed as the base because its bind holds the materials field; these two classes
  // declare none of their own.
  r.add<MeshRenderer, Renderer>("MeshRenderer");
  r.add<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
  r.add<ParticleSystem>("ParticleSystem");
  r.add<Camera>("Camera");
  r.add<SceneRenderSettings>("SceneRenderSettings");
}

}  // namespace sitework::render

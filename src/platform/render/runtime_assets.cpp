#include "platform/render/runtime_assets.hpp"

#include <algorithm>

namespace sitework::render {

Material& RuntimeAssets::new_material(std::string name) {
  auto material = std::make_unique<Material>();
  material->set_class_info(core::ClassRegistry::instance().find<Material>());
  material->set_name(std::move(name));
  return adopt(std::move(material));
}

Mesh& RuntimeAssets::new_mesh(std::string name) {
  auto mesh = std::make_unique<Mesh>();
  mesh->set_class_info(core::ClassRegistry::instance().find<Mesh>());
  mesh->set_name(std::move(name));
  return adopt(std::move(mesh));
}

bool RuntimeAssets::destroy(const core::Asset& asset) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &asset; });
  if (it == owned_.end()) return false;
  owned_.erase(it);
  return true;
}

}  // namespace sitework::render

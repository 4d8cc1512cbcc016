/*
 * Stores assets made at run time and frees those whose users are gone. New and copied assets enter
 * through adopt, which takes ownership and returns a reference. free_with records users, and a
 * hook at the end of each frame destroys an asset once none of its recorded users is alive; an
 * asset never tied to an object is left alone.
 */
#include "platform/render/runtime_assets.hpp"

#include <algorithm>

namespace sitework::render {

RuntimeAssets::RuntimeAssets(core::Engine& engine) : engine_(engine) {
  hook_ = engine.add_hook(core::Phase::EndOfFrame, [this] { free_unused(); });
}

// The hook captures this, so it must not outlive the store.
RuntimeAssets::~RuntimeAssets() { engine_.remove_hook(hook_); }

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

void RuntimeAssets::free_with(core::Asset& asset, core::GameObject& user) {
  auto it =
      std::find_if(users_.begin(), users_.end(), [&](const Users& u) { return u.asset.get() == &asset; });
  // One entry per asset gathers all its users, so the first user to go does not free it for the
  // rest.
  if (it == users_.end()) it = users_.insert(users_.end(), Users{&asset, {}});
  it->objects.emplace_back(&user);
}

void RuntimeAssets::free_unused() {
  std::erase_if(users_, [this](const Users& u) {
    const bool used =
        std::any_of(u.objects.begin(), u.objects.end(), [](const auto& o) { return o.alive(); });
    if (used) return false;
    // The handle is empty if the asset was already destroyed. destroy changes owned_ and not
    // users_, so calling it during this erase does not disturb the list being walked.
    if (const core::Asset* asset = u.asset.get()) destroy(*asset);
    return true;
  });
}

}  // namespace sitework::render

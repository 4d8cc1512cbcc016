#pragma once

#include <memory>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace sitework::render {

// Owns the materials and meshes made while the game runs (renderer copies, meshes built in code)
// until they are destroyed or the engine ends; handles to them read empty from then on.
class RuntimeAssets : public core::Service {
 public:
  explicit RuntimeAssets(core::Engine& engine);
  ~RuntimeAssets() override;

  template <class A>
  A& adopt(std::unique_ptr<A> asset) {
    A& ref = *asset;
    owned_.push_back(std::move(asset));
    return ref;
  }
  Material& new_material(std::string name = "Material");
  Material& copy_material(const Material& original) { return adopt(original.clone()); }
  Mesh& new_mesh(std::string name = "Mesh");
  Mesh& copy_mesh(const Mesh& original) { return adopt(original.clone()); }

  // Destroys an asset made at run time; false when this store does not own it.
  bool destroy(const core::Asset& asset);
  // Ties an asset made at run time to an object that uses it: once every object it was tied to has
  // been destroyed, the asset is destroyed too (at the end of that frame step), so that meshes made
  // for short-lived objects do not pile up until the engine ends.
  void free_with(core::Asset& asset, core::GameObject& user);
  std::size_t size() const { return owned_.size(); }

  // The store of the current engine.
  static RuntimeAssets& current() { return core::Engine::current().service<RuntimeAssets>(); }

 private:
  struct Users {
    core::Ref<core::Asset> asset;
    std::vector<core::Ref<core::GameObject>> objects;
  };
  void free_unused();

  core::Engine& engine_;
  int hook_ = 0;
  std::vector<std::unique_ptr<core::Asset>> owned_;
  std::vector<Users> users_;
};

}  // namespace sitework::render

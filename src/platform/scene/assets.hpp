#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/asset.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/content_error.hpp"

namespace sitework::scene {

// Assets and prefab templates, each loaded once per run from its file and then shared.
class Assets : public core::Service {
 public:
  explicit Assets(core::Engine& engine) : engine_(engine) {}
  ~Assets() override;

  // "assets/file.json" (a file holding one asset) or "assets/file.json#id" (one of several).
  // Null, with errors added, when it cannot be loaded.
  core::Asset* load(std::string_view ref, ContentErrors& errors);
  // The template object of a prefab file; detached, never active.
  core::GameObject* prefab(std::string_view path, ContentErrors& errors);

 private:
  core::Engine& engine_;
  std::unordered_map<std::string, std::unique_ptr<core::Asset>> assets_;
  std::unordered_map<std::string, std::unique_ptr<core::GameObject>> prefabs_;
  std::set<std::string, std::less<>> loading_;
};

}  // namespace sitework::scene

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

  // Prefabs and assets that refer to further prefabs and assets are loaded inside one another; a
  // chain is bounded, since each link is a nested load.
  static constexpr std::size_t kMaxLoadDepth = 32;

  // "assets/file.json" (a file holding one asset) or "assets/file.json#id" (one of several).
  // Null, with errors added, when it cannot be loaded. `from`: where the content refers to it, so
  // that a file that cannot be opened is reported there.
  core::Asset* load(std::string_view ref, ContentErrors& errors, const ContentPlace* from = nullptr);
  // The template object of a prefab file; detached, never active.
  core::GameObject* prefab(std::string_view path, ContentErrors& errors, const ContentPlace* from = nullptr);

 private:
  core::Engine& engine_;
  std::unordered_map<std::string, std::unique_ptr<core::Asset>> assets_;
  std::unordered_map<std::string, std::unique_ptr<core::GameObject>> prefabs_;
  std::set<std::string, std::less<>> loading_;
};

}  // namespace sitework::scene

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/content_error.hpp"

namespace sitework::scene {

// Objects built from a content file, detached and with no life-cycle call run yet. When anything
// in the file (or what it includes or refers to) is wrong, `roots` is empty and `errors` says what.
struct BuiltTree {
  std::vector<std::unique_ptr<core::GameObject>> roots;
  ContentErrors errors;
  bool ok() const { return errors.empty(); }
};

// Reads scene and prefab files into objects, checking everything on the way in: an unknown
// class or field, a value of the wrong type or a reference that does not resolve is an error that
// names the file, the object and the field, and nothing half-built is left.
class Loader {
 public:
  explicit Loader(core::Engine& engine) : engine_(engine) {}

  // A scene file: {"objects": [...]}.
  BuiltTree build_scene(std::string_view path);
  // A prefab file: {"object": {...}}; one root. `from`: where the content names it.
  BuiltTree build_prefab(std::string_view path, const ContentPlace* from = nullptr);

 private:
  core::Engine& engine_;
};

}  // namespace sitework::scene

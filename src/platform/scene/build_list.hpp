#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/content_error.hpp"

namespace sitework::scene {

class Content;

// The scenes of the game by build index, as content/build.json lists them.
struct BuildEntry {
  static constexpr int kMaxVariants = 1000;

  std::string name;
  std::string file;
  // How many variants `sitework validate` loads the scene in (the gameplay scene's levels); 0: one.
  int variants = 0;
};

class BuildList {
 public:
  BuildList() = default;
  explicit BuildList(std::vector<BuildEntry> entries) : entries_(std::move(entries)) {}

  static std::optional<BuildList> read(const Content& content, ContentErrors& errors,
                                       std::string_view file = "build.json");

  const std::vector<BuildEntry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  const BuildEntry* at(int index) const;
  int index_of(std::string_view name) const;  // -1 when absent

 private:
  std::vector<BuildEntry> entries_;
};

}  // namespace sitework::scene

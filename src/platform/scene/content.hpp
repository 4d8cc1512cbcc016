#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/scene/content_error.hpp"

namespace sitework::scene {

using Json = nlohmann::json;

// Where the content files are, and how one is read. Paths inside content are relative to the
// content root, with '/' between parts; they may not leave the root.
class Content : public core::Service {
 public:
  explicit Content(core::Engine&) {}

  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }

  // Null (with an error naming the file) when the path is not allowed, the file cannot be read or
  // it is not JSON. Comments are allowed. A file is parsed once per process and shared while it
  // stays as it was on disk: the gameplay scene is loaded again for every level played.
  std::shared_ptr<const Json> read(std::string_view path, ContentErrors& errors) const;

  // Forgets every parsed file, so that the next read parses again (for measuring the loader).
  static void forget_parsed_files();

  // The reason a content path is refused, or nullopt when it is fine.
  static std::optional<std::string> check_path(std::string_view path);

 private:
  std::filesystem::path root_ = "content";
};

}  // namespace sitework::scene

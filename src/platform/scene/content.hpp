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
  // Far above any file the game has; a bound, so that a huge file is an error rather than a stall.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  explicit Content(core::Engine&) {}

  void set_root(std::filesystem::path root) {
    root_ = std::move(root);
    real_root_.clear();
  }
  const std::filesystem::path& root() const { return root_; }

  // Null, with an error, when the path is not allowed, the file cannot be read or it is not JSON.
  // A file that cannot be opened is reported at `from` when given (the place naming it), otherwise
  // under its own name; a file that is not JSON is reported under its own name with the line.
  // Comments are allowed. Only regular files are read, and only inside the content folder: a link
  // is followed while it stays inside. A file is parsed once per process and shared while it stays
  // as it was on disk: the gameplay scene is loaded again for every level played.
  std::shared_ptr<const Json> read(std::string_view path, ContentErrors& errors,
                                   const ContentPlace* from = nullptr) const;

  // Forgets every parsed file, so that the next read parses again (for measuring the loader).
  static void forget_parsed_files();

  // The reason a content path is refused, or nullopt when it is fine.
  static std::optional<std::string> check_path(std::string_view path);

 private:
  std::filesystem::path root_ = "content";
  mutable std::filesystem::path real_root_;  // root_ with its links resolved, once it is first read
};

}  // namespace sitework::scene

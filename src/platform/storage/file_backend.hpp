#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/backend.hpp"

namespace sitework::storage {

// Keeps the values as one JSON file in the data directory. A save never leaves a half-written file
// behind: the text goes to a temporary file beside it, which then replaces the real one in one step.
class FileBackend final : public Backend {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  explicit FileBackend(std::filesystem::path data_dir);

  const std::filesystem::path& file_path() const { return file_; }

  // A missing file is an empty store. An unreadable one is moved aside to "prefs.json.corrupt-N"
  // (first free N) so that the next save cannot overwrite what someone may still want to recover.
  LoadResult load() override;
  std::optional<std::string> write(const StoredValues& values) override;

  // For the host at start: creates the directory when missing and proves a file can be made in it.
  // Returns the message naming the directory and the reason, or nullopt when it can be used.
  static std::optional<std::string> check_writable(const std::filesystem::path& dir);

 private:
  std::filesystem::path set_aside_path() const;

  std::filesystem::path file_;
};

}  // namespace sitework::storage

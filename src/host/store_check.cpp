/*
 * Checks a data directory without changing it. The stored file is read and decoded first, then the
 * directory is searched for copies set aside earlier, and both passes add to one list of faults.
 */
#include "host/store_check.hpp"

#include <fstream>
#include <sstream>
#include <variant>

#include <fmt/format.h>

#include "platform/storage/file_backend.hpp"
#include "platform/storage/values_json.hpp"

namespace sitework::host {

std::vector<std::string> check_stored_values(const std::filesystem::path& data_dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> faults;
  // Joined to an empty path, the file name alone would be looked up in the current directory.
  if (data_dir.empty()) return faults;
  const fs::path file = data_dir / storage::FileBackend::kFileName;
  std::error_code ignored;
  if (fs::exists(file, ignored)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
      faults.push_back(fmt::format("{} cannot be read", file.string()));
    } else {
      const auto decoded = storage::decode_values(text.str());
      if (const auto* why = std::get_if<std::string>(&decoded))
        faults.push_back(fmt::format("{} is not a saved store: {}", file.string(), *why));
    }
  }
  const std::string aside = std::string(storage::FileBackend::kFileName) + ".corrupt-";
  // Searching back from position 0 can match only at the start of a name, so this is a prefix
  // test. A directory that cannot be opened gives an empty loop.
  for (const fs::directory_entry& entry : fs::directory_iterator(data_dir, ignored))
    if (entry.path().filename().string().rfind(aside, 0) == 0)
      faults.push_back(fmt::format("{} was set aside as unreadable", entry.path().string()));
  return faults;
}

}  // namespace sitework::host

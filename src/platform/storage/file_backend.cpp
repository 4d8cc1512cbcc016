#include "platform/storage/file_backend.hpp"

#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <variant>

#include "platform/core/regular_file.hpp"
#include "platform/storage/atomic_file.hpp"
#include "platform/storage/values_json.hpp"

namespace sitework::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetAsideSuffix = ".corrupt-";
constexpr std::string_view kProbeName = ".sitework-write-probe";

std::string reason(int error) { return std::generic_category().message(error); }

}  // namespace

FileBackend::FileBackend(fs::path data_dir) : file_(data_dir / kFileName) {}

LoadResult FileBackend::load() {
  remove_abandoned_temporaries(file_);
  // Only a regular file is read: anything else in its place (a FIFO would never answer) is set
  // aside like a corrupt file, and the next save puts a regular file there.
  core::FileReadError read_error;
  const std::optional<std::string> text = core::read_regular_file(file_, read_error);
  std::string problem;
  if (text) {
    auto decoded = decode_values(*text);
    if (auto* values = std::get_if<StoredValues>(&decoded)) return {std::move(*values), std::nullopt};
    problem = std::get<std::string>(decoded);
  } else {
    if (read_error.code == ENOENT) return {};
    problem = "cannot read it: " + read_error.reason;
  }

  const fs::path aside = set_aside_path();
  const std::string head = "Stored values in " + file_.string() + " are unreadable (" + problem + ")";
  if (std::rename(file_.c_str(), aside.c_str()) != 0) {
    return {{},
            head + " and could not be moved aside to " + aside.string() + " (" + reason(errno) +
                "); starting with no stored values"};
  }
  return {{}, head + "; moved to " + aside.string() + ", starting with no stored values"};
}

std::optional<std::string> FileBackend::write(const StoredValues& values) {
  auto error = replace_file_atomically(file_, encode_values(values));
  if (!error) return std::nullopt;
  return "Could not save stored values to " + file_.string() + ": " + *error;
}

fs::path FileBackend::set_aside_path() const {
  for (int n = 1;; ++n) {
    fs::path candidate = file_;
    candidate += std::string(kSetAsideSuffix) + std::to_string(n);
    std::error_code error;
    // symlink_status, so that even a dangling link keeps its number.
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
}

std::optional<std::string> FileBackend::check_writable(const fs::path& dir) {
  const std::string head = "Data directory " + dir.string();
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) return head + " cannot be created: " + error.message();
  if (!fs::is_directory(dir, error)) return head + " is not a directory";

  // The probe goes the way a save goes, so a directory that passes here can also take a save.
  const fs::path probe = dir / kProbeName;
  remove_abandoned_temporaries(probe);
  const auto failure = replace_file_atomically(probe, "probe");
  ::unlink(probe.c_str());
  if (failure) return head + " is not writable: " + *failure;
  return std::nullopt;
}

}  // namespace sitework::storage

#include "platform/storage/atomic_file.hpp"

#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
#include <random>
#include <system_error>

#include "platform/storage/file_descriptor.hpp"

namespace sitework::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = ".tmp-";

std::string reason(int error) { return std::generic_category().message(error); }

// Returns 0 or the errno of the failing write.
int write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int fsync_all(int fd) {
  int result = 0;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

int lock(int fd, int how) {
  int result = 0;
  do {
    result = ::flock(fd, how);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

std::string temp_prefix(const fs::path& file) { return file.filename().string() + std::string(kTempMark); }

// A temporary file of our own beside `file`, created new under a name nobody else uses (so never a
// link someone planted, nor another program's temporary) and locked while this process has it.
struct Temporary {
  fs::path path;
  FileDescriptor fd;
};

std::optional<Temporary> create_temporary(const fs::path& file, std::string& error) {
  static thread_local std::mt19937_64 names{std::random_device{}()};
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(names()));
    fs::path path = dir / (temp_prefix(file) + suffix);
    auto fd = FileDescriptor::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      error = "cannot create a temporary file beside " + file.string() + ": " + reason(errno);
      return std::nullopt;
    }
    // Taken at once; a clean-up that got in between has already removed the name (no links left).
    if (const int failed = lock(fd.get(), LOCK_EX)) {
      ::unlink(path.c_str());
      error = "cannot lock the temporary file of " + file.string() + ": " + reason(failed);
      return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) == 0 && info.st_nlink == 0) continue;
    return Temporary{std::move(path), std::move(fd)};
  }
  error = "cannot find a free name for a temporary file beside " + file.string();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> replace_file_atomically(const fs::path& file, std::string_view text) {
  std::string error;
  std::optional<Temporary> temp = create_temporary(file, error);
  if (!temp) return error;
  const auto failed = [&](const std::string& step, int code) {
    ::unlink(temp->path.c_str());
    return step + ": " + reason(code);
  };

  // Messages name the file, not the temporary: its random name would make log lines differ by run.
  if (const int code = write_all(temp->fd.get(), text))
    return failed("cannot write the temporary file of " + file.string(), code);
  // Without this flush, a power cut soon after the rename can leave the file's name on an empty file.
  if (const int code = fsync_all(temp->fd.get()))
    return failed("cannot flush the temporary file of " + file.string(), code);
  // The rename happens while the lock is held, so that a clean-up never takes a file about to be
  // renamed; once renamed, the lock goes with the file it now names, and closing lets it go.
  if (std::rename(temp->path.c_str(), file.c_str()) != 0) {
    return failed("cannot rename the temporary file over " + file.string(), errno);
  }
  if (const int code = temp->fd.close()) return "cannot close " + file.string() + ": " + reason(code);

  // The rename itself only lasts once the directory is on disk too.
  const auto dir_path = file.has_parent_path() ? file.parent_path() : fs::path(".");
  auto dir = FileDescriptor::open(dir_path, O_RDONLY | O_DIRECTORY);
  if (!dir.valid())
    return "cannot open the directory " + dir_path.string() + " to flush it: " + reason(errno);
  if (const int code = fsync_all(dir.get())) {
    return "cannot flush the directory " + dir_path.string() + ": " + reason(code);
  }
  return std::nullopt;
}

int remove_abandoned_temporaries(const fs::path& file) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = temp_prefix(file);
  int removed = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // Only regular files of ours: nothing else is opened, so nothing can make this wait.
    auto fd = FileDescriptor::open(entry.path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (!fd.valid()) continue;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A writer holds its lock from creating the file until it is renamed; a free lock means the
    // writer is gone (killed, or the power went) and the file is left over.
    if (lock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace sitework::storage

#include "platform/storage/atomic_file.hpp"

#include <cstdio>
#include <system_error>

#include "platform/storage/file_descriptor.hpp"

namespace sitework::storage {
namespace {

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

}  // namespace

std::optional<std::string> replace_file_atomically(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  const auto failed = [&](const std::string& step, int error) {
    ::unlink(temp.c_str());
    return step + ": " + reason(error);
  };

  // A temporary file left by a killed run is simply overwritten.
  auto out = FileDescriptor::open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!out.valid()) return "cannot create the temporary file " + temp.string() + ": " + reason(errno);
  if (const int error = write_all(out.get(), text)) return failed("cannot write " + temp.string(), error);
  // Without this flush, a power cut soon after the rename can leave the file's name on an empty file.
  if (const int error = fsync_all(out.get())) return failed("cannot flush " + temp.string(), error);
  if (const int error = out.close()) return failed("cannot close " + temp.string(), error);
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    return failed("cannot rename " + temp.string() + " over the file", errno);
  }

  // The rename itself only lasts once the directory is on disk too.
  const auto dir_path = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  auto dir = FileDescriptor::open(dir_path, O_RDONLY | O_DIRECTORY);
  if (!dir.valid())
    return "cannot open the directory " + dir_path.string() + " to flush it: " + reason(errno);
  if (const int error = fsync_all(dir.get())) {
    return "cannot flush the directory " + dir_path.string() + ": " + reason(error);
  }
  return std::nullopt;
}

}  // namespace sitework::storage

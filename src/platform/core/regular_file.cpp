/*
 * Opens a path, checks through the open descriptor that it is a regular file of acceptable size,
 * then reads it in chunks into a string. Each refusal goes through `fail`, which fills the
 * caller's error and returns an empty optional. On success the error is left as it was, so the
 * returned optional tells the outcome, not the error code.
 */
#include "platform/core/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sitework::core {

namespace {
std::optional<std::string> fail(FileReadError& error, int code, std::string reason) {
  error = {code, std::move(reason)};
  return std::nullopt;
}

std::optional<std::string> fail(FileReadError& error, int code) {
  return fail(error, code, std::generic_category().message(code));
}

// Owns the descriptor so that every return after the open closes it; copying is disabled because
// two owners would close it twice.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};
}  // namespace

std::optional<std::string> read_regular_file(const std::filesystem::path& path, FileReadError& error,
                                             std::size_t max_bytes, bool no_follow) {
  // Opened without blocking, so that a FIFO answers at once instead of waiting for a writer.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (no_follow ? O_NOFOLLOW : 0);
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ELOOP && no_follow) return fail(error, ELOOP, "it is a symbolic link");
    return fail(error, errno);
  }
  const OpenFile file(fd);
  struct stat info {};
  // Asking the descriptor rather than the path means the file checked is the one read, even if the
  // path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) return fail(error, errno);
  if (S_ISDIR(info.st_mode)) return fail(error, EISDIR, "it is a directory, not a file");
  if (!S_ISREG(info.st_mode)) return fail(error, EINVAL, "it is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes)
    return fail(error, EFBIG, "it is larger than " + std::to_string(max_bytes) + " bytes");

  std::string text;
  // The reported size only sets the capacity; the loop ends when read returns 0, so a file that
  // shrinks or grows gives what was actually read.
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      // A signal that interrupted the read before any data came is no failure, so the read is
      // repeated.
      if (errno == EINTR) continue;
      return fail(error, errno);
    }
    if (count == 0) return text;
    // A file that grows while it is read is still bounded.
    if (text.size() + static_cast<std::size_t>(count) > max_bytes)
      return fail(error, EFBIG, "it is larger than " + std::to_string(max_bytes) + " bytes");
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace sitework::core

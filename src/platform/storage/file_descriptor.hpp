#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace sitework::storage {

// An open POSIX file that closes on every path out, so an early return cannot leak it.
class FileDescriptor {
 public:
  // Check valid(); errno says why when it is not.
  static FileDescriptor open(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
      fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
  }

  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Returns 0 or the errno of close, which is where some file systems report a failed write.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  explicit FileDescriptor(int fd) : fd_(fd) {}

  int fd_;
};

}  // namespace sitework::storage

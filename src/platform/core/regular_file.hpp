#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace sitework::core {

// Why a file could not be read: the errno (ENOENT when there is no file) and a reason for people.
struct FileReadError {
  int code = 0;
  std::string reason;
};

inline constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;

// Reads the whole of a regular file. Anything else in its place (a FIFO, a device, a directory) is
// refused without waiting on it: a FIFO would hold the reader until someone writes into it, and a
// device may never end. `no_follow`: a symbolic link as the last part of the path is refused too.
std::optional<std::string> read_regular_file(const std::filesystem::path& path, FileReadError& error,
                                             std::size_t max_bytes = kMaxReadBytes, bool no_follow = false);

}  // namespace sitework::core

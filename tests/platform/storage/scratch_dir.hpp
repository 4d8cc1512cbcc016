/*
 * Gives a test its own directory on disk for as long as the object lives, and two helpers that
 * write and read a file whole. Both open in binary mode, so bytes come back unchanged on platforms
 * that translate line ends.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sitework::storage {

// A fresh data directory per test, gone afterwards. Named by pid so parallel test processes never share.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> next = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("sitework-storage-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    // Process ids get reused, so a run that ended without cleanup may have left files under this
    // same name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor ends the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sitework::storage

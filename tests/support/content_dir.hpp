#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// A throwaway content folder for one test, removed when the test ends.
class ContentDir {
 public:
  ContentDir() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("sitework-content-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_);
  }
  ~ContentDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  const std::filesystem::path& root() const { return root_; }

  void write(const std::string& relative, const std::string& text) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // One of the game's own content files, copied to the same place here; false when the game has
  // no such file.
  bool copy_from_game(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(SITEWORK_CONTENT_DIR) / relative, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    write(relative, text.str());
    return true;
  }

 private:
  std::filesystem::path root_;
};

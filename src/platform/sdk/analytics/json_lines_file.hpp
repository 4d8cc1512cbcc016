#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"

namespace sitework::sdk {

// A file of one service's records in the data directory: one JSON object per line, written and
// flushed as it happens, so that a script can read it while the game runs. Each line carries the
// frame step and the unscaled game time, never the wall clock, so two runs of the same inputs give
// the same file. Without a data directory nothing is written.
class JsonLinesFile {
 public:
  JsonLinesFile(core::Engine& engine, std::string file_name, std::string owner)
      : engine_(engine), file_name_(std::move(file_name)), owner_(std::move(owner)) {}

  // `line` gets "frame" and "time_us" put in front of its own members.
  void append(const nlohmann::ordered_json& line);
  std::filesystem::path path() const;
  int lines_written() const { return written_; }

 private:
  core::Engine& engine_;
  std::string file_name_;
  std::string owner_;  // the service, as its log lines name it
  std::ofstream out_;
  std::filesystem::path open_path_;
  bool failed_ = false;
  bool told_no_dir_ = false;
  int written_ = 0;
};

}  // namespace sitework::sdk

#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"

namespace sitework::sdk {

// "analytics.jsonl" in the data directory: one JSON object per line, written and flushed as it
// happens, shared by the analytics service and the attribution service. Each line carries the frame
// step and the unscaled game time, never the wall clock, so two runs of the same inputs give the
// same file. Without a data directory nothing is written.
class AnalyticsFile : public core::Service {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsFile(core::Engine& engine) : engine_(engine) {}

  // `line` gets "frame" and "time_us" put in front of its own members.
  void append(const nlohmann::ordered_json& line);
  std::filesystem::path path() const;
  int lines_written() const { return written_; }

 private:
  core::Engine& engine_;
  std::ofstream out_;
  std::filesystem::path open_path_;
  bool failed_ = false;
  bool told_no_dir_ = false;
  int written_ = 0;
};

}  // namespace sitework::sdk

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/date_time.hpp"

namespace sitework::host {

// The data directory's clock setting: `clock.json`, {"start": "2026-03-01T09:00:00+01:00"}.
inline constexpr const char* kClockFile = "clock.json";

// Where the device's local clock starts for a run: the --clock option when given, else the data
// directory's clock setting, else nothing (the device's own default). A start that cannot be read
// is an error, with the reason in `error`.
struct ClockStart {
  std::optional<core::DateTime> start;
  std::string error;
};
ClockStart find_clock_start(const std::string& option, const std::filesystem::path& data_dir);

}  // namespace sitework::host

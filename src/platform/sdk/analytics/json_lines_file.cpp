/*
 * Appends records to a file whose path is worked out again on each call, so a data directory set
 * or changed while running takes effect with the next line.
 */
#include "platform/sdk/analytics/json_lines_file.hpp"

#include <system_error>

#include "platform/core/log.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

std::filesystem::path JsonLinesFile::path() const {
  const auto& dir = engine_.service<SdkSettings>().data_dir();
  return dir.empty() ? std::filesystem::path() : dir / file_name_;
}

void JsonLinesFile::append(const nlohmann::ordered_json& line) {
  const std::filesystem::path file = path();
  if (file.empty()) {
    if (!told_no_dir_) core::log_info(owner_ + ": no data directory is set; nothing is written.");
    told_no_dir_ = true;
    return;
  }
  // Also true for the first line. A new path gets a fresh attempt and may report its own error.
  if (file != open_path_) {
    out_.close();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Append mode keeps the lines a file already has.
    out_.open(file, std::ios::binary | std::ios::app);
    open_path_ = file;
    failed_ = false;
  }
  if (!out_) {
    // Reported once per path; later lines are dropped silently.
    if (!failed_) core::log_error(owner_ + ": cannot write " + file.string() + "; its lines are dropped.");
    failed_ = true;
    return;
  }
  nlohmann::ordered_json full = nlohmann::ordered_json::object();
  full["frame"] = engine_.clock().frame_count();
  full["time_us"] = engine_.clock().unscaled_us();
  // A member named "frame" or "time_us" would replace the value set above.
  for (const auto& [key, value] : line.items()) full[key] = value;
  // Invalid UTF-8 is replaced, where the default handler would throw.
  out_ << full.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  out_.flush();
  ++written_;
}

}  // namespace sitework::sdk

/*
 * Finds the start of the local clock from the option or from the data directory's file, passing
 * either text through one reader. Both members of the result stay empty when neither is set.
 */
#include "host/clock_setting.hpp"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/app/application.hpp"

namespace sitework::host {

namespace {

constexpr const char* kExample = "2026-03-01T09:00:00+01:00";

ClockStart read(const std::string& text, const std::string& where) {
  if (std::optional<core::DateTime> start = app::parse_clock_start(text)) return {start, ""};
  return {std::nullopt, fmt::format("{} takes a date and time such as {} (years 1900 to 9000), not \"{}\"",
                                    where, kExample, text)};
}

}  // namespace

ClockStart find_clock_start(const std::string& option, const std::filesystem::path& data_dir) {
  // A bad option is an error and does not fall back to the file.
  if (!option.empty()) return read(option, "--clock");
  const std::filesystem::path file = data_dir / kClockFile;
  std::error_code ec;
  // Without a data directory the path would be plain "clock.json" in the working directory.
  if (data_dir.empty() || !std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Bad JSON gives a discarded value instead of an exception; comments are allowed.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
  // An extra key is refused too.
  if (doc.is_discarded() || !doc.is_object() || doc.size() != 1 || !doc.contains("start") ||
      !doc["start"].is_string())
    return {std::nullopt, fmt::format("{}: expected {{\"start\": \"{}\"}}", file.string(), kExample)};
  return read(doc["start"].get<std::string>(), fmt::format("{}: \"start\"", file.string()));
}

}  // namespace sitework::host

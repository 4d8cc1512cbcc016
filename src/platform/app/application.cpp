/*
 * Answers the game's requests to open addresses, quit and read the clock. open_url() logs an
 * accepted address and adds it to a list, and quit() only sets a flag that is read through
 * quit_requested(). Both clocks come from the configured start plus the engine's unscaled time,
 * with local_now() built on utc_now().
 */
#include "platform/app/application.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace sitework::app {

namespace {
std::string scheme_of(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  }
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

bool has_control_characters(std::string_view url) {
  return std::any_of(url.begin(), url.end(),
                     [](unsigned char c) { return c < 0x20 || c == 0x7f || c == ' '; });
}
}  // namespace

bool Application::open_url(std::string_view url) {
  const std::string scheme = scheme_of(url);
  // The test for an empty scheme keeps an empty store_scheme from admitting addresses that have no
  // scheme.
  const bool allowed =
      scheme == "http" || scheme == "https" || (!scheme.empty() && scheme == settings_.store_scheme);
  // The size test refuses a bare scheme: "http:" has 5 characters and scheme.size() + 1 is 5, so
  // nothing follows the colon.
  if (!allowed || has_control_characters(url) || url.size() <= scheme.size() + 1) {
    core::log_warning(fmt::format("Refused to open \"{}\": only http, https and {} addresses are opened", url,
                                  settings_.store_scheme));
    return false;
  }
  opened_.emplace_back(url);
  core::log_info(fmt::format("Opening URL: {}", url));
  return true;
}

void Application::quit() {
  if (quit_) return;
  quit_ = true;
  core::log_info("Application quit requested");
}

core::DateTime Application::utc_now() const {
  // A tick is a tenth of a microsecond: 1,500,000 us become 15,000,000 ticks, or 1.5 s.
  const std::int64_t ticks = engine_.clock().unscaled_us() * 10;
  return settings_.start_utc + core::TimeSpan(ticks);
}

core::DateTime Application::local_now() const {
  const core::DateTime utc = utc_now();
  // The ticks hold the shifted wall time and the offset travels with them: 09:00 UTC at 60 minutes
  // reads 10:00.
  return core::DateTime::from_ticks(
      (utc + core::TimeSpan::from_minutes(settings_.utc_offset_minutes)).ticks(), core::DateTimeKind::Local,
      settings_.utc_offset_minutes);
}

void DeviceSettings::set_clock_start(const core::DateTime& start) {
  // A start of 09:00+01:00 gives an offset of 60 and a start_utc of 08:00.
  utc_offset_minutes = start.kind() == core::DateTimeKind::Local ? start.offset_minutes() : 0;
  start_utc = start.to_utc();
}

std::optional<core::DateTime> parse_clock_start(std::string_view text) {
  // Far enough from both ends of the calendar that a long run, and the days the game adds to the
  // clock, stay inside it.
  constexpr int kFirstYear = 1900;
  constexpr int kLastYear = 9000;
  std::optional<core::DateTime> start = core::DateTime::parse_iso8601(text);
  if (!start || start->year() < kFirstYear || start->year() > kLastYear) return std::nullopt;
  return start;
}

Application& application() { return core::Engine::current().service<Application>(); }

}  // namespace sitework::app

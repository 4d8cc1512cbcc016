/*
 * Passes each log line to the registered sinks on the writing thread, under one lock that also
 * guards the sink list. A LogCapture registers itself as such a sink and copies lines into its own
 * list, which has a separate lock so that tests can read while other threads write.
 */
#include "platform/core/log.hpp"

#include <algorithm>

namespace sitework::core {

Log& Log::instance() {
  static Log log;
  return log;
}

void Log::write(LogLevel level, std::string text) {
  const LogLine line{level, std::move(text)};
  // Held while the sinks run, so lines reach them one at a time. The mutex is not recursive, so a
  // sink must not write to the log or add or remove sinks.
  std::lock_guard lock(mutex_);
  for (auto& [id, sink] : sinks_) sink(line);
}

int Log::add_sink(Sink sink) {
  std::lock_guard lock(mutex_);
  // Ids only count up, so removing an id a second time cannot hit a later sink.
  const int id = next_id_++;
  sinks_.emplace_back(id, std::move(sink));
  return id;
}

void Log::remove_sink(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

void log_info(std::string text) { Log::instance().write(LogLevel::Info, std::move(text)); }
void log_warning(std::string text) { Log::instance().write(LogLevel::Warning, std::move(text)); }
void log_error(std::string text) { Log::instance().write(LogLevel::Error, std::move(text)); }

std::string_view level_name(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

LogCapture::LogCapture() {
  sink_id_ = Log::instance().add_sink([this](const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

// Removal waits for a write in progress, and the members are still alive in this body, so no line
// arrives at a destroyed list.
LogCapture::~LogCapture() { Log::instance().remove_sink(sink_id_); }

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const auto& line : lines_) out.push_back(line.text);
  return out;
}

// Takes no lock itself, because count locks the same mutex.
bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains_substring(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

int LogCapture::count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.text == text; }));
}

int LogCapture::count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace sitework::core

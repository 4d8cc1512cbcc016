#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sitework::core {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's debug log. Every line goes to each sink in the order it was written. Lines can come
// from SDK worker threads, so writing is serialised.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static Log& instance();

  void write(LogLevel level, std::string text);

  // Returns an id for remove_sink.
  int add_sink(Sink sink);
  void remove_sink(int id);

 private:
  std::mutex mutex_;
  std::vector<std::pair<int, Sink>> sinks_;
  int next_id_ = 1;
};

void log_info(std::string text);
void log_warning(std::string text);
void log_error(std::string text);

std::string_view level_name(LogLevel level);

// Collects every line written while it lives; tests read what the game logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  std::vector<std::string> texts() const;
  bool contains(std::string_view text) const;  // an exact line
  bool contains_substring(std::string_view text) const;
  int count(std::string_view text) const;  // exact lines
  int count(LogLevel level) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int sink_id_ = 0;
};

}  // namespace sitework::core

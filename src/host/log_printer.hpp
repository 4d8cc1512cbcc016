#pragma once

#include <ostream>

#include "platform/core/log.hpp"

namespace sitework::host {

// Prints the game's log as it is written: info lines as they are, warnings and errors marked.
class LogPrinter {
 public:
  LogPrinter(std::ostream& out, bool quiet = false) : out_(out), quiet_(quiet) {
    id_ = core::Log::instance().add_sink([this](const core::LogLine& line) { print(line); });
  }
  ~LogPrinter() { core::Log::instance().remove_sink(id_); }
  LogPrinter(const LogPrinter&) = delete;
  LogPrinter& operator=(const LogPrinter&) = delete;

 private:
  void print(const core::LogLine& line) {
    if (quiet_ && line.level == core::LogLevel::Info) return;
    switch (line.level) {
      case core::LogLevel::Info: out_ << line.text << '\n'; break;
      case core::LogLevel::Warning: out_ << "warning: " << line.text << '\n'; break;
      case core::LogLevel::Error: out_ << "error: " << line.text << '\n'; break;
    }
  }
  std::ostream& out_;
  bool quiet_;
  int id_ = 0;
};

}  // namespace sitework::host

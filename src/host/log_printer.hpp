#pragma once

#include <ostream>

#include "platform/core/log.hpp"

namespace sitework::host {

// Prints the game's log as it is written: info lines as they are on `out`, warnings and errors
// marked on `err`, so that the log of a run can be kept apart from what went wrong in it.
class LogPrinter {
 public:
  LogPrinter(std::ostream& out, std::ostream& err, bool quiet = false) : out_(out), err_(err), quiet_(quiet) {
    id_ = core::Log::instance().add_sink([this](const core::LogLine& line) { print(line); });
  }
  ~LogPrinter() { core::Log::instance().remove_sink(id_); }
  LogPrinter(const LogPrinter&) = delete;
  LogPrinter& operator=(const LogPrinter&) = delete;

 private:
  void print(const core::LogLine& line) {
    switch (line.level) {
      case core::LogLevel::Info:
        if (!quiet_) out_ << line.text << '\n';
        break;
      case core::LogLevel::Warning: err_ << "warning: " << line.text << '\n'; break;
      case core::LogLevel::Error: err_ << "error: " << line.text << '\n'; break;
    }
  }
  std::ostream& out_;
  std::ostream& err_;
  bool quiet_;
  int id_ = 0;
};

}  // namespace sitework::host

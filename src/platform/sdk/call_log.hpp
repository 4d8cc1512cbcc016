#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"

namespace sitework::sdk {

// One call that game code made into an SDK stand-in, with its arguments as text.
struct SdkCall {
  std::int64_t frame = 0;
  std::string method;
  std::vector<std::string> args;
};

// Every call an SDK stand-in received, in order, for tests and inspection. Unlike the log it may
// hold keys and unit identifiers: it never leaves the process.
class CallLog {
 public:
  explicit CallLog(const core::Clock& clock) : clock_(clock) {}

  void add(std::string method, std::vector<std::string> args = {});

  const std::vector<SdkCall>& all() const { return calls_; }
  int count(std::string_view method) const;
  std::vector<SdkCall> of(std::string_view method) const;
  void clear() { calls_.clear(); }

 private:
  const core::Clock& clock_;
  std::vector<SdkCall> calls_;
};

}  // namespace sitework::sdk

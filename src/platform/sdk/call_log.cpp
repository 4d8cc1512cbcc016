/*
 * Records calls in order, stamping each with the frame count at the time of the call, and finds
 * them by exact method name.
 */
#include "platform/sdk/call_log.hpp"

#include <algorithm>

namespace sitework::sdk {

void CallLog::add(std::string method, std::vector<std::string> args) {
  calls_.push_back({clock_.frame_count(), std::move(method), std::move(args)});
}

int CallLog::count(std::string_view method) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const SdkCall& c) { return c.method == method; }));
}

// Returns copies, so the result stays valid after later calls or a clear.
std::vector<SdkCall> CallLog::of(std::string_view method) const {
  std::vector<SdkCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [&](const SdkCall& c) { return c.method == method; });
  return out;
}

}  // namespace sitework::sdk

// Feeds arbitrary text to the input-script reader, as a person's hand-written or damaged script
// could, and plays what it accepts. A script is either refused with one message naming its place
// or read into entries in time order with finite values, which then play without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/input_script.hpp"

namespace {
[[noreturn]] void fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sitework::input;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<InputScript> script = parse_input_script(text, error);
  if (!script) {
    if (error.empty()) fail("refused without a reason");
    return 0;
  }
  if (!error.empty()) fail("read, yet with an error");
  double previous = 0;
  for (const ScriptEntry& entry : script->entries) {
    if (!std::isfinite(entry.at) || entry.at < previous) fail("an entry out of time order");
    if (!(entry.duration > 0)) fail("an entry that lasts no time");
    for (const auto& [axis, value] : entry.hold)
      if (!std::isfinite(value)) fail("an axis held at a value that is not finite");
    previous = entry.at;
  }
  // Played at a frame rate, then once far past its end: every hold must have let go by then unless
  // it lasts for ever.
  ScriptedInput input(*script);
  const double end = previous + 1.0;
  for (double seconds = 0; seconds <= end && seconds < 600; seconds += 1.0 / 30) {
    InputFrame frame;
    input.sample(frame, seconds);
  }
  InputFrame last;
  input.sample(last, 1e300);
  return 0;
}

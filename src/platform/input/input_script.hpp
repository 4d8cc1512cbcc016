#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/input_frame.hpp"

namespace sitework::input {

// A finger held on the screen, as on an on-screen stick or key: it comes down at `from`, slides in
// a straight line to `to` over `over` seconds (there in the next frame when 0), and stays there.
struct ScriptDrag {
  core::Vec2 from{0.0f};
  core::Vec2 to{0.0f};
  double over = 0.0;
};

// A finger working the screen as a drag says, from the frame at `since`: the input scripts' drags
// and the autopilot's fingers on the on-screen sticks and keys are the same finger.
class DragFinger {
 public:
  DragFinger(ScriptDrag drag, double since) : drag_(drag), since_(since) {}
  // Where it is in the frame at `seconds`: where it comes down in its first frame, so that the
  // control under it takes it, then on its way to `to`.
  core::Vec2 position(double seconds);

 private:
  ScriptDrag drag_;
  double since_;
  bool down_ = false;  // has been on the screen for a frame
};

// One timed entry of an input script. From `at` seconds (unscaled, since the run began), for
// `duration` seconds or until released: the axes in `hold` are held at their values and the keys
// in `keys` are held; the keys in `press` are down for that one frame; the names in `release`
// (axes or keys) let go; a finger of its own works the screen as `drag` says, lifted when the
// entry's time is over. In the first frame a finger taps each button in `tap` (by its object's
// path) and touches the screen at `touch`.
struct ScriptEntry {
  double at = 0.0;
  double duration = std::numeric_limits<double>::infinity();
  std::map<std::string, float, std::less<>> hold;
  std::vector<Key> keys;
  std::vector<Key> press;
  std::vector<std::string> release;
  std::vector<std::string> tap;
  std::optional<core::Vec2> touch;
  std::optional<ScriptDrag> drag;
  int line = 0;  // where it starts in its file, for messages; 0 when unknown
};

struct InputScript {
  std::vector<ScriptEntry> entries;
};

// Reads a script file's text:
//   {"input": [{"at": 1.5, "hold": {"Vertical": 1, "Steer": -0.5}, "for": 2},
//              {"at": 2, "keys": ["PageUp"], "for": 1}, {"at": 4, "press": ["R"]},
//              {"at": 5, "release": ["Vertical"]}, {"at": 6, "tap": ["Canvas/Menu/Play"]},
//              {"at": 7, "touch": [960, 540]},
//              {"at": 8, "drag": {"from": [260, 220], "to": [360, 220], "over": 0.2}, "for": 3}]}
// Comments are allowed. On a fault, nothing is returned and `error` holds one message naming the
// line and the entry.
std::optional<InputScript> parse_input_script(std::string_view text, std::string& error);
std::optional<InputScript> load_input_script(const std::string& path, std::string& error);

// Plays a script as an input source.
class ScriptedInput : public InputSource {
 public:
  explicit ScriptedInput(InputScript script) : script_(std::move(script)) {}
  void sample(InputFrame& frame, double seconds) override;
  // Plays one more entry, made up while the script runs (the host's random player does); it must
  // not start before the last one.
  void append(ScriptEntry entry) { script_.entries.push_back(std::move(entry)); }
  // Every entry has started and every hold has ended.
  bool finished(double seconds) const;

 private:
  struct Hold {
    float value;
    double until;
  };
  struct Finger {
    DragFinger finger;
    double until;
  };
  InputScript script_;
  std::size_t next_ = 0;
  std::map<std::string, Hold, std::less<>> axes_;
  std::map<Key, double> keys_;
  // By finger number: each drag entry has a finger of its own (its place in the script, from 1).
  std::map<int, Finger> fingers_;
};

}  // namespace sitework::input

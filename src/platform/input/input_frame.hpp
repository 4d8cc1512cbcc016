#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/input/key.hpp"

namespace sitework::input {

// What is held during one frame: axes (virtual axes, on-screen pedals and pads) by name with their
// raw values, the keys down, the fingers on the screen (each by its own number, at a point in
// screen pixels from the lower-left corner; a finger that is in one frame and not in the next has
// been lifted), and the quick taps of a finger in that frame: on a button by its object's path
// ("Canvas/Menu/Play"), or at a point in screen pixels.
struct InputFrame {
  std::map<std::string, float, std::less<>> axes;
  std::set<Key> keys;
  std::map<int, core::Vec2> touches;
  std::vector<std::string> taps;
  std::vector<core::Vec2> point_taps;

  void hold(std::string_view axis, float value) { axes.insert_or_assign(std::string(axis), value); }
  void hold(Key key) { keys.insert(key); }
  void touch(int finger, core::Vec2 at) { touches.insert_or_assign(finger, at); }
  const float* find(std::string_view axis) const {
    auto it = axes.find(axis);
    return it == axes.end() ? nullptr : &it->second;
  }
};

// Where a frame's input comes from: a test, the host's input script or the autopilot. The input
// service asks it once per frame, before the game's per-frame calls.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds what is held during the frame whose (unscaled) time is `seconds` since the engine began.
  virtual void sample(InputFrame& frame, double seconds) = 0;
};

}  // namespace sitework::input

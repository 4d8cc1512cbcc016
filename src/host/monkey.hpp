#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/input/input_script.hpp"

namespace sitework::host {

// A random player at a person's speed: every few tenths of a second of game time it taps a shown,
// usable button, touches the screen somewhere, presses or holds a key, holds an axis or drags a
// finger (from an on-screen control when one is shown). What it does is an input script made up
// as it goes, from its own random source, so a seed gives the same run every time and the game's
// own random draws are left as they are.
//
// It also watches for a screen the run cannot leave: nothing a person could work (no on-screen
// control), no scene loaded, the machine in play not moving and nothing on the screen changing
// for kStuckSeconds of game time, whatever it pressed.
class Monkey : public input::InputSource {
 public:
  static constexpr double kStuckSeconds = 120.0;
  // How many of the last actions a stuck report names.
  static constexpr std::size_t kRemembered = 12;

  Monkey(core::Engine& engine, unsigned long long seed);
  ~Monkey() override;
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  void sample(input::InputFrame& frame, double seconds) override;

  unsigned long long seed() const { return seed_; }
  long long presses() const { return presses_; }
  // Scene names in the order first seen, and the content indices of the levels entered.
  const std::vector<std::string>& scenes_seen() const { return scenes_seen_; }
  const std::set<int>& levels_entered() const { return levels_entered_; }
  // The last actions, oldest first, each with its game time.
  const std::deque<std::string>& last_actions() const { return last_actions_; }

  // Set once the run has been on a screen it cannot leave for kStuckSeconds.
  struct Stuck {
    double since_seconds;
    std::string scene;
    int level;           // content index, -1 outside the gameplay scene
    std::string screen;  // what was on it: panels and buttons
  };
  const std::optional<Stuck>& stuck() const { return stuck_; }

 private:
  void act(double seconds);
  void watch(double seconds);
  std::string fingerprint(bool& controls) const;
  void remember(double seconds, std::string what);

  double uniform(double low, double high);
  int pick(int count);  // 0..count-1
  core::Vec2 screen_point();

  core::Engine& engine_;
  unsigned long long seed_;
  std::mt19937_64 random_;
  input::ScriptedInput hands_{input::InputScript{}};
  double next_act_ = 0.0;
  double next_watch_ = 0.0;
  long long presses_ = 0;
  std::vector<std::string> scenes_seen_;
  std::set<int> levels_entered_;
  std::deque<std::string> last_actions_;
  // The screen as last watched, and since when it has been that way with nothing to work.
  std::string last_print_;
  double same_since_ = 0.0;
  core::Vec3 vehicle_at_{0.0f};
  std::optional<Stuck> stuck_;
};

}  // namespace sitework::host

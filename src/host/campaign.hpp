#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"

namespace sitework::game {
class LevelPlaylist;
}

namespace sitework::host {

// The scene the levels are played in.
inline constexpr std::string_view kGameplayScene = "GamePlay";
// The host event the autopilot raises when it has done the last step of a stage's plan (a scene
// of its own, outside the levels, that no dialog ends).
inline constexpr std::string_view kStageFinished = "stage finished";

// "level 2 (content index 1)": how a content index is shown to a person.
std::string level_name(int content_index);

// One level of the campaign as it went. Its game and wall time run from the end of the level
// before it (or the start of the run) to its result, so that the levels add up to the run.
struct LevelPlayed {
  enum class Result { Playing, Finished, OutOfTries, OverLimit, Stopped };
  int slot = -1;  // its slot in the play order; -1 when the order does not hold it
  int content_index = 0;
  Result result = Result::Playing;
  int tries = 1;
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
};

// "over limit" as the table shows it; "over_limit" as the report writes it.
std::string_view result_name(LevelPlayed::Result result);
std::string result_key(LevelPlayed::Result result);

// Follows the campaign the autopilot plays: which level comes up in the gameplay scene, how it
// ends, and when the campaign is over: after the last slot of the play order is finished, when a
// level has failed its last try, or when a level is not finished within the per-level limit of
// game time; a run that plays a stage rather than levels is over when the stage is finished. A gameplay scene
// that comes up again with the same level after a failure is the next try of that level. Writes one line per
// level to `err` as each one ends.
class Campaign {
 public:
  static constexpr int kTries = 3;
  enum class Stop { None, Complete, OutOfTries, OverLimit, StageFinished };

  // `order` may be null (content without a play order): the campaign then ends only by a limit.
  Campaign(core::Engine& engine, const game::LevelPlaylist* order, double level_limit_seconds,
           std::ostream& err);
  ~Campaign();
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  // After each frame step: whether the campaign is over.
  Stop check();
  // The run ends for a reason of its own (its limit, --until, a quit): the level in play, if any,
  // ends as stopped.
  void stop_here();

  const std::vector<LevelPlayed>& levels() const { return levels_; }
  int finished() const;
  double level_limit_seconds() const { return limit_seconds_; }

 private:
  void on_scene(const std::string& name);
  void on_event(const std::string& name);
  LevelPlayed* in_play();
  void end_level(LevelPlayed::Result result);
  double game_seconds() const;

  core::Engine& engine_;
  const game::LevelPlaylist* order_;
  double limit_seconds_;
  std::ostream& err_;
  std::uintptr_t event_key_ = 0;
  std::vector<LevelPlayed> levels_;
  bool failed_last_ = false;
  Stop stop_ = Stop::None;
  // Where the level now in play (or the next one) began.
  std::int64_t leg_start_us_ = 0;
  std::chrono::steady_clock::time_point leg_start_wall_;
};

}  // namespace sitework::host

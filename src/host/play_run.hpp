#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "host/campaign.hpp"
#include "host/combined_input.hpp"
#include "host/options.hpp"
#include "host/session.hpp"

namespace sitework::input {
class ScriptedInput;
}

namespace sitework::host {

class Autopilot;
class Monkey;

// One run of the game as `run` and `inspect` play it: the session over the content and the data
// directory, the SDK settings, the input script and the autopilot with its campaign, and the loop
// that steps frames until something ends the run.
class PlayRun {
 public:
  enum class End {
    Running,        // stopped at the caller's own moment (inspect's --after)
    Goal,           // --until happened
    Quit,           // the game quit
    TimeUp,         // --seconds, --frames, or the default length of a run without the autopilot
    CampaignOver,   // see campaign_stop()
    ContentBroken,  // a scene could not be built
    Stuck,          // the random player found a screen it could not leave (see monkey())
  };

  // Null when the options, the content or the data directory cannot be used; the reason has been
  // written to `err` as one line starting with `command`, and nothing stored has been changed.
  static std::unique_ptr<PlayRun> open(const RunOptions& options, const std::string& command,
                                       bool use_data_dir, std::ostream& err);
  ~PlayRun();
  PlayRun(const PlayRun&) = delete;
  PlayRun& operator=(const PlayRun&) = delete;

  // Steps frames until the run ends, or until `stop_at_us` of game time has passed when given.
  End play(std::optional<std::int64_t> stop_at_us = std::nullopt);

  core::Engine& engine() { return session_->engine(); }
  long long frames() const { return frames_; }
  double game_seconds() const;
  // Null without the autopilot.
  const Campaign* campaign() const { return campaign_.get(); }
  Campaign::Stop campaign_stop() const { return campaign_stop_; }
  // After a complete campaign, whether the road-clean mode came up, with --road-clean.
  bool road_clean_reached() const { return road_clean_reached_; }
  std::optional<double> road_clean_seconds() const { return options_.road_clean; }
  // Null without --monkey.
  const Monkey* monkey() const { return monkey_.get(); }
  // Where the stored values are kept; empty when they stay in memory.
  const std::filesystem::path& data_dir() const { return data_dir_; }
  // What --until waits for, as given; empty for nothing.
  const std::string& goal() const { return options_.until; }
  // The game-time limit of the run, if it has one.
  std::optional<double> seconds_limit() const;

 private:
  struct Goal;
  explicit PlayRun(const RunOptions& options);
  // The reason the run cannot start, or nothing.
  std::optional<std::string> set_up(bool use_data_dir, std::ostream& err);
  std::optional<std::string> check_campaign_start(const game::LevelPlaylist* order) const;
  void play_level_as_frontier(const game::LevelPlaylist* order) const;

  RunOptions options_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Goal> goal_;
  std::unique_ptr<input::ScriptedInput> script_;
  std::unique_ptr<Autopilot> autopilot_;
  std::unique_ptr<Campaign> campaign_;
  std::unique_ptr<Monkey> monkey_;
  std::filesystem::path data_dir_;
  CombinedInput inputs_;
  std::unique_ptr<FramePacer> pacer_;
  int start_scene_ = 0;
  long long frames_ = 0;
  int loads_ = 0;
  bool reached_ = false;
  bool content_failed_ = false;
  Campaign::Stop campaign_stop_ = Campaign::Stop::None;
  // With --road-clean, from the moment the campaign is complete: when the run ends.
  std::optional<std::int64_t> road_clean_until_us_;
  bool road_clean_reached_ = false;
};

}  // namespace sitework::host

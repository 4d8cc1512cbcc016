/*
 * Keeps the record of a campaign by listening to two signals: a load of the gameplay scene opens a
 * level's record or counts another try, and the host events "success" and "failure" close the
 * record or mark it for a retry. check() adds the time limit and hands out the reason to stop.
 * Each record closes through end_level, which also starts the time of the next one. Once a stop
 * reason is set, later scenes and events change nothing.
 */
#include "host/campaign.hpp"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "flow/level_playlist.hpp"
#include "flow/level_selection.hpp"
#include "flow/playlist_runtime.hpp"
#include "game/hooks.hpp"
#include "platform/app/host_events.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::host {

namespace {

double seconds_between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

std::string level_name(int content_index) {
  return fmt::format("level {} (content index {})", content_index + 1, content_index);
}

std::string_view result_name(LevelPlayed::Result result) {
  switch (result) {
    case LevelPlayed::Result::Playing: return "playing";
    case LevelPlayed::Result::Finished: return "finished";
    case LevelPlayed::Result::OutOfTries: return "failed";
    case LevelPlayed::Result::OverLimit: return "over limit";
    case LevelPlayed::Result::Stopped: return "stopped";
  }
  return "?";
}

std::string result_key(LevelPlayed::Result result) {
  std::string key(result_name(result));
  std::replace(key.begin(), key.end(), ' ', '_');
  return key;
}

// An order without slots is kept as null, so one null test covers both cases below. The order,
// engine and stream are not owned and have to outlive the campaign.
Campaign::Campaign(core::Engine& engine, const game::LevelPlaylist* order, double level_limit_seconds,
                   std::ostream& err)
    : engine_(engine),
      order_(order && order->count() > 0 ? order : nullptr),
      limit_seconds_(level_limit_seconds),
      err_(err),
      leg_start_us_(engine.clock().unscaled_us()),
      leg_start_wall_(std::chrono::steady_clock::now()) {
  engine_.service<scene::SceneManager>().scene_loaded.add(
      this, 1, [this](const std::string& name, int) { on_scene(name); });
  event_key_ =
      engine_.service<app::HostEvents>().raised.add([this](const std::string& name) { on_event(name); });
}

// Both callbacks capture `this`, so they have to come off before the object goes. A service that
// find_service no longer finds has nothing to take off.
Campaign::~Campaign() {
  if (auto* scenes = engine_.find_service<scene::SceneManager>()) scenes->scene_loaded.remove_all_of(this);
  if (auto* events = engine_.find_service<app::HostEvents>()) events->raised.remove(event_key_);
}

// Time since the last record closed, not since the scene loaded. The subtraction is done on whole
// microseconds: 1500000 of them give 1.5.
double Campaign::game_seconds() const {
  return static_cast<double>(engine_.clock().unscaled_us() - leg_start_us_) / 1e6;
}

LevelPlayed* Campaign::in_play() {
  if (levels_.empty() || levels_.back().result != LevelPlayed::Result::Playing) return nullptr;
  return &levels_.back();
}

void Campaign::on_scene(const std::string& name) {
  if (name != kGameplayScene || stop_ != Stop::None) return;
  const int content = game::current_level();
  int slot = -1;
  if (order_) {
    // If the order holds the same content in several slots, a search by content alone could name
    // the wrong one, so the position being played is tried first.
    const int playing = game::PlaylistRuntime::GetCurrentPlayingPos(order_->count());
    slot = order_->content_at(playing) == content ? playing : game::slot_of_content(*order_, content);
  }
  if (LevelPlayed* level = in_play()) {
    // The same level again after a failure is its next try (the restart button).
    if (failed_last_ && level->content_index == content && level->slot == slot) {
      ++level->tries;
      failed_last_ = false;
      return;
    }
    // Another level, or the same one without a failure before it, means the open one was left.
    // Closing it here keeps the rule that only the last record can be Playing.
    end_level(LevelPlayed::Result::Stopped);
  }
  failed_last_ = false;
  levels_.push_back({slot, content, LevelPlayed::Result::Playing, 1, 0.0, 0.0});
}

void Campaign::on_event(const std::string& name) {
  if (name == kStageFinished && levels_.empty() && stop_ == Stop::None) {
    stop_ = Stop::StageFinished;
    return;
  }
  LevelPlayed* level = in_play();
  if (!level || stop_ != Stop::None) return;
  if (name == "success") {
    end_level(LevelPlayed::Result::Finished);
    // `level` still points at the closed record, since end_level changes it in place. With 5 slots
    // only slot 4 completes the campaign; a level outside the order has slot -1 and cannot.
    if (order_ && level->slot == order_->count() - 1) stop_ = Stop::Complete;
  } else if (name == "failure") {
    failed_last_ = true;
    // Tries go up when the scene comes back, not here. With kTries at 3, failures on tries 1 and 2
    // only set the flag; the one on try 3 ends the campaign.
    if (level->tries >= kTries) {
      end_level(LevelPlayed::Result::OutOfTries);
      stop_ = Stop::OutOfTries;
    }
  }
}

Campaign::Stop Campaign::check() {
  // All tries of a level share one limit, as does the time spent before it loads. When no level is
  // in play the campaign still ends, but no record is marked.
  if (stop_ == Stop::None && game_seconds() >= limit_seconds_) {
    if (in_play()) end_level(LevelPlayed::Result::OverLimit);
    stop_ = Stop::OverLimit;
  }
  return stop_;
}

void Campaign::stop_here() {
  if (in_play()) end_level(LevelPlayed::Result::Stopped);
}

int Campaign::finished() const {
  return static_cast<int>(std::count_if(levels_.begin(), levels_.end(), [](const LevelPlayed& level) {
    return level.result == LevelPlayed::Result::Finished;
  }));
}

void Campaign::end_level(LevelPlayed::Result result) {
  LevelPlayed& level = levels_.back();
  const auto now_wall = std::chrono::steady_clock::now();
  level.result = result;
  // Both times have to be taken before the starts move below. Levels that end at 100 s and 160 s
  // get 100 s and 60 s, whatever screens lay between them.
  level.game_seconds = game_seconds();
  level.wall_seconds = seconds_between(leg_start_wall_, now_wall);
  leg_start_us_ = engine_.clock().unscaled_us();
  leg_start_wall_ = now_wall;
  const std::string slot = level.slot >= 0 ? fmt::format("slot {}", level.slot) : "no slot";
  err_ << fmt::format("campaign: {}, {}: {} on try {} after {:.2f} s of game time ({:.2f} s wall)\n", slot,
                      level_name(level.content_index), result_name(result), level.tries, level.game_seconds,
                      level.wall_seconds);
}

}  // namespace sitework::host

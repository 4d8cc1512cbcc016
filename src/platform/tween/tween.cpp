/*
 * Moves tweens along their time and runs the callbacks a move passes. Handles change settings on,
 * or call into, a shared TweenCore, and do nothing to one already killed. go_to is the centre: a
 * plain tween applies its eased value, while a sequence walks its passes and calls go_to on its
 * items, so nested sequences recurse. Callbacks may kill the core in mid-move, which is why the
 * loops keep testing killed.
 */
#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/tween_runner.hpp"

namespace sitework::tween {

std::span<const core::EnumName> enum_names(LoopType) {
  static constexpr core::EnumName kNames[] = {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}};
  return kNames;
}

namespace detail {

double TweenCore::full_duration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

// Splits total time into a pass and a position in it. With duration 2 and 3 loops, 5 gives pass 2,
// position 1. The end is a special case: 6 gives pass 2, position 2, not the start of a pass 3
// that does not exist.
TweenCore::Point TweenCore::point_at(double total) const {
  if (duration <= 0.0f) return {loops < 0 ? 0 : loops - 1, 0.0};
  if (loops >= 0 && total >= full_duration()) return {loops - 1, duration};
  const double pass = std::floor(total / duration);
  return {static_cast<int>(pass), total - pass * duration};
}

// Counts finished passes, so unlike point_at it returns loops at the end: with duration 2 and 3
// loops, 4 gives 2 and 6 gives 3.
int TweenCore::passes_done(double total) const {
  if (loops >= 0 && total >= full_duration()) return loops;
  if (duration <= 0.0f) return 0;
  return static_cast<int>(std::floor(total / duration));
}

// Where a sequence's items should stand at this position of a pass. Odd yoyo passes run from the
// end: with duration 2, position 0.5 of pass 1 is 1.5. The ease bends the timeline as a whole, on
// top of each item's own ease.
double TweenCore::timeline(int pass, double position) const {
  const bool backwards = loop_type == LoopType::Yoyo && pass % 2 == 1;
  const double t = backwards ? duration - position : position;
  if (duration <= 0.0f || ease == Ease::Linear) return t;
  return static_cast<double>(evaluate(ease, static_cast<float>(t / duration))) * duration;
}

void TweenCore::start_if_needed() {
  if (started) return;
  // Set before the callbacks, so one that leads back here does not start the tween twice.
  started = true;
  if (startup) startup();
  if (on_start) on_start();
}

void TweenCore::go_to(double total) {
  const double before = elapsed;
  elapsed = total;
  if (kind == Kind::Sequence) {
    go_to_sequence(total);
  } else {
    const Point p = point_at(total);
    const bool backwards = loop_type == LoopType::Yoyo && p.pass % 2 == 1;
    // A tween without duration counts as at its end, which also avoids dividing by zero.
    const double fraction = duration > 0.0f ? p.position / duration : 1.0;
    const float t = static_cast<float>(backwards ? 1.0 - fraction : fraction);
    if (apply) apply(evaluate(ease, t), loop_type == LoopType::Incremental ? p.pass : 0);
    const int done_before = passes_done(before);
    const int done_now = passes_done(total);
    // One call for each pass finished by this move: with duration 2, going from 1 to 5 runs it
    // twice. A move backwards runs none.
    for (int i = done_before; i < done_now && on_step_complete && !killed; ++i) on_step_complete();
  }
  if (!killed && loops >= 0 && total >= full_duration() && !complete) {
    // Set before the callback, so a further move at the end does not run the completion again.
    complete = true;
    if (on_complete) on_complete();
  }
}

void TweenCore::go_to_sequence(double to_total) {
  // Each pass is played to its end before the next begins, so a long step over several passes
  // still reaches every item.
  const Point target = point_at(to_total);
  while (seq_pass < target.pass && !killed) {
    move_items(seq_timeline, timeline(seq_pass, duration));
    if (killed) return;
    if (on_step_complete) on_step_complete();
    ++seq_pass;
    for (Item& item : items) item.done = false;
    if (loop_type == LoopType::Yoyo) {
      // A yoyo pass starts where the last one ended, so nothing is rewound.
      seq_timeline = timeline(seq_pass, 0.0);
    } else {
      rewind_items();
      seq_timeline = 0.0;
    }
  }
  if (killed) return;
  const double to = timeline(target.pass, target.position);
  move_items(seq_timeline, to);
  seq_timeline = to;
}

void TweenCore::move_items(double from, double to) {
  if (to >= from) {
    // Forward: in the order they were added, so that a later tween of the same value wins.
    for (std::size_t i = 0; i < items.size() && !killed; ++i) {
      Item& item = items[i];
      if (!item.tween) {
        // The done flag, not the start of the move, keeps a callback from running twice in a pass,
        // so one placed exactly at a step's boundary is not missed.
        if (!item.done && item.at <= to) {
          item.done = true;
          if (item.callback) item.callback();
        }
        continue;
      }
      // This copy keeps the tween alive while its own callbacks run.
      const std::shared_ptr<TweenCore> n = item.tween;
      const double span = n->full_duration();
      if (item.at > to || item.at + span < from) continue;
      n->start_if_needed();
      // The clamp lands a tween the move has passed exactly on its end: one at 1 lasting 2, in a
      // move from 2 to 5, goes to 2 rather than 4.
      n->go_to(std::clamp(to - item.at, 0.0, span));
    }
    return;
  }
  // Backward (a yoyo pass): last added first, so that the earliest start value is what stays.
  for (std::size_t i = items.size(); i-- > 0 && !killed;) {
    const std::shared_ptr<TweenCore> n = items[i].tween;
    // Callbacks are skipped here, and a tween that never started has nothing to undo.
    if (!n || !n->started) continue;
    const double span = n->full_duration();
    if (items[i].at > from || items[i].at + span < to) continue;
    n->go_to(std::clamp(to - items[i].at, 0.0, span));
  }
}

void TweenCore::rewind_items() {
  // Last added first, so where several tweens set the same value, the earliest one's start value
  // remains.
  for (std::size_t i = items.size(); i-- > 0;) {
    Item& item = items[i];
    item.done = false;
    if (!item.tween || !item.tween->started) continue;
    // Cleared so that the tween can complete again in the next pass.
    item.tween->complete = false;
    item.tween->go_to(0.0);
  }
}

void TweenCore::kill(bool complete_first) {
  if (killed) return;
  if (complete_first && !complete && loops >= 0) {
    start_if_needed();
    go_to(full_duration());
  }
  // The move above may have run a callback that killed this tween; going on would run on_kill
  // twice.
  if (killed) return;
  killed = true;
  playing = false;
  // Only the flag is set on the items, so their own on_kill callbacks do not run.
  for (Item& item : items)
    if (item.tween) item.tween->killed = true;
  if (on_kill) on_kill();
}

// started stays true: the start values are not taken again and on_start does not run again, but
// the delay is waited out anew.
void TweenCore::restart() {
  if (kind == Kind::Sequence) {
    rewind_items();
    seq_pass = 0;
    seq_timeline = 0.0;
  } else if (started) {
    go_to(0.0);
  }
  elapsed = 0.0;
  delay_elapsed = 0.0;
  complete = false;
  playing = true;
}

}  // namespace detail

float Tween::duration(bool include_loops) const {
  if (!core_) return 0.0f;
  return static_cast<float>(include_loops ? core_->full_duration() : core_->duration);
}

Tween& Tween::set_ease(Ease ease) {
  if (is_active()) core_->ease = ease;
  return *this;
}

Tween& Tween::set_loops(int loops, LoopType type) {
  if (!is_active()) return *this;
  // 0 becomes one pass, and anything below -1 means endless.
  core_->loops = loops == 0 ? 1 : std::max(loops, -1);
  core_->loop_type = type;
  return *this;
}

Tween& Tween::set_delay(float seconds) {
  if (is_active()) core_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::set_ignore_time_scale(bool ignore) {
  if (is_active()) core_->ignore_time_scale = ignore;
  return *this;
}

Tween& Tween::set_target(core::Object& target) {
  if (!is_active()) return *this;
  core_->target = &target;
  core_->has_target = true;
  return *this;
}

Tween& Tween::on_start(std::function<void()> callback) {
  if (is_active()) core_->on_start = std::move(callback);
  return *this;
}
Tween& Tween::on_update(std::function<void()> callback) {
  if (is_active()) core_->on_update = std::move(callback);
  return *this;
}
Tween& Tween::on_step_complete(std::function<void()> callback) {
  if (is_active()) core_->on_step_complete = std::move(callback);
  return *this;
}
Tween& Tween::on_complete(std::function<void()> callback) {
  if (is_active()) core_->on_complete = std::move(callback);
  return *this;
}
Tween& Tween::on_kill(std::function<void()> callback) {
  if (is_active()) core_->on_kill = std::move(callback);
  return *this;
}

void Tween::kill(bool complete) {
  // A tween inside a sequence lives and dies with it.
  if (is_active() && !core_->nested) core_->kill(complete);
}

void Tween::pause() {
  if (is_active() && !core_->nested) core_->playing = false;
}

void Tween::play() {
  if (is_active() && !core_->nested) core_->playing = true;
}

void Tween::complete() {
  if (!is_active() || core_->nested || core_->loops < 0) return;
  // A tween still waiting out its delay must take its start values before it jumps to the end.
  core_->start_if_needed();
  core_->go_to(core_->full_duration());
  core_->kill(false);
}

void Tween::restart() {
  if (is_active() && !core_->nested) core_->restart();
}

void Sequence::add(double at, const Tween& tween) {
  const std::shared_ptr<detail::TweenCore>& n = tween.core();
  if (!is_active() || !tween.is_active() || n->nested || n == core_) return;
  // From here the sequence alone moves the tween; left with the runner, it would be advanced
  // twice.
  TweenRunner::current().detach(*n);
  n->nested = true;
  // A nested tween's delay becomes its place on the timeline; it cannot loop for ever in there.
  const double start = std::max(at, 0.0) + n->delay;
  n->delay = 0.0f;
  if (n->loops < 0) n->loops = 1;
  core_->items.push_back({n, {}, start, false});
  core_->last_start = start;
  // Needs the loop count settled above, as an endless tween would make this infinite. After a 2
  // second tween at 0, joining a 3 second one with delay 0.5 gives 3.5; a shorter one leaves the
  // duration alone.
  core_->duration = std::max(core_->duration, static_cast<float>(start + n->full_duration()));
}

Sequence& Sequence::append(const Tween& tween) {
  if (is_active()) add(core_->duration, tween);
  return *this;
}

Sequence& Sequence::join(const Tween& tween) {
  if (is_active()) add(core_->last_start, tween);
  return *this;
}

Sequence& Sequence::append_callback(std::function<void()> callback) {
  if (!is_active()) return *this;
  // A callback takes no time, so whatever is appended next starts at the same point.
  core_->items.push_back({nullptr, std::move(callback), core_->duration, false});
  core_->last_start = core_->duration;
  return *this;
}

}  // namespace sitework::tween

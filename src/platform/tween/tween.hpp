#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/field_types.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/ease.hpp"

namespace sitework::tween {

enum class LoopType { Restart, Yoyo, Incremental };
std::span<const core::EnumName> enum_names(LoopType);

namespace detail {

// The state of one tween, sequence or delayed call, shared by its handles and the runner.
struct TweenCore {
  enum class Kind { Tweener, Sequence, Callback };
  struct Item {
    std::shared_ptr<TweenCore> tween;  // or, without a tween, a callback
    std::function<void()> callback;
    double at = 0.0;
    bool done = false;  // the callback ran in this pass
  };

  Kind kind = Kind::Tweener;
  core::Ref<core::Object> target;
  bool has_target = false;

  float duration = 0.0f;  // one pass
  int loops = 1;          // -1: without end
  LoopType loop_type = LoopType::Restart;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  bool ignore_time_scale = false;

  bool playing = true;
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool nested = false;
  double delay_elapsed = 0.0;
  double elapsed = 0.0;  // since the start, after the delay, over all passes

  std::function<void()> startup;                     // takes the start values
  std::function<void(float eased, int pass)> apply;  // sets the value at an eased fraction
  std::function<void()> on_start, on_update, on_step_complete, on_complete, on_kill;

  std::vector<Item> items;
  double last_start = 0.0;  // where the last thing added to a sequence starts (for join)
  int seq_pass = 0;         // the pass and timeline position a sequence was last moved to
  double seq_timeline = 0.0;

  double full_duration() const;
  // Moves to this much time since the start, with the callbacks that passing it runs.
  void go_to(double total);
  // Ends it: optionally at its end first (with the completion), then for good.
  void kill(bool complete_first);
  void start_if_needed();
  // Back to its start, to play again.
  void restart();

 private:
  struct Point {
    int pass;
    double position;
  };
  Point point_at(double total) const;
  int passes_done(double total) const;
  void go_to_sequence(double to_total);
  void move_items(double from, double to);
  void rewind_items();
  double timeline(int pass, double position) const;
};

}  // namespace detail

// A handle to a running tween. Handles share the tween; once it has been killed (which happens by
// itself when it completes) every call on a handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Not yet killed.
  bool is_active() const { return core_ && !core_->killed; }
  bool is_playing() const { return is_active() && core_->playing && !core_->complete; }
  float duration(bool include_loops = true) const;
  float elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.0f; }
  core::Object* target() const { return core_ ? core_->target.get() : nullptr; }

  Tween& set_ease(Ease ease);
  // -1 loops for ever.
  Tween& set_loops(int loops, LoopType type = LoopType::Restart);
  Tween& set_delay(float seconds);
  // Runs on real time, whatever the time scale.
  Tween& set_ignore_time_scale(bool ignore = true);
  Tween& set_target(core::Object& target);
  Tween& on_start(std::function<void()> callback);
  Tween& on_update(std::function<void()> callback);
  Tween& on_step_complete(std::function<void()> callback);
  Tween& on_complete(std::function<void()> callback);
  Tween& on_kill(std::function<void()> callback);

  // Ends it where it is; with complete, at its end first (running the completion).
  void kill(bool complete = false);
  void pause();
  void play();
  // Jumps to its end (running the completion).
  void complete();
  void restart();

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks laid out on one timeline. Append puts something after the end, join at the
// start of the last thing added. A tween put in a sequence belongs to it from then on (it runs only
// as part of the sequence).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  Sequence& append(const Tween& tween);
  Sequence& join(const Tween& tween);
  Sequence& append_callback(std::function<void()> callback);

 private:
  void add(double at, const Tween& tween);
};

}  // namespace sitework::tween

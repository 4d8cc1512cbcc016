/*
 * Hooks step() into the engine's tween phase and keeps the tweens in two lists: active_, which
 * step() walks, and incoming_, which takes what is added while stepping_ is set. For each tween,
 * advance() uses up its delay, starts it and moves it on by the frame's time. Killed and nested
 * tweens stay in the list until the walk is over, so the code that reads the lists has to skip
 * them.
 */
#include "platform/tween/tween_runner.hpp"

#include <algorithm>

namespace sitework::tween {

TweenRunner::TweenRunner(core::Engine& engine) : engine_(engine) {
  hook_ = engine.add_hook(core::Phase::Tweens, [this] { step(); });
}

TweenRunner::~TweenRunner() { engine_.remove_hook(hook_); }

void TweenRunner::add(std::shared_ptr<detail::TweenCore> tween) {
  (stepping_ ? incoming_ : active_).push_back(std::move(tween));
}

void TweenRunner::detach(const detail::TweenCore& tween) {
  auto same = [&](const std::shared_ptr<detail::TweenCore>& t) { return t.get() == &tween; };
  // While the tweens move, the list is walked by index; the tween is dropped after the walk (it
  // is marked nested by then).
  if (!stepping_) std::erase_if(active_, same);
  std::erase_if(incoming_, same);
}

void TweenRunner::advance(detail::TweenCore& t, double scaled, double unscaled) {
  if (t.killed || t.nested || !t.playing || t.complete) return;
  if (t.has_target && !t.target) {
    // Its object is gone: the tween ends quietly, as it can no longer do anything.
    t.killed = true;
    return;
  }
  double dt = t.ignore_time_scale ? unscaled : scaled;
  if (t.delay_elapsed < t.delay) {
    t.delay_elapsed += dt;
    if (t.delay_elapsed < t.delay) return;
    // The part of the frame beyond the delay already counts: with a delay of 0.5, 0.45 elapsed and
    // a dt of 0.1, the tween starts 0.05 in.
    dt = t.delay_elapsed - t.delay;
  }
  t.start_if_needed();
  t.go_to(t.elapsed + dt);
  if (!t.killed && t.on_update) t.on_update();
  // Marking a finished tween killed is what lets step() sweep it out.
  if (t.complete) t.kill(false);
}

void TweenRunner::step() {
  const double scaled = core::us_to_seconds(engine_.clock().delta_us());
  const double unscaled = core::us_to_seconds(engine_.clock().unscaled_delta_us());
  stepping_ = true;
  // Index loop over the list as it was: tweens added now wait in incoming_.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
    // The copied pointer keeps the tween alive while its callbacks run.
    const std::shared_ptr<detail::TweenCore> t = active_[i];
    advance(*t, scaled, unscaled);
  }
  stepping_ = false;
  std::erase_if(active_, [](const auto& t) { return t->killed || t->nested; });
  // A tween killed while it waited is moved over too; advance() passes it by and the next step()
  // sweeps it.
  active_.insert(active_.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
}

template <class F>
int TweenRunner::each_on(const core::Object& target, F&& f) {
  int count = 0;
  for (auto* list : {&active_, &incoming_}) {
    // Walks a copy, since f may lead to tweens being added or detached, which would upset an
    // iterator into the live list.
    const auto snapshot = *list;
    for (const auto& t : snapshot) {
      if (t->killed || t->nested || !t->has_target || t->target.get() != &target) continue;
      f(*t);
      ++count;
    }
  }
  return count;
}

int TweenRunner::kill(const core::Object& target, bool complete) {
  return each_on(target, [complete](detail::TweenCore& t) { t.kill(complete); });
}

int TweenRunner::pause(const core::Object& target) {
  return each_on(target, [](detail::TweenCore& t) { t.playing = false; });
}

int TweenRunner::play(const core::Object& target) {
  return each_on(target, [](detail::TweenCore& t) { t.playing = true; });
}

bool TweenRunner::is_tweening(const core::Object& target) const {
  for (const auto* list : {&active_, &incoming_})
    for (const auto& t : *list)
      if (!t->killed && !t->nested && t->has_target && t->target.get() == &target && t->playing &&
          !t->complete)
        return true;
  return false;
}

int TweenRunner::count() const {
  int n = 0;
  for (const auto* list : {&active_, &incoming_})
    for (const auto& t : *list) n += !t->killed && !t->nested;
  return n;
}

}  // namespace sitework::tween

#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"

namespace sitework::tween {

// Moves every running tween once per frame in the engine's tween phase (after the step routines),
// in the order they were made, by the frame's scaled time (real time for those that ignore the
// time scale). A tween made before the phase moves in the same frame; one made while the tweens
// move (in a completion, say) starts with the next frame.
class TweenRunner : public core::Service {
 public:
  explicit TweenRunner(core::Engine& engine);
  ~TweenRunner() override;

  static TweenRunner& current() { return core::Engine::current().service<TweenRunner>(); }

  // The ease a new tween gets (sequences are linear unless told otherwise).
  Ease default_ease() const { return default_ease_; }
  void set_default_ease(Ease ease) { default_ease_ = ease; }

  void add(std::shared_ptr<detail::TweenCore> tween);
  // Takes a tween out of the frame's list (it has gone into a sequence).
  void detach(const detail::TweenCore& tween);

  // By target: the tweens made on that object (not those inside sequences). Each returns how many
  // tweens it acted on.
  int kill(const core::Object& target, bool complete = false);
  int pause(const core::Object& target);
  int play(const core::Object& target);
  bool is_tweening(const core::Object& target) const;
  // Tweens not yet killed.
  int count() const;
  // The tweens the frame moves, in the order they were made (for inspection).
  const std::vector<std::shared_ptr<detail::TweenCore>>& running() const { return active_; }

 private:
  void step();
  void advance(detail::TweenCore& tween, double scaled, double unscaled);
  template <class F>
  int each_on(const core::Object& target, F&& f);

  core::Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> active_;
  std::vector<std::shared_ptr<detail::TweenCore>> incoming_;
  bool stepping_ = false;
  Ease default_ease_ = Ease::OutQuad;
  int hook_ = 0;
};

}  // namespace sitework::tween

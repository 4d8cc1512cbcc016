#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::anim {

class Animator;

// Steps every running animator once per frame, in the order they were enabled, in the engine's
// animation phase (after the tweens, before the late per-frame calls).
class AnimationSystem : public core::Service {
 public:
  explicit AnimationSystem(core::Engine& engine);
  ~AnimationSystem() override;

  static AnimationSystem& current() { return core::Engine::current().service<AnimationSystem>(); }
  static AnimationSystem* current_if_any();

  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t size() const { return animators_.size(); }

 private:
  void step();

  core::Engine& engine_;
  std::vector<core::Ref<Animator>> animators_;
  int hook_ = 0;
};

}  // namespace sitework::anim

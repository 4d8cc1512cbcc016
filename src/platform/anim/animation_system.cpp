/*
 * Keeps the list of enabled animators and advances them from one engine hook, handing each the
 * scaled or unscaled frame time it asks for. Animators add and remove themselves as they are
 * enabled and disabled.
 */
#include "platform/anim/animation_system.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"

namespace sitework::anim {

AnimationSystem::AnimationSystem(core::Engine& engine) : engine_(engine) {
  hook_ = engine.add_hook(core::Phase::Animation, [this] { step(); });
}

// The hook captures this, so it must not outlive the system.
AnimationSystem::~AnimationSystem() { engine_.remove_hook(hook_); }

AnimationSystem* AnimationSystem::current_if_any() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? engine->find_service<AnimationSystem>() : nullptr;
}

void AnimationSystem::add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), core::Ref<Animator>(animator)) == animators_.end())
    animators_.emplace_back(animator);
}

void AnimationSystem::remove(Animator& animator) {
  std::erase_if(animators_, [&](const core::Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimationSystem::step() {
  const core::Clock& clock = engine_.clock();
  const float scaled = core::us_to_seconds(clock.delta_us());
  const float unscaled = core::us_to_seconds(clock.unscaled_delta_us());
  // Animators enabled by an event of this pass start stepping in the next frame.
  const std::vector<core::Ref<Animator>> running = animators_;
  for (const core::Ref<Animator>& ref : running) {
    Animator* a = ref.get();
    // The pass walks a copy, so an animator that an earlier one's event disabled or destroyed is
    // still met here.
    if (!a || !a->is_active_and_enabled()) continue;
    a->advance(a->update_mode() == UpdateMode::UnscaledTime ? unscaled : scaled);
  }
  std::erase_if(animators_, [](const core::Ref<Animator>& a) { return !a; });
}

}  // namespace sitework::anim

/*
 * Enters the animation types in the class registry under the names that content uses for them.
 */
#include "platform/anim/anim_classes.hpp"

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::anim {

void register_anim_classes() {
  core::ClassRegistry& r = core::ClassRegistry::instance();
  // The records are plain data nested in a controller; only the controller and the animator are
  // added as classes.
  r.add_record<AnimatorParameter>("AnimatorParameter");
  r.add_record<AnimationEvent>("AnimationEvent");
  r.add_record<AnimationTrack>("AnimationTrack");
  r.add_record<AnimatorState>("AnimatorState");
  r.add_record<AnimatorCondition>("AnimatorCondition");
  r.add_record<AnimatorTransition>("AnimatorTransition");
  r.add<AnimatorController>("AnimatorController");
  r.add<Animator>("Animator");
}

}  // namespace sitework::anim

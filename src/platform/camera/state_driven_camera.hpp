#pragma once

#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::camera {

// Which child view to show while the watched state machine is in a state.
struct StateView {
  std::string state;
  core::Ref<core::GameObject> view;
  static void bind(core::ClassBuilder<StateView>& c);
};

// A camera rig whose live view follows the current state of an animation state machine: the view
// listed for that state, else the default view (the first child when none is named). After the
// animation phase of each frame, the output transform (the real camera) takes the live view's world
// position and rotation. The watched machine can be swapped at run time.
class StateDrivenCamera : public core::Component {
 public:
  anim::Animator* animated_target() const { return animated_target_.get(); }
  void set_animated_target(core::Ref<anim::Animator> animator) { animated_target_ = animator; }
  const std::vector<StateView>& views() const { return views_; }
  void add_view(std::string state, core::GameObject& view) { views_.push_back({std::move(state), &view}); }
  core::Transform* output() const { return output_.get(); }
  void set_output(core::Ref<core::Transform> output) { output_ = output; }

  // The view that is live now (null when the rig has no view at all).
  core::GameObject* live_view() const;

  void on_late_update() override;
  static void bind(core::ClassBuilder<StateDrivenCamera>& c);

 private:
  core::Ref<anim::Animator> animated_target_;
  std::vector<StateView> views_;
  core::Ref<core::GameObject> default_view_;
  core::Ref<core::Transform> output_;
};

}  // namespace sitework::camera

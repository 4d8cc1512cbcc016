/*
 * Picks a view from the watched animator's current state and copies its world pose to the output
 * transform. The choice is made afresh in each late update, so a change of state or of animator
 * shows without further calls.
 */
#include "platform/camera/state_driven_camera.hpp"

#include "platform/core/field_types.hpp"

namespace sitework::camera {

void StateView::bind(core::ClassBuilder<StateView>& c) {
  c.field("state", &StateView::state).field("view", &StateView::view);
}

void StateDrivenCamera::bind(core::ClassBuilder<StateDrivenCamera>& c) {
  c.field("animated_target", &StateDrivenCamera::animated_target_)
      .field("views", &StateDrivenCamera::views_)
      .field("default_view", &StateDrivenCamera::default_view_)
      .field("output", &StateDrivenCamera::output_);
}

core::GameObject* StateDrivenCamera::live_view() const {
  if (const anim::Animator* a = animated_target_.get()) {
    const std::string& state = a->current_state();
    // The first matching entry wins; one whose view is gone is passed over, so a later duplicate
    // or the default can serve.
    for (const StateView& v : views_)
      if (!state.empty() && v.state == state && v.view) return v.view.get();
  }
  if (core::GameObject* d = default_view_.get()) return d;
  return game_object().child_count() > 0 ? &game_object().child(0) : nullptr;
}

void StateDrivenCamera::on_late_update() {
  core::Transform* out = output_.get();
  const core::GameObject* view = live_view();
  if (!out || !view) return;
  const core::Vec3 p = view->transform().position();
  const core::Quat q = view->transform().rotation();
  // Writes only on a change, leaving an output that already matches untouched.
  if (out->position() != p || out->rotation() != q) out->set_position_and_rotation(p, q);
}

}  // namespace sitework::camera

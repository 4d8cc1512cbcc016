/*
 * Once a frame, route settles the fingers already captured and then offers the new ones to
 * control_at. captured_ ties a finger to its control from touch to release, so later moves need no
 * hit test. Settling first means a control gets an old finger's pointer_up before a new finger's
 * pointer_down in the same frame.
 */
#include "platform/ui/pointer_router.hpp"

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/input/input_service.hpp"
#include "platform/ui/canvas.hpp"

namespace sitework::ui {

namespace {

int sorting_order_of(const PointerControl& control) {
  Canvas* canvas = control.game_object().get_component_in_parent<Canvas>();
  return canvas ? canvas->root_canvas().sorting_order() : 0;
}

}  // namespace

PointerControl* PointerRouter::control_at(core::Vec2 at) const {
  PointerControl* top = nullptr;
  int top_order = 0;
  for (core::Scene* scene : engine_.loaded_scenes()) {
    for (const auto& root : scene->roots()) {
      // Tree order is drawing order: a later control is drawn over an earlier one.
      for (PointerControl* control : root->get_components_in_children<PointerControl>()) {
        if (!control->can_be_used() || !control->screen_rect().contains(at)) continue;
        const int order = sorting_order_of(*control);
        // The >= lets the later control win a tie: orders 1, 0, 1 pick the third.
        if (!top || order >= top_order) {
          top = control;
          top_order = order;
        }
      }
    }
  }
  return top;
}

void PointerRouter::route() {
  const input::InputService& input = input::InputService::current();
  const auto& now = input.touches();
  const auto& before = input.previous_touches();

  for (auto it = captured_.begin(); it != captured_.end();) {
    PointerControl* control = it->second.get();
    const auto finger = now.find(it->first);
    if (!control || finger == now.end() || !control->can_be_used()) {
      // If on_disable has already let go, this call does nothing, since held_ is false.
      if (control) control->pointer_up();
      it = captured_.erase(it);
      continue;
    }
    const auto last = before.find(it->first);
    // A finger that has not moved sends no drag.
    if (last == before.end() || last->second != finger->second) control->pointer_drag(finger->second);
    ++it;
  }

  for (const auto& [finger, at] : now) {
    // A finger present last frame is not new: one that came down beside a control and slides onto
    // it stays ignored.
    if (before.contains(finger) || captured_.contains(finger)) continue;
    if (PointerControl* control = control_at(at)) {
      captured_.emplace(finger, core::Ref<PointerControl>(*control));
      control->pointer_down(at);
    }
  }
}

}  // namespace sitework::ui

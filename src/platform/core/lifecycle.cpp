/*
 * Carries objects and components between inactive and active, running the created, enabled and
 * disabled calls on the way. Activation makes two passes, one setting flags and tags down the tree
 * and one waking components, while deactivation handles a parent and then its children in a single
 * pass. Since these calls can change the same state again, flags are set before a call runs, and
 * waking and enabling test them again afterwards.
 */
#include "platform/core/lifecycle.hpp"

#include "platform/core/engine.hpp"

namespace sitework::core {

bool Lifecycle::parent_allows(const GameObject& object) {
  if (object.parent_) return object.parent_->active_in_hierarchy_;
  return object.scene_ != nullptr;
}

bool Lifecycle::doomed(const Component& component) {
  if (component.pending_destroy_) return true;
  for (const GameObject* o = component.game_object_; o; o = o->parent_)
    if (o->pending_destroy_) return true;
  return false;
}

void Lifecycle::assign_scene(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (auto& child : object.children_) assign_scene(*child, scene);
}

// Relies on the parent's cached flag, so a parent must be brought up to date before its children.
// An object whose own flag is on under an inactive parent gets false here.
void Lifecycle::refresh(GameObject& object) {
  const bool should = object.active_self_ && parent_allows(object);
  if (should && !object.active_in_hierarchy_) activate(object);
  if (!should && object.active_in_hierarchy_) deactivate(object);
}

void Lifecycle::activate(GameObject& object) {
  mark_active(object);
  wake(object);
}

void Lifecycle::mark_active(GameObject& object) {
  // The whole tree counts as active before any of its created calls run, as in a scene load,
  // so that a created call can find objects further down.
  object.active_in_hierarchy_ = true;
  Engine::current().tags_.add(object);
  // A child whose own flag is off is skipped together with everything below it.
  for (auto& child : object.children_)
    if (child->active_self_ && !child->active_in_hierarchy_) mark_active(*child);
}

void Lifecycle::wake(GameObject& object) {
  // Indexes, not iterators: a "created" call may add components or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.active_in_hierarchy_) return;  // a call switched this object off
    Component& c = *object.components_[i];
    if (c.pending_destroy_) continue;
    if (!c.created_) {
      // Set before the call, so a nested wake, when on_create switches the object off and on
      // again, does not create the component twice.
      c.created_ = true;
      c.on_create();
    }
    if (!object.active_in_hierarchy_) return;
    if (c.enabled_ && !c.live_enabled_) enable(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    if (!object.active_in_hierarchy_) return;
    GameObject& child = *object.children_[i];
    if (child.active_in_hierarchy_) wake(child);
  }
}

void Lifecycle::deactivate(GameObject& object) {
  // Cleared first, so that a wake still on the call stack stops, and on_disable already finds the
  // object inactive.
  object.active_in_hierarchy_ = false;
  Engine* engine = Engine::current_if_any();
  if (engine) engine->tags_.remove(object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_enabled_) disable(c);
    if (engine) engine->routines().end_for_owner(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.active_in_hierarchy_) deactivate(child);
  }
}

void Lifecycle::enable(Component& c) {
  Engine& engine = Engine::current();
  c.live_enabled_ = true;
  // Given at the first enabling only, so a component keeps its order when it is disabled and
  // enabled again.
  if (c.enable_order_ == 0) c.enable_order_ = ++engine.enable_counter_;
  c.on_enable();
  // on_enable may have disabled the component, which must then be neither queued nor listed.
  if (!c.live_enabled_) return;
  if (!c.started_) {
    if (!c.start_queued_) {
      // Stops a component toggled before its start from being queued twice.
      c.start_queued_ = true;
      engine.start_queue_.push_back(Ref<Component>(c));
    }
    return;
  }
  join_frame_lists(c);
}

void Lifecycle::join_frame_lists(Component& c) {
  Engine& engine = Engine::current();
  const std::uint8_t mask = c.callback_mask_;
  if (mask & kCallsUpdate) engine.update_list_.add(&c);
  if (mask & kCallsFixedUpdate) engine.fixed_list_.add(&c);
  if (mask & kCallsLateUpdate) engine.late_list_.add(&c);
  if (mask & kCallsGui) engine.gui_list_.add(&c);
}

void Lifecycle::leave_frame_lists(Component& c) {
  Engine& engine = Engine::current();
  const std::uint8_t mask = c.callback_mask_;
  if (mask & kCallsUpdate) engine.update_list_.remove(&c);
  if (mask & kCallsFixedUpdate) engine.fixed_list_.remove(&c);
  if (mask & kCallsLateUpdate) engine.late_list_.remove(&c);
  if (mask & kCallsGui) engine.gui_list_.remove(&c);
}

void Lifecycle::disable(Component& c) {
  c.live_enabled_ = false;
  if (c.started_) leave_frame_lists(c);
  c.on_disable();
}

}  // namespace sitework::core

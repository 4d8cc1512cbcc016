/*
 * Builds scene objects, keeps their tag, active state, components and children consistent, and
 * looks them up by path, name or tag. An object owns its transform, components and children; the
 * engine adopts new objects, under a parent or into the active scene. Changes of the active state
 * and newly attached components pass through Lifecycle, while tag lookups go through the engine's
 * TagIndex. The static lookups return null or an empty list when there is no current engine.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>

#include "platform/core/class_registry.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/lifecycle.hpp"
#include "platform/core/scene.hpp"

namespace sitework::core {

// The transform is held apart from components_ and does not pass through attach_component, so its
// owner and class info are set here by hand.
GameObject::GameObject(std::string name) : transform_(std::make_unique<Transform>()) {
  name_ = std::move(name);
  transform_->game_object_ = this;
  transform_->set_class_info(ClassRegistry::instance().find<Transform>());
}

GameObject::~GameObject() {
  if (tag_slot_ != kNotTagIndexed) {
    // Without a current engine there is no index left to leave, so the step is skipped.
    if (Engine* engine = Engine::current_if_any()) engine->tags().remove(*this);
  }
  // Children first, then components: a component's destructor may still look at its object.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::create(std::string name, Transform* parent) {
  Engine& engine = Engine::current();
  auto owned = std::make_unique<GameObject>(std::move(name));
  if (parent) return engine.adopt(std::move(owned), parent->game_object());
  return engine.adopt(std::move(owned), engine.active_scene());
}

// An object outside the index just stores the text. An indexed one leaves the index while tag_
// still holds the old value, then re-enters under the new one.
void GameObject::set_tag(std::string tag) {
  if (tag_slot_ == kNotTagIndexed) {
    tag_ = std::move(tag);
    return;
  }
  TagIndex& index = Engine::current().tags();
  index.remove(*this);
  tag_ = std::move(tag);
  index.add(*this);
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  Transform::layout_changed();
  Lifecycle::refresh(*this);
}

// The pose is copied before the watcher is handed over, so the watcher's call sees the finished
// pose. At that moment transform_ is still the old transform; the last assignment destroys it, and
// pointers to it must not be used afterwards.
void GameObject::replace_transform(std::unique_ptr<Transform> transform) {
  transform->game_object_ = this;
  transform->set_local_position(transform_->local_position());
  transform->set_local_rotation(transform_->local_rotation());
  transform->set_local_scale(transform_->local_scale());
  // Whoever watched the old one watches its successor, and hears of it as of a move.
  if (PoseWatcher* watcher = transform_->watcher_) {
    transform->watcher_ = watcher;
    transform->watches_ = transform_->watches_;
    transform->told_ = true;
    watcher->pose_may_have_changed(*transform);
  }
  transform_ = std::move(transform);
}

// Inactive children count too. With "A/B" the first round takes "A" and leaves "B", and the second
// finds no slash and stops. Only the first child of a given name is followed, without trying a
// namesake when the rest fails. An empty path returns this object.
GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : at->children_) {
      if (c->name() == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

Component& GameObject::add_component(std::unique_ptr<Component> component) {
  Component& ref = *component;
  if (!ref.class_info()) ref.set_class_info(ClassRegistry::instance().find(std::type_index(typeid(ref))));
  // An unregistered class cannot say which calls it wants: give it all of them (the base hooks
  // are empty, so that costs a call and nothing else).
  const ClassInfo* info = ref.class_info();
  const std::uint8_t mask =
      info ? info->callback_mask()
           : std::uint8_t(kCallsUpdate | kCallsFixedUpdate | kCallsLateUpdate | kCallsGui);
  attach_component(std::move(component), mask);
  return ref;
}

// In an inactive object the component is only stored, and on_create is not called here.
void GameObject::attach_component(std::unique_ptr<Component> component, std::uint8_t mask) {
  Component& c = *component;
  c.game_object_ = this;
  c.callback_mask_ = mask;
  if (!c.class_info()) c.set_class_info(ClassRegistry::instance().find(std::type_index(typeid(c))));
  components_.push_back(std::move(component));
  Transform::layout_changed();
  if (active_in_hierarchy_) {
    c.created_ = true;
    c.on_create();
    // on_create may itself have switched the component or the object, so both states are read
    // again after it; live_enabled_ prevents a second enable.
    if (c.enabled_ && !c.live_enabled_ && active_in_hierarchy_) Lifecycle::enable(c);
  }
}

std::string object_path(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Returns the first match in attachment order, derived classes included; components without class
// info are passed over.
Component* find_component_of_class(const GameObject& object, const ClassInfo& cls) {
  for (const auto& c : object.components())
    if (c->class_info() && c->class_info()->is_a(cls)) return c.get();
  return nullptr;
}

namespace {
// Depth first, parent before children. An inactive object ends its whole branch.
template <class F>
GameObject* search(GameObject& o, F&& match) {
  if (!o.active_in_hierarchy()) return nullptr;
  if (match(o)) return &o;
  for (const auto& c : o.children())
    if (GameObject* hit = search(*c, match)) return hit;
  return nullptr;
}

}  // namespace

GameObject* GameObject::find(std::string_view name) {
  Engine* engine = Engine::current_if_any();
  if (!engine) return nullptr;
  if (name.find('/') != std::string_view::npos) {
    const bool absolute = name.front() == '/';
    if (absolute) name.remove_prefix(1);
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    // "/Root" alone names the root itself: an empty rest finds the object it starts from.
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    for (Scene* scene : engine->loaded_scenes()) {
      for (const auto& root : scene->roots()) {
        // Root names may repeat: if the path fails or ends at an inactive object under one root,
        // the next namesake is tried.
        if (root->name() != first) continue;
        GameObject* hit = root->find_child(rest);
        if (hit && hit->active_in_hierarchy()) return hit;
      }
    }
    return nullptr;
  }
  for (Scene* scene : engine->loaded_scenes()) {
    for (const auto& root : scene->roots()) {
      if (GameObject* hit = search(*root, [&](GameObject& o) { return o.name() == name; })) return hit;
    }
  }
  return nullptr;
}

GameObject* GameObject::find_with_tag(std::string_view tag) {
  Engine* engine = Engine::current_if_any();
  if (!engine) return nullptr;
  const std::vector<GameObject*>& found = engine->tags().active_with(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::find_all_with_tag(std::string_view tag) {
  Engine* engine = Engine::current_if_any();
  if (!engine) return {};
  // The caller gets its own copy, which later tag changes do not alter, though its pointers do not
  // keep the objects alive.
  return engine->tags().active_with(tag);
}

}  // namespace sitework::core

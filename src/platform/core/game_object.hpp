#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/component_cast.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::core {

class Scene;

// A scene object: a name, a tag, an own active flag, a transform, ordered children and components.
// "Active in the scene" means it and all its parents are active and it belongs to a loaded scene.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // A new object at the root of the active scene (or under parent), active.
  static GameObject& create(std::string name = "GameObject", Transform* parent = nullptr);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  Transform& transform() const { return *transform_; }
  // Used by content and the user interface to give an object a specialised transform.
  void replace_transform(std::unique_ptr<Transform> transform);

  GameObject* parent() const { return parent_; }
  std::size_t child_count() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* find_child(std::string_view path) const;
  GameObject& root();
  Scene* scene() const { return scene_; }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* get_component() const {
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
      if (auto* t = cached_cast<T>(static_cast<Component*>(transform_.get()))) return t;
    }
    for (const auto& c : components_)
      if (auto* t = cached_cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = cached_cast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = get_component<T>()) return t;
    for (const auto& c : children_)
      if (T* t = c->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_in_children<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }

  // Adds a component; when the object is active in the scene it is created (and enabled) at once.
  template <class T>
  T& add_component() {
    return add_component<T>([](T&) {});
  }
  // The same, with the component's fields set by `setup` before its created call runs.
  template <class T, class Setup>
  T& add_component(Setup&& setup) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    setup(ref);
    attach_component(std::move(owned), callback_mask_of<T>());
    return ref;
  }
  Component& add_component(std::unique_ptr<Component> component);

  // Finds an active object by name, or by a path from a root ("Canvas/Panel/Button").
  static GameObject* find(std::string_view name);
  // Active objects by tag, from the engine's tag index, in the order of a walk of the scenes.
  static GameObject* find_with_tag(std::string_view tag);
  static std::vector<GameObject*> find_all_with_tag(std::string_view tag);

  bool pending_destroy() const { return pending_destroy_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  friend class Lifecycle;
  friend class TagIndex;

  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = cached_cast<T>(c.get())) out.push_back(t);
    for (const auto& c : children_) c->collect_in_children<T>(out, include_inactive);
  }
  void attach_component(std::unique_ptr<Component> component, std::uint8_t mask);

  static constexpr std::size_t kNotTagIndexed = ~std::size_t{0};

  std::string tag_ = "Untagged";
  std::size_t tag_slot_ = kNotTagIndexed;  // its place in the tag index while active in the scene
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool pending_destroy_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// "Path/Of/Object": the names from its root down, joined by '/'.
std::string object_path(const GameObject& object);

// The object's first component whose registered class is `cls` or one derived from it, or null. The
// transform is not among the components looked at.
Component* find_component_of_class(const GameObject& object, const ClassInfo& cls);

template <class T>
T* Component::get_component() const {
  return game_object_->get_component<T>();
}

}  // namespace sitework::core

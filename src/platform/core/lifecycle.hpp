#pragma once

namespace sitework::core {

class Engine;
class GameObject;
class Component;
class Scene;

// The life-cycle transitions: an object becoming active or inactive in the scene, a component
// being enabled or disabled. Everything that changes those states goes through here.
class Lifecycle {
 public:
  static void activate(GameObject& object);
  // The two halves of activation, for loads that mark several roots before waking any.
  static void mark_active(GameObject& object);
  static void wake(GameObject& object);
  static void deactivate(GameObject& object);
  static void enable(Component& component);
  static void disable(Component& component);
  static void join_frame_lists(Component& component);
  static void leave_frame_lists(Component& component);
  // After a change of parent or of active flag: brings the cached flag and the calls in line.
  static void refresh(GameObject& object);
  static bool parent_allows(const GameObject& object);
  // Destroyed, or on an object being destroyed, at the end of this step.
  static bool doomed(const Component& component);
  static void assign_scene(GameObject& object, Scene* scene);
};

}  // namespace sitework::core

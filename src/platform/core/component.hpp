#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/delayed_calls.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace sitework::physics {
class Collider;
struct Collision;
}  // namespace sitework::physics

namespace sitework::core {

class GameObject;
class Transform;
class Engine;
class ClassInfo;

// Which per-frame callbacks a class overrides; read once when the component is made so that the
// frame loop only visits components that do something there.
enum CallbackMask : std::uint8_t {
  kCallsUpdate = 1 << 0,
  kCallsFixedUpdate = 1 << 1,
  kCallsLateUpdate = 1 << 2,
  kCallsGui = 1 << 3,
};

// A piece of behaviour or data on a scene object. The engine calls the hooks below in the order
// docs/ARCHITECTURE.md gives ("Life cycle").
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& game_object() const { return *game_object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object that is active in the scene, and its "enabled" call has run.
  bool is_active_and_enabled() const { return live_enabled_; }
  bool has_started() const { return started_; }

  // Life cycle and engine calls; a class overrides the ones it needs.
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  virtual void on_update() {}
  virtual void on_fixed_update() {}
  virtual void on_late_update() {}
  virtual void on_gui() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(physics::Collider&) {}
  virtual void on_trigger_stay(physics::Collider&) {}
  virtual void on_trigger_exit(physics::Collider&) {}
  virtual void on_collision_enter(const physics::Collision&) {}
  virtual void on_collision_stay(const physics::Collision&) {}
  virtual void on_collision_exit(const physics::Collision&) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_quit() {}

  // Delayed calls of this component's own registered methods, by exact name, in scaled seconds.
  void invoke(std::string_view method, float delay_seconds);
  void invoke_repeating(std::string_view method, float delay_seconds, float rate_seconds);
  void cancel_invoke();
  void cancel_invoke(std::string_view method);
  bool is_invoking() const;
  bool is_invoking(std::string_view method) const;

  // Step routines owned by this component.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();

  // Registered method by exact name; false (with a warning) when the class has none.
  bool call_method(std::string_view method);
  bool call_method(std::string_view method, int argument);

  template <class T>
  T* get_component() const;

  std::uint8_t callback_mask() const { return callback_mask_; }
  std::uint64_t enable_order() const { return enable_order_; }
  bool pending_destroy() const { return pending_destroy_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class DelayedCalls;
  friend class Lifecycle;
  friend class Routines;

  GameObject* game_object_ = nullptr;
  std::uint64_t enable_order_ = 0;
  std::vector<PendingName> pending_names_;  // delayed-call bookkeeping
  int routine_count_ = 0;
  std::uint8_t callback_mask_ = 0;
  bool enabled_ = true;
  bool live_enabled_ = false;
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool pending_destroy_ = false;
  bool destroy_called_ = false;
};

template <class T>
constexpr std::uint8_t callback_mask_of() {
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::on_update), void (Component::*)()>) mask |= kCallsUpdate;
  if constexpr (!std::is_same_v<decltype(&T::on_fixed_update), void (Component::*)()>)
    mask |= kCallsFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::on_late_update), void (Component::*)()>)
    mask |= kCallsLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::on_gui), void (Component::*)()>) mask |= kCallsGui;
  return mask;
}

}  // namespace sitework::core

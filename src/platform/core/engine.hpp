#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/delayed_calls.hpp"
#include "platform/core/dispatch_list.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "platform/core/random.hpp"
#include "platform/core/routines.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/tag_index.hpp"
#include "platform/core/time.hpp"

namespace sitework::core {

// The points of a frame step where the other platform areas do their part.
enum class Phase {
  FrameStart,       // after the main-thread queue, before "before first frame"
  PhysicsSimulate,  // each physics step, after the per-physics-step calls: simulation, contacts
  Input,            // input sampled, before the per-frame calls
  Tweens,           // after the step routines
  Animation,        // after the tweens, before the late per-frame calls
  Overlay,          // the overlay pass, after the components' own overlay calls
  EndOfFrame,       // after deferred destruction, before a requested scene change
  SceneChange,      // the requested scene change itself
};

// A per-engine piece of state of another platform area (physics world, scene manager, store...).
class Service {
 public:
  virtual ~Service() = default;
};

struct EngineSettings {
  std::int64_t physics_step_us = 20'000;
  std::uint64_t seed = 1;
};

// The engine: owns the scenes and the frame loop. One is current at a time; game code reaches it
// through the static facades (Time, Random, scene loading, the store).
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* current_if_any() { return current_; }

  // One frame step of the given real length (see docs/ARCHITECTURE.md for the order).
  void step(std::int64_t frame_us);
  void run_frames(int frames, std::int64_t frame_us);
  // Steps whole frames until at least this much real time has passed.
  void run_for(double seconds, std::int64_t frame_us);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  DelayedCalls& delayed_calls() { return delayed_calls_; }
  Routines& routines() { return routines_; }
  RandomSource& random() { return random_; }
  MainThreadQueue& main_thread() { return main_thread_; }
  TagIndex& tags() { return tags_; }

  // Scenes. The active scene is where new objects go; the persistent one holds what survives loads.
  Scene& active_scene() { return *active_; }
  Scene& persistent_scene() { return *persistent_; }
  std::vector<Scene*> loaded_scenes();
  // Replaces the active scene by a new empty one: every object of the old one is disabled and
  // destroyed first, with its calls and routines.
  Scene& replace_active_scene(std::string name, int build_index);
  void keep_across_loads(GameObject& object);

  // Puts an object built outside any scene (by a loader or a copy) at the root of a scene, or under
  // a parent, and runs its life cycle when that makes it active.
  GameObject& adopt(std::unique_ptr<GameObject> object, Scene& scene);
  GameObject& adopt(std::unique_ptr<GameObject> object, GameObject& parent);
  // All roots first, then their life cycle in order: a scene load, where a created call may look
  // for an object further down the file.
  void adopt_all(std::vector<std::unique_ptr<GameObject>> roots, Scene& scene);

  // Destruction happens at the end of the frame step; handles read empty from then on.
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Destroys the object once this many seconds of scaled time have passed (at the end of that step).
  void destroy_after(GameObject& object, float seconds);
  void destroy_immediate(GameObject& object);
  void destroy_immediate(Component& component);

  int add_hook(Phase phase, std::function<void()> hook);
  void remove_hook(int id);

  // Per-engine state of other areas, made on first use and destroyed after the scenes.
  template <class S>
  S& service() {
    auto it = services_.find(std::type_index(typeid(S)));
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    services_.emplace(std::type_index(typeid(S)), std::move(owned));
    service_order_.push_back(std::type_index(typeid(S)));
    return ref;
  }
  template <class S>
  S* find_service() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Delivered to every active component.
  void send_application_focus(bool focused);
  void send_application_pause(bool paused);

  bool in_frame() const { return in_frame_; }

 private:
  friend class Lifecycle;

  void run_hooks(Phase phase);
  void physics_steps();
  void flush_destroyed();
  void destroy_now(GameObject& object);
  void destroy_now(Component& component);
  void teardown_scene(Scene& scene);

  EngineSettings settings_;
  Clock clock_;
  DelayedCalls delayed_calls_;
  Routines routines_;
  RandomSource random_;
  MainThreadQueue main_thread_;
  TagIndex tags_{*this};

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;

  DispatchList update_list_;
  DispatchList fixed_list_;
  DispatchList late_list_;
  DispatchList gui_list_;
  std::vector<Ref<Component>> start_queue_;
  std::uint64_t enable_counter_ = 0;

  std::vector<Ref<GameObject>> doomed_objects_;
  std::vector<std::pair<std::int64_t, Ref<GameObject>>> timed_destroys_;
  std::vector<Ref<Component>> doomed_components_;

  struct Hook {
    int id;
    Phase phase;
    std::function<void()> run;
  };
  // A hook may add hooks (a service made on first use adds its own) and the deque keeps the running
  // one where it is; one removed while hooks run is only marked (id 0) and goes afterwards.
  std::deque<Hook> hooks_;
  int next_hook_ = 1;
  int running_hooks_ = 0;
  bool hooks_removed_ = false;

  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<std::type_index> service_order_;

  bool in_frame_ = false;
  Engine* previous_ = nullptr;
  static inline Engine* current_ = nullptr;
};

}  // namespace sitework::core

namespace sitework::core {

// Destruction as game code writes it: at the end of the frame step.
inline void destroy(GameObject& object) { Engine::current().destroy(object); }
inline void destroy(Component& component) { Engine::current().destroy(component); }
inline void destroy(GameObject& object, float seconds) { Engine::current().destroy_after(object, seconds); }

}  // namespace sitework::core

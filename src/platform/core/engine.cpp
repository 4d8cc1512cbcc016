/*
 * Runs the frame loop and owns two scenes: the active one, which can be replaced, and the
 * persistent one, which stays. Each step advances the clock, then runs start calls, physics steps,
 * updates, delayed calls, routines and late calls in a fixed order. A destroy() only queues its
 * target for the flush near the end of the frame, while destroy_immediate acts at once. Adopting
 * hands a tree to a scene or a parent, and destroy_now takes it out again after its disable and
 * destroy calls.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/lifecycle.hpp"
#include "platform/core/log.hpp"

namespace sitework::core {

Engine::Engine(EngineSettings settings)
    : settings_(settings), delayed_calls_(clock_), routines_(clock_), random_(settings.seed) {
  clock_.set_physics_step_us(settings.physics_step_us);
  active_ = std::make_unique<Scene>("Untitled", -1);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  // Engines can nest: the one that was current is remembered here and put back by the destructor.
  previous_ = current_;
  current_ = this;
}

Engine::~Engine() {
  Engine* outer = current_;
  // Code run by the teardown may ask for Engine::current(), so that has to be this engine until
  // everything is gone.
  current_ = this;
  teardown_scene(*active_);
  teardown_scene(*persistent_);
  flush_destroyed();
  delayed_calls_.clear();
  for (auto it = service_order_.rbegin(); it != service_order_.rend(); ++it) services_.erase(*it);
  current_ = outer == this ? previous_ : outer;
}

Engine& Engine::current() {
  assert(current_ && "no engine is running");
  return *current_;
}

std::vector<Scene*> Engine::loaded_scenes() { return {active_.get(), persistent_.get()}; }

// The loop ends because destroy_now takes the root out of roots_. Reading the front anew each time
// also covers roots that a destroy call adds or removes.
void Engine::teardown_scene(Scene& scene) {
  // Front to back, each root with its whole tree, with disable and destroy calls.
  while (!scene.roots_.empty()) destroy_now(*scene.roots_.front());
}

Scene& Engine::replace_active_scene(std::string name, int build_index) {
  // The old scene is still the active one while its destroy calls run. Objects in the persistent
  // scene are left alone.
  teardown_scene(*active_);
  active_ = std::make_unique<Scene>(std::move(name), build_index);
  return *active_;
}

void Engine::keep_across_loads(GameObject& object) {
  // The whole tree moves, even when object is deep inside it, because a scene's list owns roots
  // only.
  GameObject& root = object.root();
  if (root.scene_ == persistent_.get() || !root.scene_) return;
  auto& roots = root.scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots.end()) return;
  auto owned = std::move(*it);
  roots.erase(it);
  Lifecycle::assign_scene(*owned, persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
  tags_.order_changed();
}

GameObject& Engine::adopt(std::unique_ptr<GameObject> object, Scene& scene) {
  GameObject& ref = *object;
  ref.parent_ = nullptr;
  Lifecycle::assign_scene(ref, &scene);
  scene.roots_.push_back(std::move(object));
  Transform::layout_changed();
  Lifecycle::refresh(ref);
  return ref;
}

void Engine::adopt_all(std::vector<std::unique_ptr<GameObject>> roots, Scene& scene) {
  Transform::layout_changed();
  // Refs rather than pointers, because code run while one root wakes may destroy another; a dead
  // Ref gives null and is skipped.
  std::vector<Ref<GameObject>> added;
  added.reserve(roots.size());
  for (auto& root : roots) {
    root->parent_ = nullptr;
    Lifecycle::assign_scene(*root, &scene);
    added.emplace_back(*root);
    scene.roots_.push_back(std::move(root));
  }
  // Marking is a separate pass from waking, and both follow the loop above, so the first root to
  // wake already finds the later ones in the scene.
  for (auto& ref : added)
    if (GameObject* root = ref.get(); root && root->active_self_) Lifecycle::mark_active(*root);
  for (auto& ref : added)
    if (GameObject* root = ref.get(); root && root->active_in_hierarchy_) Lifecycle::wake(*root);
}

GameObject& Engine::adopt(std::unique_ptr<GameObject> object, GameObject& parent) {
  GameObject& ref = *object;
  ref.parent_ = &parent;
  ref.transform_->pose_changed();
  Lifecycle::assign_scene(ref, parent.scene_);
  parent.children_.push_back(std::move(object));
  Transform::layout_changed();
  Lifecycle::refresh(ref);
  return ref;
}

void Engine::destroy(GameObject& object) {
  if (object.pending_destroy_) return;
  object.pending_destroy_ = true;
  doomed_objects_.emplace_back(object);
}

void Engine::destroy(Component& component) {
  if (component.pending_destroy_) return;
  if (dynamic_cast<Transform*>(&component)) {
    log_error(fmt::format("Destroying the transform of \"{}\" is not allowed; destroy the object instead.",
                          component.game_object().name()));
    return;
  }
  component.pending_destroy_ = true;
  doomed_components_.emplace_back(component);
}

void Engine::destroy_after(GameObject& object, float seconds) {
  if (seconds <= 0.0f) {
    destroy(object);
    return;
  }
  // Due in scaled time: at a time scale of 0.5, a delay of 2 seconds takes 4 seconds of frame
  // time. The object then goes in the next flush.
  timed_destroys_.emplace_back(clock_.scaled_us_ + seconds_to_us(seconds), Ref<GameObject>(object));
}

void Engine::destroy_immediate(GameObject& object) { destroy_now(object); }

void Engine::destroy_immediate(Component& component) {
  if (dynamic_cast<Transform*>(&component)) return;
  destroy_now(component);
}

void Engine::destroy_now(GameObject& object) {
  // Deactivating comes first, so components get their disable calls before their destroy calls.
  if (object.active_in_hierarchy_) Lifecycle::deactivate(object);
  // Destroy calls, depth first, for everything that was created.
  struct Walk {
    static void run(GameObject& o) {
      for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component& c = *o.components()[i];
        if (c.created_ && !c.destroy_called_) {
          // Set before the call, so a destroy started from inside on_destroy does not call it a
          // second time.
          c.destroy_called_ = true;
          c.on_destroy();
        }
      }
      for (std::size_t i = 0; i < o.children().size(); ++i) run(*o.children()[i]);
    }
  };
  Walk::run(object);

  std::vector<std::unique_ptr<GameObject>>* from = nullptr;
  if (object.parent_) {
    from = &object.parent_->children_;
  } else if (object.scene_) {
    from = &object.scene_->roots_;
  }
  if (!from) return;  // detached objects are owned elsewhere
  auto it = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == &object; });
  if (it == from->end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->erase(it);
  owned.reset();
  Transform::layout_changed();
}

void Engine::destroy_now(Component& component) {
  GameObject& object = component.game_object();
  if (component.live_enabled_) Lifecycle::disable(component);
  if (component.created_ && !component.destroy_called_) {
    component.destroy_called_ = true;
    component.on_destroy();
  }
  // Routines are stopped while the component still exists. Delayed calls need no such step:
  // run_due drops an entry whose target is gone.
  routines_.stop_all(component);
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  owned.reset();
  Transform::layout_changed();
}

void Engine::flush_destroyed() {
  if (!timed_destroys_.empty()) {
    std::erase_if(timed_destroys_, [this](auto& entry) {
      GameObject* object = entry.second.get();
      if (!object) return true;
      if (entry.first > clock_.scaled_us_) return false;
      // This only queues the object; the loop below destroys it within the same flush.
      destroy(*object);
      return true;
    });
  }
  // A destroy call may destroy more; keep going until nothing is left.
  for (int round = 0; round < 64 && (!doomed_objects_.empty() || !doomed_components_.empty()); ++round) {
    // The lists are moved into locals because destroy calls may append to the members. New entries
    // are taken in the next round, and what is left after 64 rounds stays queued.
    auto components = std::move(doomed_components_);
    doomed_components_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) destroy_now(*c);
    auto objects = std::move(doomed_objects_);
    doomed_objects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) destroy_now(*o);
  }
}

int Engine::add_hook(Phase phase, std::function<void()> hook) {
  const int id = next_hook_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::remove_hook(int id) {
  if (running_hooks_ == 0) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
    return;
  }
  for (Hook& h : hooks_) {
    if (h.id == id) {
      // Erasing now would shift hooks under the loop in run_hooks. An id of 0 marks the hook as
      // removed, and the outermost run erases it when it ends.
      h.id = 0;
      hooks_removed_ = true;
    }
  }
}

void Engine::run_hooks(Phase phase) {
  ++running_hooks_;
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    Hook& hook = hooks_[i];
    if (hook.phase == phase && hook.id != 0) hook.run();
  }
  if (--running_hooks_ == 0 && hooks_removed_) {
    hooks_removed_ = false;
    std::erase_if(hooks_, [](const Hook& h) { return h.id == 0; });
  }
}

void Engine::physics_steps() {
  const std::int64_t step = clock_.physics_step_us_;
  // With a step of 20,000 and 50,000 owed, two steps run and 10,000 carries over to the next
  // frame. The step must be above zero for the debt to shrink.
  while (clock_.physics_owed_us_ >= step) {
    clock_.physics_owed_us_ -= step;
    clock_.fixed_us_ += step;
    ++clock_.physics_steps_;
    clock_.in_physics_step_ = true;
    fixed_list_.for_each([](Component& c) { c.on_fixed_update(); });
    run_hooks(Phase::PhysicsSimulate);
    clock_.in_physics_step_ = false;
    routines_.resume_physics();
  }
}

void Engine::step(std::int64_t frame_us) {
  Engine* outer = current_;
  current_ = this;
  in_frame_ = true;

  ++clock_.frame_count_;
  clock_.unscaled_delta_us_ = frame_us;
  clock_.unscaled_us_ += frame_us;
  // The fraction lost to whole microseconds is carried over: a frame of 16,667 at a time scale of
  // 0.5 gives 8,333.5, so this frame advances by 8,333 and the next, with the 0.5 added, by 8,334.
  const double scaled = static_cast<double>(frame_us) * clock_.time_scale_ + clock_.scaled_remainder_;
  const auto whole = static_cast<std::int64_t>(std::floor(scaled));
  clock_.scaled_remainder_ = scaled - static_cast<double>(whole);
  clock_.delta_us_ = whole;
  clock_.scaled_us_ += whole;
  clock_.physics_owed_us_ += whole;

  // 1. Completions from other threads.
  main_thread_.drain();
  run_hooks(Phase::FrameStart);

  // 2. "Before first frame", in the order of enabling.
  auto starting = std::move(start_queue_);
  // The queue is emptied before any start call runs, so a component queued by an on_start waits
  // for the next frame.
  start_queue_.clear();
  for (auto& ref : starting) {
    Component* c = ref.get();
    if (!c) continue;
    c->start_queued_ = false;
    if (c->started_ || !c->live_enabled_ || Lifecycle::doomed(*c)) continue;
    c->started_ = true;
    c->on_start();
    // on_start may have disabled the component, so this is asked again. Joining here comes ahead
    // of this frame's physics and update passes.
    if (c->live_enabled_) Lifecycle::join_frame_lists(*c);
  }

  // 3. Physics steps owed by scaled time.
  physics_steps();

  // 4. Input, then the per-frame calls.
  run_hooks(Phase::Input);
  update_list_.for_each([](Component& c) { c.on_update(); });

  // 5. Delayed calls; none come due while time stands still.
  if (clock_.time_scale_ > 0.0f) delayed_calls_.run_due(clock_.scaled_us_);

  // 6. Routines, tweens, animation, late calls, overlay.
  routines_.resume_due();
  run_hooks(Phase::Tweens);
  run_hooks(Phase::Animation);
  late_list_.for_each([](Component& c) { c.on_late_update(); });
  gui_list_.for_each([](Component& c) { c.on_gui(); });
  run_hooks(Phase::Overlay);

  // 7. End of frame.
  flush_destroyed();
  // These hooks run after the flush, so what they queue for destruction lives until the next one.
  run_hooks(Phase::EndOfFrame);
  run_hooks(Phase::SceneChange);

  in_frame_ = false;
  current_ = outer;
}

void Engine::run_frames(int frames, std::int64_t frame_us) {
  for (int i = 0; i < frames; ++i) step(frame_us);
}

void Engine::run_for(double seconds, std::int64_t frame_us) {
  // Measured in unscaled time and whole frames, so it can overshoot: 0.05 seconds with frames of
  // 20,000 runs three frames, 60,000 in all.
  const std::int64_t until = clock_.unscaled_us_ + seconds_to_us(seconds);
  while (clock_.unscaled_us_ < until) step(frame_us);
}

namespace {
template <class F>
void each_live_component(GameObject& o, F&& f) {
  if (!o.active_in_hierarchy()) return;
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.is_active_and_enabled()) f(c);
  }
  for (std::size_t i = 0; i < o.children().size(); ++i) each_live_component(*o.children()[i], f);
}
}  // namespace

// Goes through the active scene first, then the persistent one. Roots are read by index with a
// fresh size each time, since a handler may change the list.
void Engine::send_application_focus(bool focused) {
  for (Scene* scene : loaded_scenes())
    for (std::size_t i = 0; i < scene->roots().size(); ++i)
      each_live_component(*scene->roots()[i], [&](Component& c) { c.on_application_focus(focused); });
}

void Engine::send_application_pause(bool paused) {
  for (Scene* scene : loaded_scenes())
    for (std::size_t i = 0; i < scene->roots().size(); ++i)
      each_live_component(*scene->roots()[i], [&](Component& c) { c.on_application_pause(paused); });
}

}  // namespace sitework::core

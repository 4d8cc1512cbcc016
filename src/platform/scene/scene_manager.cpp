/*
 * Changes the active scene, at once or at a safe point of the frame, and reports the outcome.
 * Requests made inside a frame and asynchronous loads wait for the scene-change hook, where at
 * most one of them is carried out. The frame-start hook only moves the progress of asynchronous
 * loads along. Every path ends in perform, which builds the new content before it touches the old
 * scene. The free functions at the end forward to the current engine's manager.
 */
#include "platform/scene/scene_manager.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/scene/loader.hpp"

namespace sitework::scene {

SceneManager::SceneManager(core::Engine& engine) : engine_(engine) {
  frame_hook_ = engine_.add_hook(core::Phase::FrameStart, [this] { advance_async(); });
  change_hook_ = engine_.add_hook(core::Phase::SceneChange, [this] { end_of_frame(); });
}

// Both hooks capture `this`, so they must not outlive the manager.
SceneManager::~SceneManager() {
  engine_.remove_hook(frame_hook_);
  engine_.remove_hook(change_hook_);
}

int SceneManager::resolve(std::string_view name) const {
  const int index = build_list_.index_of(name);
  if (index < 0)
    core::log_error(
        fmt::format("Scene '{}' couldn't be loaded because it has not been added to the build settings or "
                    "the AssetBundle has not "
                    "been loaded.",
                    name));
  return index;
}

bool SceneManager::load(std::string_view name) {
  const int index = resolve(name);
  return index >= 0 && load(index);
}

// Outside a frame, true means the scene is loaded. Inside one it only means the request was taken;
// a later failure shows through load_failed. A second request in the same frame replaces the
// first.
bool SceneManager::load(int build_index) {
  if (!build_list_.at(build_index)) {
    core::log_error(fmt::format("Cannot load scene: build index {} is out of range (0..{})", build_index,
                                static_cast<int>(build_list_.size()) - 1));
    return false;
  }
  if (engine_.in_frame()) {
    requested_ = build_index;
    return true;
  }
  return perform(build_index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::load_async(std::string_view name) {
  const int index = resolve(name);
  return index < 0 ? nullptr : load_async(index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::load_async(int build_index) {
  if (!build_list_.at(build_index)) {
    core::log_error(fmt::format("Cannot load scene: build index {} is out of range", build_index));
    return nullptr;
  }
  // Shared with the caller, who can follow progress and hold back activation. No content is read
  // until perform runs.
  auto op = std::make_shared<SceneLoadOperation>(build_index);
  async_.push_back(op);
  return op;
}

const std::string& SceneManager::active_name() const { return engine_.active_scene().name(); }

int SceneManager::active_index() const { return engine_.active_scene().build_index(); }

// Progress follows elapsed time and stops at 0.9; the rest waits for activation. With a load time
// of 2,000,000 us and 500,000 us elapsed, the fraction is 0.25 and progress 0.225. A time of zero
// or less counts as finished and avoids the division.
void SceneManager::advance_async() {
  const std::int64_t dt = engine_.clock().unscaled_delta_us();
  for (auto& op : async_) {
    if (op->failed_) continue;
    op->elapsed_us_ += dt;
    const double fraction =
        async_load_us_ <= 0
            ? 1.0
            : std::min(1.0, static_cast<double>(op->elapsed_us_) / static_cast<double>(async_load_us_));
    op->set_progress(static_cast<float>(0.9 * fraction));
  }
}

void SceneManager::end_of_frame() {
  if (requested_) {
    const int index = *requested_;
    // Cleared before perform, so that a request made by a handler during the load is kept for
    // later.
    requested_.reset();
    perform(index);
    return;
  }
  // One asynchronous activation per frame step, oldest first.
  for (auto it = async_.begin(); it != async_.end(); ++it) {
    auto op = *it;
    // A load whose activation is held back is passed over and does not block those behind it.
    if (op->failed_ || op->progress() < 0.9f || !op->allow_scene_activation()) continue;
    // Removed first, because handlers run by perform may start another load and so invalidate the
    // iterator; `op` keeps the operation alive.
    async_.erase(it);
    if (perform(op->build_index())) {
      op->complete();
    } else {
      op->failed_ = true;
    }
    return;
  }
}

// The index must be valid, since the entry is dereferenced unchecked; load and load_async test it
// beforehand.
bool SceneManager::perform(int build_index) {
  const BuildEntry& entry = *build_list_.at(build_index);
  BuiltTree built = Loader(engine_).build_scene(entry.file);
  // The old scene is still untouched here, so a failed load leaves it running.
  if (!built.ok()) {
    last_errors_ = built.errors;
    core::log_error(fmt::format("Scene '{}' could not be loaded: {} error(s) in its content", entry.name,
                                built.errors.size()));
    for (const ContentError& e : built.errors) core::log_error(e.text());
    load_failed.raise(last_errors_);
    return false;
  }
  // The new scene has to be active before the roots are adopted into it, and handlers hear of it
  // only once both are done.
  engine_.replace_active_scene(entry.name, build_index);
  engine_.adopt_all(std::move(built.roots), engine_.active_scene());
  scene_loaded.raise(entry.name, build_index);
  return true;
}

namespace {
SceneManager& manager() { return core::Engine::current().service<SceneManager>(); }
}  // namespace

bool load_scene(std::string_view name) { return manager().load(name); }
bool load_scene(int build_index) { return manager().load(build_index); }
std::shared_ptr<SceneLoadOperation> load_scene_async(std::string_view name) {
  return manager().load_async(name);
}
const std::string& active_scene_name() { return manager().active_name(); }
int active_scene_index() { return manager().active_index(); }
void dont_destroy_on_load(core::GameObject& object) { core::Engine::current().keep_across_loads(object); }

}  // namespace sitework::scene

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async_operation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/event.hpp"
#include "platform/scene/build_list.hpp"
#include "platform/scene/content_error.hpp"

namespace sitework::scene {

// An asynchronous scene load: progress rises to 0.9 while the scene loads, holds there until
// activation is allowed, and the scene replaces the active one at the end of that frame step.
class SceneLoadOperation : public core::AsyncOperation {
 public:
  explicit SceneLoadOperation(int build_index) : build_index_(build_index) {
    set_allow_scene_activation(true);
  }
  int build_index() const { return build_index_; }

 private:
  friend class SceneManager;
  int build_index_;
  std::int64_t elapsed_us_ = 0;
  bool failed_ = false;
};

// Loads the scenes of the build list by name or index. A load asked for inside a frame step
// happens at the end of it; outside one (start-up, tests) at once.
class SceneManager : public core::Service {
 public:
  explicit SceneManager(core::Engine& engine);
  ~SceneManager() override;

  void set_build_list(BuildList list) { build_list_ = std::move(list); }
  const BuildList& build_list() const { return build_list_; }

  bool load(std::string_view name);
  bool load(int build_index);
  std::shared_ptr<SceneLoadOperation> load_async(std::string_view name);
  std::shared_ptr<SceneLoadOperation> load_async(int build_index);

  const std::string& active_name() const;
  int active_index() const;

  // How long an asynchronous load takes to reach 0.9, in real seconds (a host setting).
  void set_async_load_seconds(double seconds) { async_load_us_ = core::seconds_to_us(seconds); }

  // Raised after a scene has replaced the active one and its objects were created and enabled.
  core::Event<const std::string&, int> scene_loaded;
  // Raised when a scene cannot be built; the active scene stays as it was.
  core::Event<const ContentErrors&> load_failed;
  const ContentErrors& last_errors() const { return last_errors_; }

 private:
  bool perform(int build_index);
  void advance_async();
  void end_of_frame();
  int resolve(std::string_view name) const;

  core::Engine& engine_;
  BuildList build_list_;
  std::optional<int> requested_;
  std::vector<std::shared_ptr<SceneLoadOperation>> async_;
  ContentErrors last_errors_;
  std::int64_t async_load_us_ = 500'000;
  int frame_hook_ = 0;
  int change_hook_ = 0;
};

// What game code calls.
bool load_scene(std::string_view name);
bool load_scene(int build_index);
std::shared_ptr<SceneLoadOperation> load_scene_async(std::string_view name);
const std::string& active_scene_name();
int active_scene_index();
void dont_destroy_on_load(core::GameObject& object);

}  // namespace sitework::scene

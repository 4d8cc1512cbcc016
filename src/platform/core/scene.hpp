#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"

namespace sitework::core {

// A loaded scene: its root objects in order. The engine keeps the active scene and one scene of
// objects that survive loads.
class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  ~Scene();

  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::size_t root_count() const { return roots_.size(); }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class Lifecycle;

  std::string name_;
  int build_index_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace sitework::core

#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::scene {

// Copies an object tree as the engine does: every object with its name, tag, active flag and local
// pose, every registered component field by field, and references that point inside the copied
// tree pointed at the copies. The copy is detached: no life-cycle call has run on it yet.
class TreeCopy : public core::CopyContext {
 public:
  std::unique_ptr<core::GameObject> copy(const core::GameObject& original);
  core::Object* remap(core::Object* original) const override;

 private:
  std::unique_ptr<core::GameObject> copy_objects(const core::GameObject& original);
  std::unordered_map<const core::Object*, core::Object*> map_;
  std::vector<std::pair<const core::Object*, core::Object*>> components_;
};

// Copies an object into the active scene (or under a parent) and runs its life cycle there.
core::GameObject& instantiate(const core::GameObject& original, core::Transform* parent = nullptr);
core::GameObject& instantiate(const core::GameObject& original, const core::Vec3& position,
                              const core::Quat& rotation, core::Transform* parent = nullptr);
template <class T>
T& instantiate(const T& original_component, const core::Vec3& position, const core::Quat& rotation,
               core::Transform* parent = nullptr) {
  const core::GameObject& source = original_component.game_object();
  core::GameObject& copy = instantiate(source, position, rotation, parent);
  // The component at the same place in the copy.
  const auto& from = source.components();
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == &original_component) return static_cast<T&>(*copy.components()[i]);
  return *copy.get_component<T>();
}

}  // namespace sitework::scene

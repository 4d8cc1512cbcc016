/*
 * Copies a tree of game objects and places the copy in the running scene. TreeCopy works in two
 * passes: copy_objects builds the objects and components and notes which original each came from,
 * then copy fills in the registered fields, using those notes to turn references within the tree
 * towards the copy. The instantiate functions then hand the finished copy to the engine, under a
 * parent or in the active scene.
 */
#include "platform/scene/copy.hpp"

#include <fmt/format.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace sitework::scene {

using core::ClassInfo;
using core::Component;
using core::GameObject;
using core::Object;

// An object outside the copied tree is not in the map and comes back unchanged, so a reference to
// it still points at the shared original.
core::Object* TreeCopy::remap(Object* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? original : it->second;
}

namespace {
void copy_fields(const ClassInfo& info, Object& dst, const Object& src, const core::CopyContext& ctx) {
  for (const core::FieldInfo& f : info.fields()) f.type->copy(f.in(dst), f.in(src), ctx);
}
}  // namespace

std::unique_ptr<GameObject> TreeCopy::copy_objects(const GameObject& original) {
  auto out = std::make_unique<GameObject>(original.name());
  out->set_tag(original.tag());
  out->set_active(original.active_self());
  const core::Transform& from = original.transform();
  // The new object already has a plain Transform, so it is replaced only when the original's is of
  // another registered class. Such a transform is also listed for the field pass; a plain one gets
  // just the pose set below.
  if (const ClassInfo* info = from.class_info(); info && info->name() != "Transform" && info->can_create()) {
    std::unique_ptr<Object> made = info->create();
    out->replace_transform(std::unique_ptr<core::Transform>(static_cast<core::Transform*>(made.release())));
    components_.emplace_back(&from, &out->transform());
  }
  out->transform().set_local_position(from.local_position());
  out->transform().set_local_rotation(from.local_rotation());
  out->transform().set_local_scale(from.local_scale());
  // Noted after any replacement, so that the map holds the transform the copy ends up with.
  map_[&original] = out.get();
  map_[&from] = &out->transform();

  for (const auto& c : original.components()) {
    const ClassInfo* info = c->class_info();
    // A component left out here gets no map entry, so remap gives the original for it.
    if (!info || !info->can_create()) {
      core::log_warning(fmt::format("Copying \"{}\": a component without a registered class was left out",
                                    original.name()));
      continue;
    }
    std::unique_ptr<Object> made = info->create();
    auto* component = static_cast<Component*>(made.release());
    component->set_enabled(c->enabled());
    out->add_component(std::unique_ptr<Component>(component));
    map_[c.get()] = component;
    components_.emplace_back(c.get(), component);
  }
  for (const auto& child : original.children()) {
    core::Engine::current().adopt(copy_objects(*child), *out);
  }
  return out;
}

std::unique_ptr<GameObject> TreeCopy::copy(const GameObject& original) {
  // Entries of an earlier copy would lead references into that older tree.
  map_.clear();
  components_.clear();
  std::unique_ptr<GameObject> out = copy_objects(original);
  // Fields wait until the whole tree exists: a component on the first child may refer to the
  // second, which has no copy yet while the first is being built. Only components with a class are
  // listed, so class_info() is not null here.
  for (const auto& [src, dst] : components_) copy_fields(*src->class_info(), *dst, *src, *this);
  return out;
}

GameObject& instantiate(const GameObject& original, core::Transform* parent) {
  TreeCopy copier;
  std::unique_ptr<GameObject> copy = copier.copy(original);
  core::Engine& engine = core::Engine::current();
  if (parent) {
    // Local pose kept relative to the new parent, as the engine's copy-under-parent does.
    return engine.adopt(std::move(copy), parent->game_object());
  }
  return engine.adopt(std::move(copy), engine.active_scene());
}

// Position and rotation are meant in world space, so under a parent they are converted to local
// ones first. The original's scale is kept as the local scale.
GameObject& instantiate(const GameObject& original, const core::Vec3& position, const core::Quat& rotation,
                        core::Transform* parent) {
  TreeCopy copier;
  std::unique_ptr<GameObject> copy = copier.copy(original);
  core::Engine& engine = core::Engine::current();
  GameObject* placed;
  // The pose is set before the life cycle runs, so created calls see where the copy stands.
  if (parent) {
    const core::Transform& p = *parent;
    copy->transform().set_local_position(p.inverse_transform_point(position));
    // The parent's rotation times the local one must give the rotation asked for: under a parent
    // turned 90 degrees about an axis, 120 degrees about that axis becomes a local 30.
    copy->transform().set_local_rotation(glm::inverse(p.rotation()) * rotation);
    placed = &engine.adopt(std::move(copy), parent->game_object());
  } else {
    copy->transform().set_local_position(position);
    copy->transform().set_local_rotation(rotation);
    placed = &engine.adopt(std::move(copy), engine.active_scene());
  }
  return *placed;
}

}  // namespace sitework::scene

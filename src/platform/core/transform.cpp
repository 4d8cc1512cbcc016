/*
 * Stores each object's pose relative to its parent and derives world poses on demand, caching the
 * world matrix and rotation. A pose change drops the caches down the subtree and tells a watcher
 * once, until the watcher acknowledges it. World setters convert through the parent and end in the
 * local setters. Re-parenting moves ownership between child or root lists and then brings the
 * scene, caches, tag order and lifecycle into line.
 */
#include "platform/core/transform.hpp"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/lifecycle.hpp"
#include "platform/core/scene.hpp"

namespace sitework::core {

void Transform::set_local_position(const Vec3& p) {
  local_position_ = p;
  written();
}

void Transform::set_local_rotation(const Quat& q) {
  // Kept at unit length so that products down the hierarchy stay pure rotations.
  local_rotation_ = glm::normalize(q);
  written();
}

void Transform::set_local_scale(const Vec3& s) {
  local_scale_ = s;
  written();
}

void Transform::pose_changed() {
  // Computing a cache fills the same cache in every ancestor, so a transform with neither cached
  // has no descendant with one, and the walk can stop here. This makes repeated moves between
  // reads cheap.
  if (!matrix_cached_ && !rotation_cached_) return;
  // An uncached matrix means nobody has read the pose since the last change, so there is nothing
  // new to report.
  if (matrix_cached_ && watcher_ && !told_) {
    told_ = true;
    watcher_->pose_may_have_changed(*this);
  }
  matrix_cached_ = false;
  rotation_cached_ = false;
  for (const auto& child : game_object().children_) child->transform_->pose_changed();
}

void Transform::watch_pose(PoseWatcher& watcher) {
  assert((!watcher_ || watcher_ == &watcher) && "a transform has one watcher");
  watcher_ = &watcher;
  ++watches_;
  // What the watcher sees from now on are changes from this pose.
  if (!told_) local_to_world();
}

void Transform::unwatch_pose() {
  // Watches are counted, so the watcher is dropped only when the last one is released; a surplus
  // call does nothing.
  if (watches_ == 0 || --watches_ > 0) return;
  watcher_ = nullptr;
  told_ = false;
}

// Arms the next report: clears the flag, then refills the matrix cache that `pose_changed` looks
// for.
void Transform::pose_noticed() const {
  told_ = false;
  local_to_world();
}

Mat4 Transform::local_to_world() const {
  if (matrix_cached_) return world_matrix_;
  Mat4 world = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
               glm::scale(Mat4(1.0f), local_scale_);
  // The parent's matrix goes on the left, so the local scale, rotation and translation apply
  // first. Under an unrotated parent at x = 10 with scale 2, a child at local x = 1 ends up at
  // world x = 12.
  if (const Transform* p = parent()) world = p->local_to_world() * world;
  world_matrix_ = world;
  matrix_cached_ = true;
  return world;
}

Mat4 Transform::world_to_local() const { return glm::inverse(local_to_world()); }

Vec3 Transform::position() const {
  if (const Transform* p = parent()) return p->transform_point(local_position_);
  return local_position_;
}

// Built from quaternions rather than taken from the world matrix, where scale is mixed in with the
// rotation.
Quat Transform::rotation() const {
  if (rotation_cached_) return world_rotation_;
  const Transform* p = parent();
  world_rotation_ = p ? p->rotation() * local_rotation_ : local_rotation_;
  rotation_cached_ = true;
  return world_rotation_;
}

// Multiplies scales axis by axis and ignores rotations between the levels, so it cannot express
// the skew that a rotated child gets under an unevenly scaled parent.
Vec3 Transform::lossy_scale() const {
  if (const Transform* p = parent()) return p->lossy_scale() * local_scale_;
  return local_scale_;
}

void Transform::set_position(const Vec3& p) {
  if (const Transform* parent_t = parent()) {
    set_local_position(parent_t->inverse_transform_point(p));
  } else {
    set_local_position(p);
  }
}

void Transform::set_rotation(const Quat& q) {
  if (const Transform* parent_t = parent()) {
    set_local_rotation(glm::inverse(parent_t->rotation()) * q);
  } else {
    set_local_rotation(q);
  }
}

void Transform::set_position_and_rotation(const Vec3& p, const Quat& q) {
  set_position(p);
  set_rotation(q);
}

Vec3 Transform::transform_point(const Vec3& p) const { return Vec3(local_to_world() * Vec4(p, 1.0f)); }

Vec3 Transform::inverse_transform_point(const Vec3& p) const {
  return Vec3(world_to_local() * Vec4(p, 1.0f));
}

Vec3 Transform::transform_direction(const Vec3& d) const { return rotation() * d; }

Vec3 Transform::inverse_transform_direction(const Vec3& d) const { return glm::inverse(rotation()) * d; }

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

void Transform::translate(const Vec3& delta, Space space) {
  set_position(position() + (space == Space::Self ? transform_direction(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::rotate(const Vec3& euler_degrees, Space space) {
  const Quat q = euler_to_quat(euler_degrees);
  if (space == Space::Self) {
    set_local_rotation(local_rotation_ * q);
  } else {
    set_rotation(q * rotation());
  }
}

void Transform::rotate(const Vec3& axis, float angle_degrees, Space space) {
  const Quat q = angle_axis(angle_degrees, axis);
  if (space == Space::Self) {
    set_local_rotation(local_rotation_ * q);
  } else {
    set_rotation(q * rotation());
  }
}

void Transform::rotate_around(const Vec3& point, const Vec3& axis, float angle_degrees) {
  const Quat q = angle_axis(angle_degrees, axis);
  // Turns the offset from the point and adds it back: half a turn about the y axis around (1, 0,
  // 0) takes (2, 0, 0) to the origin.
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void Transform::look_at(const Vec3& target, const Vec3& up_hint) {
  const Vec3 dir = target - position();
  // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
  // it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  set_rotation(look_rotation(dir, up_hint));
}

Transform* Transform::parent() const {
  GameObject* p = game_object().parent_;
  return p ? p->transform_.get() : nullptr;
}

// With `keep_world_pose` the local values are recomputed to hold the object in place; without it
// they stay, and the object moves with its new parent. Naming the present parent again changes
// nothing, not even the sibling order.
void Transform::set_parent(Transform* new_parent, bool keep_world_pose) {
  GameObject& self = game_object();
  GameObject* old_parent = self.parent_;
  GameObject* target = new_parent ? &new_parent->game_object() : nullptr;
  if (target == old_parent) return;
  // Walks up from the new parent, since moving an object below itself would make a cycle that the
  // parent walks never leave. With asserts disabled the call returns without a change.
  for (GameObject* a = target; a; a = a->parent_) {
    assert(a != &self && "an object cannot become its own descendant");
    if (a == &self) return;
  }
  // Read before the move, because afterwards these would be worked out through the new parent.
  const Vec3 world_position = position();
  const Quat world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();

  // Take the object out of where it is now.
  std::vector<std::unique_ptr<GameObject>>* from = nullptr;
  if (old_parent) {
    from = &old_parent->children_;
  } else if (self.scene_) {
    from = &self.scene_->roots_;
  }
  std::unique_ptr<GameObject> owned;
  if (from) {
    auto it = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == &self; });
    assert(it != from->end());
    // From here until the push into the new list, this local pointer alone owns the object and its
    // subtree.
    owned = std::move(*it);
    from->erase(it);
  } else {
    // A detached object (a template) keeps its owner; it can only be moved under another detached tree.
    assert(false && "re-parenting a detached object");
    return;
  }

  Scene* scene = self.scene_;
  if (target) {
    target->children_.push_back(std::move(owned));
    scene = target->scene_;
  } else {
    if (!scene) scene = &Engine::current().active_scene();
    scene->roots_.push_back(std::move(owned));
  }
  self.parent_ = target;
  ++hierarchy_epoch_;
  Engine::current().tags().order_changed();
  // The local values are unchanged, but cached world poses in the subtree still refer to the old
  // parent. This comes before the setters below, which already work through the new one.
  pose_changed();
  if (scene != self.scene_) Lifecycle::assign_scene(self, scene);

  if (keep_world_pose) {
    set_position(world_position);
    set_rotation(world_rotation);
    const Vec3 parent_scale = target ? target->transform().lossy_scale() : Vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent scale cannot be
    // divided out, so the world value is used as the local one.
    const auto safe = [](float w, float p) { return p != 0.0f ? w / p : w; };
    set_local_scale({safe(world_scale.x, parent_scale.x), safe(world_scale.y, parent_scale.y),
                     safe(world_scale.z, parent_scale.z)});
  }
  layout_changed();
  // Comes last, once the parent, scene and pose are all in place.
  Lifecycle::refresh(self);
}

std::size_t Transform::child_count() const { return game_object().children_.size(); }

Transform& Transform::child(std::size_t index) const {
  // `at` throws std::out_of_range for an index past the last child.
  return *game_object().children_.at(index)->transform_;
}

Transform* Transform::find(std::string_view path) const {
  GameObject* hit = game_object().find_child(path);
  return hit ? &hit->transform() : nullptr;
}

Transform& Transform::root() const { return game_object().root().transform(); }

int Transform::sibling_index() const {
  const GameObject& self = game_object();
  const auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &self) return static_cast<int>(i);
  return -1;
}

void Transform::set_sibling_index(int index) {
  GameObject& self = game_object();
  if (!self.parent_ && !self.scene_) return;
  auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
  const int from = sibling_index();
  if (from < 0) return;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts places after the object has been taken out: in [A, B, C, D], moving A to 2
  // gives [B, C, A, D]. Clamping to the shortened size still allows the very end.
  const int to = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + to, std::move(owned));
  if (Engine* engine = Engine::current_if_any()) engine->tags().order_changed();
}

// Relies on the clamp in `set_sibling_index` to turn the huge index into the last place.
void Transform::set_as_last_sibling() { set_sibling_index(1 << 30); }
void Transform::set_as_first_sibling() { set_sibling_index(0); }

// The walk starts at this transform, so it counts as a child of itself, and any ancestor matches,
// not just the direct parent.
bool Transform::is_child_of(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

}  // namespace sitework::core

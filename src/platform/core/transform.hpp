#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sitework::core {

enum class Space { Self, World };

class Transform;

// Told when the world pose of a transform it watches may have changed.
class PoseWatcher {
 public:
  virtual ~PoseWatcher() = default;
  virtual void pose_may_have_changed(Transform& transform) = 0;
};

// Position, rotation and scale of a scene object relative to its parent. The hierarchy itself is
// held by the objects; these calls forward to it. Left-handed, y up.
class Transform : public Component {
 public:
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  Vec3 local_euler_angles() const { return quat_to_euler(local_rotation_); }
  void set_local_position(const Vec3& p);
  void set_local_rotation(const Quat& q);
  void set_local_scale(const Vec3& s);
  void set_local_euler_angles(const Vec3& e) { set_local_rotation(euler_to_quat(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 euler_angles() const { return quat_to_euler(rotation()); }
  Vec3 lossy_scale() const;
  void set_position(const Vec3& p);
  void set_rotation(const Quat& q);
  void set_euler_angles(const Vec3& e) { set_rotation(euler_to_quat(e)); }
  void set_position_and_rotation(const Vec3& p, const Quat& q);

  Mat4 local_to_world() const;
  Mat4 world_to_local() const;
  Vec3 transform_point(const Vec3& p) const;
  Vec3 inverse_transform_point(const Vec3& p) const;
  Vec3 transform_direction(const Vec3& d) const;
  Vec3 inverse_transform_direction(const Vec3& d) const;

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  void set_forward(const Vec3& f) { set_rotation(look_rotation(f, Vec3(0, 1, 0))); }

  void translate(const Vec3& delta, Space space = Space::Self);
  void rotate(const Vec3& euler_degrees, Space space = Space::Self);
  void rotate(const Vec3& axis, float angle_degrees, Space space = Space::Self);
  void rotate_around(const Vec3& point, const Vec3& axis, float angle_degrees);
  void look_at(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));
  void look_at(const Transform& target, const Vec3& up = Vec3(0, 1, 0)) { look_at(target.position(), up); }

  // Hierarchy (forwarded to the scene objects).
  Transform* parent() const;
  void set_parent(Transform* parent, bool keep_world_pose = true);
  std::size_t child_count() const;
  Transform& child(std::size_t index) const;
  // A direct child by name, or a path of names separated by '/'; null when absent.
  Transform* find(std::string_view path) const;
  Transform& root() const;
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_last_sibling();
  void set_as_first_sibling();
  bool is_child_of(const Transform& other) const;

  // Physics watches the transforms of its bodies and colliders: a watched transform tells its
  // watcher, once, when its world pose may have changed (it or a parent was written, or it moved to
  // another parent), and again only after the watcher has noticed it. Watches are counted.
  void watch_pose(PoseWatcher& watcher);
  void unwatch_pose();
  // The watcher has taken the change in; the next change is told again.
  void pose_noticed() const;
  // Bumped by every change of parent anywhere, so that physics can tell that no collider has come
  // under another body.
  static std::uint64_t hierarchy_epoch() { return hierarchy_epoch_; }

  // Bumped by every pose change of a transform that lays itself out (the interface's) and by every
  // change of the hierarchy (activation, parent, objects and components coming or going), so that
  // layout can be skipped in the many frames where none of that happened.
  static std::uint64_t layout_epoch() { return layout_epoch_; }
  static void layout_changed() { ++layout_epoch_; }

 protected:
  // For transforms whose pose is part of a layout.
  void set_lays_out() { lays_out_ = true; }

 private:
  friend class GameObject;
  friend class Engine;

  // A local write or a new parent: the cached world poses of this transform and everything below it
  // are stale, and watched ones say so.
  void pose_changed();
  void written() {
    pose_changed();
    if (lays_out_) layout_changed();
  }

  Vec3 local_position_{0.0f};
  Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 local_scale_{1.0f};
  bool lays_out_ = false;
  // World pose cached per transform. A cached value here means the parents' are cached too, so a
  // change stops going down the tree where it finds nothing cached.
  mutable bool matrix_cached_ = false;
  mutable bool rotation_cached_ = false;
  mutable Mat4 world_matrix_{1.0f};
  mutable Quat world_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  // A watched transform without a cached matrix has always told its watcher (and is waiting for it
  // to notice), which is why a change may stop at one.
  PoseWatcher* watcher_ = nullptr;
  std::uint32_t watches_ = 0;
  mutable bool told_ = false;
  static inline std::uint64_t hierarchy_epoch_ = 0;
  static inline std::uint64_t layout_epoch_ = 0;
};

}  // namespace sitework::core

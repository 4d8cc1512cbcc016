#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sitework::core {

enum class Space { Self, World };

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

  // Bumped by every pose change anywhere, so that physics can tell cheaply when nothing moved.
  static std::uint64_t pose_epoch() { return pose_epoch_; }
  static void touch() { ++pose_epoch_; }
  // Whether this transform's world pose may have changed since the given pose epoch: it or one of
  // its parents was written (or moved to another parent) after it.
  bool moved_since(std::uint64_t epoch) const;

  // Bumped by every pose change of a transform that lays itself out (the interface's) and by every
  // change of the hierarchy (activation, parent, objects and components coming or going), so that
  // layout can be skipped in the many frames where none of that happened.
  static std::uint64_t layout_epoch() { return layout_epoch_; }
  static void layout_changed() { ++layout_epoch_; }

 protected:
  // For transforms whose pose is part of a layout.
  void set_lays_out() { lays_out_ = true; }

 public:
 private:
  // A local write: moves the pose epoch on and remembers it as this transform's last write.
  void mark_written() {
    touch();
    written_at_ = pose_epoch_;
  }

  Vec3 local_position_{0.0f};
  Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 local_scale_{1.0f};
  bool lays_out_ = false;
  // The world matrix as of a pose epoch: any pose write anywhere (a parent's too) moves the epoch
  // on, so a cached matrix is only reused while nothing at all has moved.
  std::uint64_t written_at_ = ~std::uint64_t{0};  // the pose epoch of its last local write
  mutable Mat4 world_cache_{1.0f};
  mutable std::uint64_t world_cache_epoch_ = ~std::uint64_t{0};
  static inline std::uint64_t pose_epoch_ = 0;
  static inline std::uint64_t layout_epoch_ = 0;
};

}  // namespace sitework::core

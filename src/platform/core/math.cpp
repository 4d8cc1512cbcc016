/*
 * Converts between Euler angles in degrees and quaternions, and builds rotations from a direction
 * or an axis. Directions and axes too short to normalise give the identity rotation.
 */
#include "platform/core/math.hpp"

#include <cmath>

namespace sitework::core {

Quat euler_to_quat(const Vec3& e) {
  const Quat qx = glm::angleAxis(e.x * kDegToRad, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(e.y * kDegToRad, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(e.z * kDegToRad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float wrap_degrees(float degrees) {
  // fmod keeps the sign of its input, so -450 becomes -90 and then 270.
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Keep tiny negative noise from printing as 360.
  if (d >= 359.9999f) d = 0.0f;
  return d;
}
}  // namespace

Vec3 quat_to_euler(const Quat& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float sx = glm::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  // Near a pitch of 90 degrees either way, the terms used here for yaw and roll shrink towards
  // zero and only their combination is defined: (90, 50, 20) reads back as (90, 30, 0).
  if (std::abs(sx) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll folds into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrap_degrees(x * kRadToDeg), wrap_degrees(y * kRadToDeg), wrap_degrees(z * kRadToDeg)};
}

Quat look_rotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
  const Vec3 z = glm::normalize(forward);
  // The order of both cross products keeps the basis right-handed: with up +y and forward +z, x
  // comes out as +x and y as +y.
  Vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {
    // Up and forward line up: pick any right angle.
    x = glm::cross(std::abs(z.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  const Vec3 y = glm::cross(z, x);
  glm::mat3 m;
  m[0] = x;
  m[1] = y;
  m[2] = z;
  return glm::normalize(glm::quat_cast(m));
}

Quat angle_axis(float angle_degrees, const Vec3& axis) {
  if (glm::dot(axis, axis) < 1e-12f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(angle_degrees * kDegToRad, glm::normalize(axis));
}

bool is_finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool is_finite(const Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace sitework::core

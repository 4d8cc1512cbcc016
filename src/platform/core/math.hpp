#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sitework::core {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// Euler angles in degrees, applied z, then x, then y (positive yaw turns +z toward +x).
Quat euler_to_quat(const Vec3& euler_degrees);
// The same convention read back, each angle in 0..360.
Vec3 quat_to_euler(const Quat& q);
// A rotation whose +z looks along forward with +y as close to up as it can be.
Quat look_rotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat angle_axis(float angle_degrees, const Vec3& axis);

bool is_finite(const Vec3& v);
bool is_finite(const Quat& q);

}  // namespace sitework::core

/*
 * Sets the local offset shared by centered shapes; a non-finite center is logged as refused and
 * the old one stays, with no shape change reported.
 */
#include "platform/physics/centered_collider.hpp"

#include <fmt/format.h>

#include "platform/physics/world_impl.hpp"

namespace sitework::physics {

void CenteredCollider::set_center(const core::Vec3& center) {
  if (!core::is_finite(center)) {
    detail::refuse(*this, class_name(),
                   fmt::format("refused non-finite center {}", detail::format_vec(center)));
    return;
  }
  center_ = center;
  shape_changed();
}

}  // namespace sitework::physics

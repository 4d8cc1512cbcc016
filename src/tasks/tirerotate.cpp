/*
 * Turns its object about its own x axis each frame, scaled by the frame time so that the rate is
 * independent of the frame rate.
 */
#include "tasks/tirerotate.hpp"

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"

namespace sitework::game {

void tirerotate::bind(core::ClassBuilder<tirerotate>& c) { c.field("Tirespeed", &tirerotate::Tirespeed); }

void tirerotate::on_update() {
  transform().rotate(core::Vec3(1.0f, 0.0f, 0.0f), Tirespeed * core::Time::deltaTime(), core::Space::Self);
}

}  // namespace sitework::game

#include "vehicles/fork_controller.hpp"

#include "missions/fork_lift_steps.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_service.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

namespace {

// Where the fork sits across the mast, whatever the targets' x says.
constexpr float kForkSlotX = -0.366f;
// The height of the load's marker above which the load counts as lifted.
constexpr float kLiftedHeight = 0.35f;

core::Vec3 move_towards(const core::Vec3& from, const core::Vec3& to, float max_step) {
  const core::Vec3 d = to - from;
  const float distance = glm::length(d);
  if (distance <= max_step || distance == 0.0f) return to;
  return from + d / distance * max_step;
}

}  // namespace

void ForkController::bind(core::ClassBuilder<ForkController>& c) {
  c.field("fork", &ForkController::fork)
      .field("speedTranslate", &ForkController::speedTranslate)
      .field("maxY", &ForkController::maxY)
      .field("minY", &ForkController::minY)
      .field("forklifters_", &ForkController::forklifters_);
}

void ForkController::on_start() {
  const PartLookups lookups(*this);
  lookups.need(fork, "fork");
  lookups.need(forklifters_, "forklifters_");
}

void ForkController::move_fork(const core::Vec3& toward) const {
  core::Transform* moved = PartLookups(*this).need(fork, "fork");
  if (!moved) return;
  // The step counts all three axes, the x that is then put back included.
  core::Vec3 p = move_towards(moved->local_position(), toward, speedTranslate * core::Time::fixedDeltaTime());
  p.x = kForkSlotX;
  moved->set_local_position(p);
}

bool ForkController::load_lifted() const {
  const core::GameObject* marker = PartLookups(*this).need(forklifters_, "forklifters_");
  return marker && marker->transform().local_position().y >= kLiftedHeight;
}

void ForkController::on_fixed_update() {
  if (input::TouchInput::key(input::Key::PageUp)) {
    move_fork(maxY);
    // Again in every step the key is held up there: the release only hands back what it holds.
    if (load_lifted()) release_pick_stage(*this);
  }
  if (input::TouchInput::key(input::Key::PageDown)) move_fork(minY);
}

}  // namespace sitework::game

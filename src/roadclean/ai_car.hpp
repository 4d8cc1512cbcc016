#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/rigidbody.hpp"

namespace sitework::roadclean {

// A traffic car stuck behind its obstacle at the road side. Freed, it drives after the player car
// along the player's recorded path, slowing behind whatever its two rays see; at the finish it
// turns off to one side. Hit by the player (or, after a loss, by another car) it stops for good.
class AICar : public core::Component {
 public:
  float speed = 0.0f;
  float turnSpeed = 1.0f;
  core::Ref<core::Transform> rayForward;
  core::Ref<core::Transform> rayLeft;
  int myTargetID = 0;
  bool isStuck = true;
  bool finished = false;
  bool almostFree = false;
  core::Vec3 target{0.0f};
  core::Vec3 direction{0.0f};
  core::Quat lookRotation{1.0f, 0.0f, 0.0f, 0.0f};
  core::Ref<physics::Rigidbody> rb;

  void on_create() override;
  void on_update() override;
  void on_fixed_update() override;
  void on_trigger_enter(physics::Collider& other) override;
  void on_collision_enter(const physics::Collision& collision) override;

  // The freeing: the coin and the happy icon at once, the drive 0.4 s later.
  core::Routine SetFree();
  void Crash();
  void BecomeSad();
  void Move();

  static void bind(core::ClassBuilder<AICar>& c);

 private:
  void follow_path();
};

}  // namespace sitework::roadclean

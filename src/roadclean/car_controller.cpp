/*
 * Moves the car by easing towards targets: steering shifts a yaw target, the rotation follows that
 * target, and the velocity follows the direction the car then faces. StartMoving sets the speed to
 * maxSpeed and clears finished; a finish or a crash sets finished, which cuts off steering and
 * brings the body to rest. Both endings are passed on to the GameManager, which later calls
 * StartMoving or ResetCar to set the car going again.
 */
#include "roadclean/car_controller.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/scene/content_checks.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/rotation_lerp.hpp"

namespace sitework::roadclean {

namespace {
// The easing values are shares of the remaining gap closed per call, not per second, so the update
// and physics rates set how quick they feel. With Turn at 0 and full steering, this one gives 0.1,
// then 0.19.
constexpr float kTurnEasing = 0.1f;
constexpr float kStopEasing = 0.05f;
// Easing by a share never reaches 0, so a speed at or below this counts as stopped. From 10,
// losing 5% a step, that takes 90 steps.
constexpr float kStoppedSpeed = 0.1f;
constexpr float kMaxYaw = 90.0f;
constexpr float kRotationEasing = 0.2f;
constexpr float kVelocityEasing = 0.3f;
constexpr float kRoadHalfWidth = 6.0f;
constexpr float kDriveOffEasing = 0.05f;
constexpr float kSecondChanceJump = 8.0f;

float steering() { return input::TouchInput::axis("Horizontal"); }
}  // namespace

void CarController::bind(core::ClassBuilder<CarController>& c) {
  c.field("maxSpeed", &CarController::maxSpeed)
      .field("speed", &CarController::speed)
      .field("turnSpeed", &CarController::turnSpeed)
      .field("fakeMovement", &CarController::fakeMovement)
      .field("anim", &CarController::anim)
      .field("crashSmoke", &CarController::crashSmoke)
      .field("gasSmoke", &CarController::gasSmoke)
      .field("rotOffset", &CarController::rotOffset)
      .field("move", &CarController::move)
      .field("rb", &CarController::rb)
      .field("finished", &CarController::finished);
  c.method("StartMoving", &CarController::StartMoving).method("ResetCar", &CarController::ResetCar);
}

// Replaces whatever the rb field held with the body on this same object.
void CarController::on_create() { rb = get_component<physics::Rigidbody>(); }

// Only the steering animation follows the input here; the car itself moves in the physics step.
void CarController::on_update() {
  anim::Animator* model = scene::require(anim, *this, "anim");
  if (!model) return;
  const float turn = model->get_float("Turn");
  model->set_float("Turn", turn + (steering() - turn) * kTurnEasing);
}

// Six steps in this order every physics step. Steering is read before the start too, and letting
// go does not centre the car: the yaw target keeps its last value.
void CarController::on_fixed_update() {
  physics::Rigidbody* body = scene::require(rb, *this, "rb");
  if (!body) return;
  core::Transform& pose = transform();

  if (finished) {
    if (speed > kStoppedSpeed) {
      speed = speed + (0.0f - speed) * kStopEasing;
    } else {
      // Once slow enough, the body is made kinematic so that physics no longer pushes it;
      // StartMoving has to undo this.
      body->set_is_kinematic(true);
    }
  } else {
    // Steering adds to the target on each step: with turnSpeed 10, an input of 0.5 adds 5.
    rotOffset.y += steering() * turnSpeed;
  }

  // Limiting the stored target itself keeps a long hold from building up excess that the player
  // would have to steer back first.
  rotOffset.y = std::clamp(rotOffset.y, -kMaxYaw, kMaxYaw);

  // The rotation comes before the velocity, because forward() below must give the new facing.
  pose.set_rotation(lerp_rotation(pose.rotation(), core::euler_to_quat(rotOffset), kRotationEasing));

  move = pose.forward() * speed;
  const core::Vec3 velocity = body->velocity();
  // Closes 30% of the gap per step: from rest towards 10 it gives 3, then 5.1. The whole vector is
  // eased, so sideways drift fades too.
  body->set_velocity(velocity + (move - velocity) * kVelocityEasing);

  core::Vec3 position = pose.position();
  position.x = std::clamp(position.x, -kRoadHalfWidth, kRoadHalfWidth);
  pose.set_position(position);

  // During the drive-off the car straightens and drifts to the middle: x goes from 6 to 5.7 in the
  // first step. The eased yaw target takes effect in the next step.
  if (fakeMovement) {
    rotOffset += (core::Vec3(0.0f) - rotOffset) * kDriveOffEasing;
    position.x += (0.0f - position.x) * kDriveOffEasing;
    pose.set_position(position);
  }
}

void CarController::on_trigger_exit(physics::Collider& other) {
  if (!other.game_object().compare_tag("Finish")) return;
  // The speed is left as it is, so the car rolls to a halt; a crash sets it to 0 instead.
  finished = true;
  set_trigger("Stop");
  set_trigger("Won");
  if (GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager"))
    run->PlayerWon();
}

// Any car counts, stuck or freed; after a win this still stops the car but changes nothing else.
void CarController::on_collision_enter(const physics::Collision& collision) {
  if (!collision.game_object().compare_tag("Car")) return;
  finished = true;
  set_trigger("Stop");
  speed = 0.0f;
  if (GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager"))
    run->PlayerLost();
  // The smoke effects are optional, so they are tested directly.
  if (crashSmoke) crashSmoke->play();
  if (gasSmoke) gasSmoke->stop();
}

void CarController::StartMoving() {
  finished = false;
  if (physics::Rigidbody* body = scene::require(rb, *this, "rb")) body->set_is_kinematic(false);
  speed = maxSpeed;
  set_trigger("Start");
}

// Centred, a little further on, facing straight ahead.
void CarController::ResetCar() {
  core::Transform& pose = transform();
  const core::Vec3 position = pose.position();
  pose.set_position(core::Vec3(0.0f, position.y, position.z + kSecondChanceJump));
  pose.set_rotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The yaw target must be cleared with the rotation, or the next step would start turning the car
  // back to its old heading.
  rotOffset.y = 0.0f;
  StartMoving();
  if (crashSmoke) crashSmoke->stop();
  if (gasSmoke) gasSmoke->play();
}

void CarController::set_trigger(const char* name) {
  if (anim::Animator* model = scene::require(anim, *this, "anim")) model->set_trigger(name);
}

}  // namespace sitework::roadclean

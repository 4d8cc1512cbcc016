#include "roadclean/ai_car.hpp"

#include <cstddef>
#include <string_view>

#include <glm/geometric.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/routines.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/raycast.hpp"
#include "platform/scene/content_checks.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/path_generator.hpp"
#include "roadclean/rotation_lerp.hpp"
#include "roadclean/ui_emotion_display.hpp"

namespace sitework::roadclean {

namespace {
constexpr float kForwardRay = 1.5f;
constexpr float kDiagonalRay = 2.0f;
constexpr float kClearSpeed = 10.0f;
constexpr float kFinishTurnRate = 10.0f;
constexpr float kNextPointDistance = 3.0f;
constexpr float kVelocityEasing = 0.2f;
constexpr float kFreeingSeconds = 0.4f;
constexpr float kTurnOffYaw = 90.0f;

// What the car does when its ray meets something: behind another car it creeps, behind the player
// it slows; anything else leaves its speed as it was.
struct RaySpeed {
  std::string_view tag;
  float speed;
};
constexpr RaySpeed kRaySpeeds[] = {{"Car", 3.0f}, {"Player", 5.0f}};

}  // namespace

void AICar::bind(core::ClassBuilder<AICar>& c) {
  c.field("speed", &AICar::speed)
      .field("turnSpeed", &AICar::turnSpeed)
      .field("rayForward", &AICar::rayForward)
      .field("rayLeft", &AICar::rayLeft)
      .field("myTargetID", &AICar::myTargetID)
      .field("isStuck", &AICar::isStuck)
      .field("finished", &AICar::finished)
      .field("almostFree", &AICar::almostFree)
      .field("target", &AICar::target)
      .field("direction", &AICar::direction)
      .field("lookRotation", &AICar::lookRotation)
      .field("rb", &AICar::rb);
  c.method("Crash", &AICar::Crash).method("BecomeSad", &AICar::BecomeSad).method("Move", &AICar::Move);
}

void AICar::on_create() { rb = get_component<physics::Rigidbody>(); }

// The diagonal ray looks only when the straight one sees nothing.
void AICar::on_update() {
  if (isStuck) return;
  const core::Transform& pose = transform();
  physics::RaycastHit hit;
  bool seen = false;
  if (const core::Transform* front = scene::require(rayForward, *this, "rayForward"))
    seen = physics::raycast(front->position(), pose.forward(), hit, kForwardRay);
  if (!seen) {
    if (const core::Transform* corner = scene::require(rayLeft, *this, "rayLeft"))
      seen = physics::raycast(corner->position(), pose.forward() - pose.right(), hit, kDiagonalRay);
  }
  if (!seen) {
    speed = kClearSpeed;
    return;
  }
  const core::GameObject& met = hit.collider->game_object();
  for (const RaySpeed& rule : kRaySpeeds)
    if (met.compare_tag(rule.tag)) speed = rule.speed;
}

void AICar::on_fixed_update() {
  if (isStuck) return;
  core::Transform& pose = transform();
  const float dt = core::Time::fixedDeltaTime();
  if (finished) {
    pose.set_rotation(lerp_rotation(pose.rotation(), lookRotation, dt * kFinishTurnRate));
  } else {
    const core::Vec3 to_target = target - pose.position();
    const float length = glm::length(to_target);
    direction = length > 0.00001f ? to_target / length : core::Vec3(0.0f);
    direction.y = 0.0f;
    lookRotation = core::look_rotation(direction);
    pose.set_rotation(lerp_rotation(pose.rotation(), lookRotation, dt * turnSpeed));
  }
  follow_path();
  Move();
}

// Point by point; at the newest point the car keeps its target (and keeps driving at it) until
// the player has recorded more.
void AICar::follow_path() {
  const PathGenerator* path = PathGenerator::instance.get();
  if (!path) return;
  const int newest = static_cast<int>(path->pathPoints.size()) - 1;
  if (glm::distance(transform().position(), target) < kNextPointDistance && myTargetID < newest) {
    ++myTargetID;
    target = path->pathPoints[static_cast<std::size_t>(myTargetID)];
  }
}

void AICar::Move() {
  physics::Rigidbody* body = scene::require(rb, *this, "rb");
  if (!body) return;
  const core::Vec3 velocity = body->velocity();
  body->set_velocity(velocity + (transform().forward() * speed - velocity) * kVelocityEasing);
}

void AICar::on_trigger_enter(physics::Collider& other) {
  if (!other.game_object().compare_tag("Finish")) return;
  finished = true;
  const float yaw = core::Random::range(0, 100) > 50 ? kTurnOffYaw : -kTurnOffYaw;
  lookRotation = core::euler_to_quat(core::Vec3(0.0f, yaw, 0.0f));
}

// Cars only crash into each other once the run is lost; before that they slow behind each other.
void AICar::on_collision_enter(const physics::Collision& collision) {
  const core::GameObject& other = collision.game_object();
  if (other.compare_tag("Player")) {
    Crash();
    return;
  }
  if (!other.compare_tag("Car")) return;
  const GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager");
  if (run && run->playerLost) Crash();
}

void AICar::Crash() {
  isStuck = true;
  if (physics::Rigidbody* body = scene::require(rb, *this, "rb")) body->set_is_kinematic(true);
  if (UIEmotionDisplay* icons =
          scene::require_instance(UIEmotionDisplay::instance, *this, "UIEmotionDisplay"))
    icons->ShowEmotion(UIEmotionDisplay::kCrashed, transform());
}

// Every pass adds an icon, unless the car is being freed or free.
void AICar::BecomeSad() {
  if (almostFree) return;
  if (UIEmotionDisplay* icons =
          scene::require_instance(UIEmotionDisplay::instance, *this, "UIEmotionDisplay"))
    icons->ShowEmotion(UIEmotionDisplay::kSad, transform());
}

core::Routine AICar::SetFree() {
  // One freeing per car: two colliders of the player entering the obstacle in one step used to
  // start two, and paid two coins.
  if (almostFree) co_return;
  if (GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager")) run->AddCoin();
  almostFree = true;
  if (UIEmotionDisplay* icons =
          scene::require_instance(UIEmotionDisplay::instance, *this, "UIEmotionDisplay"))
    icons->ShowEmotion(UIEmotionDisplay::kHappy, transform());
  co_await core::wait_seconds(kFreeingSeconds);

  const core::Ref<PathGenerator> path =
      scene::require_instance(PathGenerator::instance, *this, "PathGenerator");
  if (!path) co_return;
  // With nothing recorded yet there is no point to drive to (the newest index would be -1): the
  // car waits where it stands until the player has recorded one.
  if (path->pathPoints.empty())
    co_await core::wait_until([path] { return !path || !path->pathPoints.empty(); });
  if (!path) co_return;
  // A stuck car rests as a kinematic body, so that the physics does not carry every car of a long
  // road in each step; it drives as a moving one.
  if (physics::Rigidbody* body = rb.get()) body->set_is_kinematic(false);
  isStuck = false;
  myTargetID = path->GetClosestPoint();
  target = path->pathPoints[static_cast<std::size_t>(myTargetID)];
}

}  // namespace sitework::roadclean

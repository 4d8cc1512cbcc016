/*
 * Runs a simple car on wheel colliders, one physics step per call of Move. The user control reads
 * the axes and calls Move, which places the wheel meshes, steers, sets motor and brake torque,
 * caps the speed, then works out revs, gear, down-force and traction. on_start must have succeeded
 * first, since it stores the body without which Move does nothing. The steps share the wheels, the
 * body's velocity and m_CurrentTorque, so their order matters: the torque that traction control
 * leaves at the end of one step is what the drive uses in the next.
 */
#include "vehicles/new_car_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/time.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

namespace {

constexpr float kMphPerMs = 2.23693629f;
constexpr float kKphPerMs = 3.6f;
// The car counts as going forward above this speed (mph) with its velocity within this angle of
// its heading; slower, or sliding sideways, the foot brake reverses instead.
constexpr float kReverseBelowMph = 5.0f;
constexpr float kForwardWithinDegrees = 50.0f;
// A heading change larger than this in one step is a spin, not a turn: the helper leaves it.
constexpr float kSteerHelpLimitDegrees = 10.0f;
constexpr float kGearFactorRate = 5.0f;
constexpr float kTractionStep = 10.0f;
constexpr int kFrontLeft = 0;
constexpr int kFrontRight = 1;
constexpr int kRearLeft = 2;
constexpr int kRearRight = 3;
constexpr int kPairedWheels = 4;

// Rises fast and then flattens between 0 and 1: 0.2 gives 0.36 and 0.8 gives 0.96.
float curve_factor(float factor) { return 1.0f - (1.0f - factor) * (1.0f - factor); }
float unclamped_lerp(float from, float to, float value) { return (1.0f - value) * from + value * to; }
float inverse_lerp(float a, float b, float value) {
  // Equal ends would divide by zero below.
  if (a == b) return 0.0f;
  return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}
float angle_between(const core::Vec3& a, const core::Vec3& b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  // A standing body has no direction, so the angle counts as 0. Callers must test the speed
  // themselves.
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * core::kRadToDeg;
}

}  // namespace

// The argument only picks the overload and its value is not read. The table is static, so the
// returned span stays valid, and its numbers must follow the order of the enum.
std::span<const core::EnumName> enum_names(CarDriveType) {
  static constexpr core::EnumName kNames[] = {
      {"FrontWheelDrive", 0}, {"RearWheelDrive", 1}, {"FourWheelDrive", 2}};
  return kNames;
}

std::span<const core::EnumName> enum_names(CarSteerType) {
  static constexpr core::EnumName kNames[] = {
      {"FrontSteerWheels", 0}, {"RearSteerWheels", 1}, {"FourSteerWheels", 2}};
  return kNames;
}

std::span<const core::EnumName> enum_names(SpeedType) {
  static constexpr core::EnumName kNames[] = {{"MPH", 0}, {"KPH", 1}};
  return kNames;
}

void NewCarController::bind(core::ClassBuilder<NewCarController>& c) {
  using C = NewCarController;
  c.field("colWheels", &C::colWheels)
      .field("m_CarSteerType", &C::m_CarSteerType)
      .field("m_CarDriveType", &C::m_CarDriveType)
      .field("m_WheelColliders", &C::m_WheelColliders)
      .field("m_WheelMeshes", &C::m_WheelMeshes)
      .field("m_CentreOfMassOffset", &C::m_CentreOfMassOffset)
      .field("m_MaximumSteerAngle", &C::m_MaximumSteerAngle)
      .field("m_SteerHelper", &C::m_SteerHelper)
      .field("m_TractionControl", &C::m_TractionControl)
      .field("m_FullTorqueOverAllWheels", &C::m_FullTorqueOverAllWheels)
      .field("m_ReverseTorque", &C::m_ReverseTorque)
      .field("m_MaxHandbrakeTorque", &C::m_MaxHandbrakeTorque)
      .field("m_Downforce", &C::m_Downforce)
      .field("m_SpeedType", &C::m_SpeedType)
      .field("m_Topspeed", &C::m_Topspeed)
      .field("m_RevRangeBoundary", &C::m_RevRangeBoundary)
      .field("m_SlipLimit", &C::m_SlipLimit)
      .field("m_BrakeTorque", &C::m_BrakeTorque);
}

// Reads 0 until on_start has stored the body.
float NewCarController::CurrentSpeed() const {
  const physics::Rigidbody* body = m_Rigidbody.get();
  return body ? glm::length(body->velocity()) * kMphPerMs : 0.0f;
}

void NewCarController::on_create() { check_content(); }

// Does no checking of its own: callers rely on check_content having passed and on an index within
// the range it covered.
physics::WheelCollider& NewCarController::wheel(int index) const {
  return *m_WheelColliders[static_cast<std::size_t>(index)];
}

bool NewCarController::check_content() const {
  const PartLookups lookups(*this);
  const std::size_t counted = static_cast<std::size_t>(std::max(colWheels, 0));
  // Four colliders are needed even when colWheels is smaller, because steering, handbrake and
  // traction use wheels 0 to 3 directly. With colWheels 6, six are needed.
  bool ready =
      lookups.elements(m_WheelColliders, std::max<std::size_t>(kPairedWheels, counted), "m_WheelColliders");
  // The lookup stands before "&& ready" so that it runs even when the colliders have already
  // failed, and both lists get checked.
  ready = lookups.elements(m_WheelMeshes, counted, "m_WheelMeshes") && ready;
  const auto* body = lookups.part_of<physics::Rigidbody>(&game_object(), "m_Rigidbody", "rigid body");
  // Wheel 0 is the way to the body for the centre of mass and the down-force, while the velocity
  // goes through m_Rigidbody. Both must be the same body.
  if (body && ready && m_WheelColliders[0]->attached_rigidbody() != body) {
    lookups.report("m_WheelColliders", "wheel 0 is not attached to the car's own rigid body");
    return false;
  }
  return body && ready;
}

void NewCarController::on_start() {
  if (!check_content()) return;
  m_WheelMeshLocalRotations.clear();
  for (int i = 0; i < colWheels; ++i)
    m_WheelMeshLocalRotations.push_back(
        m_WheelMeshes[static_cast<std::size_t>(i)]->transform().local_rotation());
  wheel(0).attached_rigidbody()->set_center_of_mass(m_CentreOfMassOffset);
  // Replaces whatever the content set. Move scales it by a handbrake of at most 1, so the product
  // cannot overflow.
  m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
  m_Rigidbody = game_object().get_component<physics::Rigidbody>();
  // Traction control holds back part of the starting torque: 2000 with a setting of 0.8 starts at
  // 400, and AdjustTorque raises it from there. A setting of 0 starts at the full torque.
  m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
}

void NewCarController::Move(float steering, float accel, float footbrake, float handbrake) {
  // The content is checked again in each step because the wheel and mesh lists are public and are
  // dereferenced below without further tests.
  if (!m_Rigidbody || !check_content()) return;
  for (int i = 0; i < colWheels; ++i) {
    core::Vec3 position;
    core::Quat rotation;
    // The pose is read before this step's steering is set, so the meshes show the wheels as they
    // stood on entry.
    wheel(i).get_world_pose(position, rotation);
    m_WheelMeshes[static_cast<std::size_t>(i)]->transform().set_position_and_rotation(position, rotation);
  }

  steering = std::clamp(steering, -1.0f, 1.0f);
  accel_input_ = accel = std::clamp(accel, 0.0f, 1.0f);
  // The foot brake comes in as -1 to 0 and is kept as 0 to 1. The user control passes one axis for
  // both pedals: -0.6 becomes throttle 0 and brake 0.6, while 0.6 becomes throttle 0.6 and brake
  // 0.
  brake_input_ = footbrake = -std::clamp(footbrake, -1.0f, 0.0f);
  handbrake = std::clamp(handbrake, 0.0f, 1.0f);

  // The rear wheels steer the same way as the front ones, not against them.
  m_SteerAngle = steering * m_MaximumSteerAngle;
  const bool front = m_CarSteerType != CarSteerType::RearSteerWheels;
  const bool rear = m_CarSteerType != CarSteerType::FrontSteerWheels;
  for (const int i : {kFrontLeft, kFrontRight})
    if (front) wheel(i).set_steer_angle(m_SteerAngle);
  for (const int i : {kRearLeft, kRearRight})
    if (rear) wheel(i).set_steer_angle(m_SteerAngle);

  SteerHelper();
  ApplyDrive(accel, footbrake);
  CapSpeed();

  // Letting go of the handbrake also takes the foot brake off the rear pair for this step.
  for (const int i : {kRearLeft, kRearRight})
    wheel(i).set_brake_torque(handbrake > 0.0f ? handbrake * m_MaxHandbrakeTorque : 0.0f);

  CalculateRevs();
  GearChanging();
  AddDownForce();
  TractionControl();
}

void NewCarController::SteerHelper() {
  for (int i = 0; i < kPairedWheels; ++i) {
    physics::WheelHit hit;
    wheel(i).get_ground_hit(hit);
    // Returning here leaves m_OldRotation as it was, so the first step with all four wheels down
    // compares against the heading from before the jump.
    if (hit.normal == core::Vec3(0.0f)) return;  // a wheel in the air: no help this step
  }
  const float heading = transform().euler_angles().y;
  if (std::abs(m_OldRotation - heading) < kSteerHelpLimitDegrees) {
    // Turns the velocity along with the car by a share of its heading change: from 90 to 92
    // degrees with a helper of 0.5, the velocity turns by 1 degree. This keeps its length, so the
    // car gains no speed.
    const float turn = (heading - m_OldRotation) * m_SteerHelper;
    m_Rigidbody->set_velocity(core::angle_axis(turn, core::Vec3(0, 1, 0)) * m_Rigidbody->velocity());
  }
  m_OldRotation = heading;
}

std::vector<int> NewCarController::driven_for_torque() const {
  switch (m_CarDriveType) {
    case CarDriveType::FrontWheelDrive: return {kFrontLeft, kFrontRight};
    case CarDriveType::RearWheelDrive: return {kRearLeft, kRearRight};
    case CarDriveType::FourWheelDrive: break;
  }
  std::vector<int> all;
  for (int i = 0; i < colWheels; ++i) all.push_back(i);
  return all;
}

void NewCarController::ApplyDrive(float accel, float footbrake) {
  // A quarter each over four wheel drive, whatever the count; a half each for a driven pair.
  const float share = m_CarDriveType == CarDriveType::FourWheelDrive ? 4.0f : 2.0f;
  // Throttle goes first because reversing overwrites it below. Half throttle on a torque of 1000
  // gives each wheel 125 in four wheel drive, or 250 in a driven pair.
  for (const int i : driven_for_torque()) wheel(i).set_motor_torque(accel * (m_CurrentTorque / share));

  const bool going_forward =
      CurrentSpeed() > kReverseBelowMph &&
      angle_between(transform().forward(), m_Rigidbody->velocity()) < kForwardWithinDegrees;
  for (int i = 0; i < colWheels; ++i) {
    if (going_forward) {
      wheel(i).set_brake_torque(m_BrakeTorque * footbrake);
    } else if (footbrake > 0.0f) {
      wheel(i).set_brake_torque(0.0f);
      // Reverse pushes on every counted wheel, whichever pair is driven.
      wheel(i).set_motor_torque(-m_ReverseTorque * footbrake);
    }
  }
}

void NewCarController::CapSpeed() {
  const core::Vec3 velocity = m_Rigidbody->velocity();
  const float speed = glm::length(velocity);
  const float factor = m_SpeedType == SpeedType::MPH ? kMphPerMs : kKphPerMs;
  if (speed * factor <= m_Topspeed) return;
  const core::Vec3 direction = speed > 1e-5f ? velocity / speed : core::Vec3(0.0f);
  // The limit is turned back into metres per second: 100 in KPH is about 27.8. The whole velocity
  // is scaled, so a fall is capped too.
  m_Rigidbody->set_velocity(direction * (m_Topspeed / factor));
}

// The gear bands are fifths of the top speed. Worked out in whole numbers, as it once was, every
// band came out 0 wide and the revs never left the first gear.
void NewCarController::CalculateGearFactor() {
  const float f = 1.0f / static_cast<float>(NoOfGears);
  const float r = std::abs(CurrentSpeed() / MaxSpeed());
  const float gear = static_cast<float>(m_GearNum);
  // The place within the current gear's band, 0 at its bottom and 1 at its top. In gear 1 of 5 the
  // band is 0.2 to 0.4, so 60 mph of a 200 mph top speed gives 0.3 and a target of 0.5.
  const float target = inverse_lerp(f * gear, f * (gear + 1.0f), r);
  m_GearFactor =
      glm::mix(m_GearFactor, target, std::clamp(kGearFactorRate * core::Time::deltaTime(), 0.0f, 1.0f));
}

// Each gear has its own rev range, and the gear factor picks the place in it. With a boundary of
// 0.5, gear 1 runs from 0.18 to 0.6, so a factor of 0.5 gives 0.39. Runs before GearChanging, so
// it uses the gear of the step before.
void NewCarController::CalculateRevs() {
  CalculateGearFactor();
  const float g = static_cast<float>(m_GearNum) / static_cast<float>(NoOfGears);
  const float lower = unclamped_lerp(0.0f, m_RevRangeBoundary, curve_factor(g));
  const float upper = unclamped_lerp(m_RevRangeBoundary, 1.0f, g);
  revs_ = unclamped_lerp(lower, upper, m_GearFactor);
}

void NewCarController::GearChanging() {
  const float f = 1.0f / static_cast<float>(NoOfGears);
  const float r = std::abs(CurrentSpeed() / MaxSpeed());
  // Both tests work from the gear held on entry, so a call moves by one gear at most, and a big
  // change of speed takes several steps.
  const int before = m_GearNum;
  if (m_GearNum > 0 && r < f * static_cast<float>(m_GearNum)) --m_GearNum;
  if (r > f * static_cast<float>(before + 1) && m_GearNum < NoOfGears - 1) ++m_GearNum;
}

void NewCarController::AddDownForce() {
  physics::Rigidbody* body = wheel(0).attached_rigidbody();
  if (!body) return;
  // Pushes along the car's own down axis, in proportion to speed: 100 at 20 metres per second
  // gives 2000.
  body->add_force(-transform().up() * m_Downforce * glm::length(body->velocity()));
}

void NewCarController::TractionControl() {
  // Slip counts on the paired wheels only, whatever the wheel count.
  std::vector<int> driven;
  switch (m_CarDriveType) {
    case CarDriveType::FourWheelDrive: driven = {kFrontLeft, kFrontRight, kRearLeft, kRearRight}; break;
    case CarDriveType::RearWheelDrive: driven = {kRearLeft, kRearRight}; break;
    case CarDriveType::FrontWheelDrive: driven = {kFrontLeft, kFrontRight}; break;
  }
  for (const int i : driven) {
    physics::WheelHit hit;
    wheel(i).get_ground_hit(hit);  // in the air: slip 0
    AdjustTorque(hit.forward_slip);
  }
}

// Called once per driven wheel, so one step can change the torque several times. With traction
// control at 1 a slipping wheel takes off 10 and a gripping one gives 10 back, up to the full
// torque. Once below zero, the torque rises again even while the wheel slips.
void NewCarController::AdjustTorque(float forwardSlip) {
  if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
    m_CurrentTorque -= kTractionStep * m_TractionControl;
  } else {
    m_CurrentTorque =
        std::min(m_CurrentTorque + kTractionStep * m_TractionControl, m_FullTorqueOverAllWheels);
  }
}

void NewCarUserControl::on_create() { m_Car = game_object().get_component<NewCarController>(); }

void NewCarUserControl::on_fixed_update() {
  NewCarController* car = m_Car.get();
  if (!car) return;
  const float h = input::TouchInput::axis("Horizontal");
  const float v = input::TouchInput::axis("Vertical");
  const float b = input::TouchInput::axis("Jump");
  car->Move(h, v, v, b);
}

}  // namespace sitework::game

#pragma once

#include <span>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"

namespace sitework::physics {
class Rigidbody;
class WheelCollider;
}  // namespace sitework::physics

namespace sitework::game {

enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
enum class CarSteerType { FrontSteerWheels, RearSteerWheels, FourSteerWheels };
enum class SpeedType { MPH, KPH };
std::span<const core::EnumName> enum_names(CarDriveType);
std::span<const core::EnumName> enum_names(CarSteerType);
std::span<const core::EnumName> enum_names(SpeedType);

// A car driven straight on the engine's wheel colliders, without the vehicle package: steering,
// drive, brakes and reverse from four inputs each physics step, a top speed, a heading helper, a
// down-force, a slip correction that eases the torque, and a gear and revs value for sound or
// display. Wheels 0 and 1 are the front pair, 2 and 3 the rear pair; `colWheels` wheels get the
// visuals, the four-wheel drive and the brakes.
class NewCarController : public core::Component {
 public:
  int colWheels = 0;
  CarSteerType m_CarSteerType = CarSteerType::FrontSteerWheels;
  CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
  std::vector<core::Ref<physics::WheelCollider>> m_WheelColliders =
      std::vector<core::Ref<physics::WheelCollider>>(4);
  std::vector<core::Ref<core::GameObject>> m_WheelMeshes = std::vector<core::Ref<core::GameObject>>(4);
  core::Vec3 m_CentreOfMassOffset{0.0f};
  float m_MaximumSteerAngle = 0.0f;
  float m_SteerHelper = 0.0f;
  float m_TractionControl = 0.0f;
  float m_FullTorqueOverAllWheels = 0.0f;
  float m_ReverseTorque = 0.0f;
  float m_MaxHandbrakeTorque = 0.0f;
  float m_Downforce = 100.0f;
  SpeedType m_SpeedType = SpeedType::MPH;
  float m_Topspeed = 200.0f;
  float m_RevRangeBoundary = 1.0f;
  float m_SlipLimit = 0.0f;
  float m_BrakeTorque = 0.0f;
  static inline int NoOfGears = 5;

  static void bind(core::ClassBuilder<NewCarController>& c);

  bool Skidding() const { return skidding_; }
  float CurrentSteerAngle() const { return m_SteerAngle; }
  // Always miles per hour, whatever unit the top speed is in.
  float CurrentSpeed() const;
  float MaxSpeed() const { return m_Topspeed; }
  float Revs() const { return revs_; }
  float AccelInput() const { return accel_input_; }
  float BrakeInput() const { return brake_input_; }
  int GearNum() const { return m_GearNum; }
  float CurrentTorque() const { return m_CurrentTorque; }

  void on_create() override;
  void on_start() override;

  // One physics step of driving.
  void Move(float steering, float accel, float footbrake, float handbrake);

 private:
  void SteerHelper();
  void ApplyDrive(float accel, float footbrake);
  void CapSpeed();
  void CalculateGearFactor();
  void CalculateRevs();
  void GearChanging();
  void AddDownForce();
  void TractionControl();
  void AdjustTorque(float forwardSlip);

  // The wheels and the body are all there (reported once when they are not).
  bool check_content() const;
  physics::WheelCollider& wheel(int index) const;
  // The pair of a two-wheel drive, or every counted wheel for the four-wheel drive.
  std::vector<int> driven_for_torque() const;

  std::vector<core::Quat> m_WheelMeshLocalRotations;
  float m_SteerAngle = 0.0f;
  int m_GearNum = 0;
  float m_GearFactor = 0.0f;
  float m_OldRotation = 0.0f;
  float m_CurrentTorque = 0.0f;
  core::Ref<physics::Rigidbody> m_Rigidbody;
  float revs_ = 0.0f;
  float accel_input_ = 0.0f;
  float brake_input_ = 0.0f;
  bool skidding_ = false;
};

// Drives the car on its own object from the touch-input package's smoothed axes: "Horizontal"
// steers, "Vertical" is throttle forward and foot brake or reverse back, "Jump" the handbrake.
class NewCarUserControl : public core::Component {
 public:
  static void bind(core::ClassBuilder<NewCarUserControl>&) {}

  void on_create() override;
  void on_fixed_update() override;

 private:
  core::Ref<NewCarController> m_Car;
};

}  // namespace sitework::game

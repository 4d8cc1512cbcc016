#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::physics {
class Rigidbody;
}

namespace sitework::vehicle {

// The vehicle package's controller: drives the rigid body on its own object from four inputs (gas,
// brake, handbrake, steer). Speeds are km/h. The inputs stay as written until someone writes them
// again: the on-screen controls while they are shown, or game code.
//
// Driving model: while the body is on the ground (a ray down from the centre of mass), the engine
// pushes along the vehicle's forward axis up to the maximum speed, brakes and the handbrake push
// against the motion without reversing it, the tyres take out sideways sliding, and steering sets
// the turn rate from the speed, the steer angle and the wheelbase. Braking at a standstill engages
// reverse (direction -1), where the brake pedal drives backwards and gas brakes; gas at a standstill
// engages forward again. A vehicle that may not be controlled holds itself still.
class VehicleController : public core::Component {
 public:
  bool can_control() const { return can_control_; }
  void set_can_control(bool can) { can_control_ = can; }
  float max_speed() const { return max_speed_; }
  void set_max_speed(float kmh);
  float engine_torque() const { return engine_torque_; }
  void set_engine_torque(float torque);
  float max_engine_sound_volume() const { return max_engine_sound_volume_; }
  void set_max_engine_sound_volume(float volume);
  bool engine_running() const { return engine_running_; }
  // Stops a running engine and starts a stopped one.
  void kill_or_start_engine() { engine_running_ = !engine_running_; }

  // Current speed in km/h, along the vehicle's forward axis; written each physics step while the
  // controller runs, and writable (a mission step zeroes it).
  float speed() const { return speed_; }
  void set_speed(float kmh) { speed_ = kmh; }
  // +1 in forward gear, -1 in reverse.
  int direction() const { return direction_; }

  float gas_input() const { return gas_input_; }
  void set_gas_input(float value);
  float brake_input() const { return brake_input_; }
  void set_brake_input(float value);
  float handbrake_input() const { return handbrake_input_; }
  void set_handbrake_input(float value);
  // -1 full left .. 1 full right.
  float steer_input() const { return steer_input_; }
  void set_steer_input(float value);

  float max_steer_angle() const { return max_steer_angle_; }
  bool grounded() const { return grounded_; }

  void on_enable() override;
  void on_disable() override;
  void on_fixed_update() override;

  static void bind(core::ClassBuilder<VehicleController>& c);

 private:
  physics::Rigidbody* body() const;
  float reach_below_center() const;

  bool can_control_ = true;
  float max_speed_ = 60.0f;
  float max_reverse_speed_ = 20.0f;
  float engine_torque_ = 1500.0f;
  float brake_torque_ = 3000.0f;
  // Newtons of push per newton metre of torque (gearing over wheel radius).
  float drive_ratio_ = 2.5f;
  float max_steer_angle_ = 35.0f;
  float wheelbase_ = 3.0f;
  // Share of sideways sliding the tyres take out each step.
  float grip_ = 1.0f;
  // How far below the lowest collider the ground still counts as under the wheels.
  float ground_check_ = 0.35f;
  float max_engine_sound_volume_ = 1.0f;
  bool engine_running_ = true;

  float speed_ = 0.0f;
  int direction_ = 1;
  // Written only by their setters, which keep them in range; the step reads them as they are.
  float gas_input_ = 0.0f;
  float brake_input_ = 0.0f;
  float handbrake_input_ = 0.0f;
  float steer_input_ = 0.0f;
  bool grounded_ = false;
  float friction_before_ = -1.0f;
};

}  // namespace sitework::vehicle

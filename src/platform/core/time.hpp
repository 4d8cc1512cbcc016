#pragma once

#include <cstdint>

namespace sitework::core {

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;

inline std::int64_t seconds_to_us(double seconds) {
  return static_cast<std::int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}
inline float us_to_seconds(std::int64_t us) { return static_cast<float>(static_cast<double>(us) / 1e6); }

// Game time in whole microseconds. Scaled time stands still at time scale 0; unscaled time always
// runs with the frames.
class Clock {
 public:
  std::int64_t scaled_us() const { return scaled_us_; }
  std::int64_t unscaled_us() const { return unscaled_us_; }
  std::int64_t fixed_us() const { return fixed_us_; }
  // Scaled game time now; inside a physics step, game time is that step's time.
  std::int64_t now_us() const { return in_physics_step_ ? fixed_us_ : scaled_us_; }
  std::int64_t delta_us() const { return in_physics_step_ ? physics_step_us_ : delta_us_; }
  std::int64_t unscaled_delta_us() const { return unscaled_delta_us_; }
  std::int64_t physics_step_us() const { return physics_step_us_; }
  std::int64_t frame_count() const { return frame_count_; }
  std::int64_t physics_step_count() const { return physics_steps_; }
  float time_scale() const { return time_scale_; }
  bool in_physics_step() const { return in_physics_step_; }

  void set_time_scale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }
  void set_physics_step_us(std::int64_t us) { physics_step_us_ = us > 0 ? us : physics_step_us_; }

 private:
  friend class Engine;
  std::int64_t scaled_us_ = 0;
  std::int64_t unscaled_us_ = 0;
  std::int64_t fixed_us_ = 0;
  std::int64_t delta_us_ = 0;
  std::int64_t unscaled_delta_us_ = 0;
  std::int64_t physics_step_us_ = 20'000;
  std::int64_t frame_count_ = 0;
  std::int64_t physics_steps_ = 0;
  std::int64_t physics_owed_us_ = 0;
  // Fraction of a microsecond carried between frames when the time scale is not whole.
  double scaled_remainder_ = 0.0;
  float time_scale_ = 1.0f;
  bool in_physics_step_ = false;
};

// What game components read: seconds as float, like the engine's own time values.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static std::int64_t frameCount();
};

}  // namespace sitework::core

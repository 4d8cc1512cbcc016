/*
 * Gives game code the current engine's clock as float seconds, converting from whole microseconds
 * at each call, so an engine must be current.
 */
#include "platform/core/time.hpp"

#include "platform/core/engine.hpp"

namespace sitework::core {

namespace {
const Clock& clock() { return Engine::current().clock(); }
}  // namespace

// Inside a physics step this is the step length, so the default 20,000 µs reads as 0.02; `time`
// switches to the step's time likewise.
float Time::deltaTime() { return us_to_seconds(clock().delta_us()); }
float Time::unscaledDeltaTime() { return us_to_seconds(clock().unscaled_delta_us()); }
float Time::fixedDeltaTime() { return us_to_seconds(clock().physics_step_us()); }
float Time::time() { return us_to_seconds(clock().now_us()); }
float Time::unscaledTime() { return us_to_seconds(clock().unscaled_us()); }
float Time::fixedTime() { return us_to_seconds(clock().fixed_us()); }
float Time::timeScale() { return clock().time_scale(); }
void Time::setTimeScale(float scale) { Engine::current().clock().set_time_scale(scale); }
std::int64_t Time::frameCount() { return clock().frame_count(); }

}  // namespace sitework::core

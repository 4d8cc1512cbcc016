#pragma once

#include <functional>

#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/tween/tween.hpp"

namespace sitework::ui {
class CanvasGroup;
class Graphic;
}  // namespace sitework::ui

namespace sitework::tween {

enum class RotateMode {
  Fast,           // each angle the shorter way round, never beyond 360 degrees
  FastBeyond360,  // straight from the start angles to the end angles
};

// New tweens on the current engine. Start values are taken when a tween starts (after its delay;
// inside a sequence, when the sequence reaches it). The target of the shortcut tweens is the
// object they change, for kill, pause and play by target.
Tween to(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween to(std::function<core::Vec3()> get, std::function<void(core::Vec3)> set, core::Vec3 end,
         float duration);
Tween to(std::function<core::Color()> get, std::function<void(core::Color)> set, core::Color end,
         float duration);

Tween move(core::Transform& transform, core::Vec3 end, float duration);
Tween local_move(core::Transform& transform, core::Vec3 end, float duration);
Tween rotate(core::Transform& transform, core::Vec3 end_euler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween local_rotate(core::Transform& transform, core::Vec3 end_euler, float duration,
                   RotateMode mode = RotateMode::Fast);
Tween scale(core::Transform& transform, core::Vec3 end, float duration);
Tween scale(core::Transform& transform, float end, float duration);
Tween fade(ui::CanvasGroup& group, float end_alpha, float duration);
Tween fade(ui::Graphic& graphic, float end_alpha, float duration);
Tween color(ui::Graphic& graphic, core::Color end, float duration);

Sequence sequence();
// Calls back once after a delay; in real time unless told to follow the time scale.
Tween delayed_call(float delay, std::function<void()> callback, bool ignore_time_scale = true);

// By target, on the current engine's tweens.
int kill(const core::Object& target, bool complete = false);
int pause(const core::Object& target);
int play(const core::Object& target);
bool is_tweening(const core::Object& target);

}  // namespace sitework::tween

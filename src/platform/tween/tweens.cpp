/*
 * Builds each tween as a TweenCore with an apply closure, which acts on an eased position and a
 * pass number, and gives it to the current TweenRunner, which moves it from then on. Value and
 * rotation tweens also have a startup closure that reads the start value, and both closures share
 * that value through a shared pointer. The shortcuts capture a core::Ref and test it before each
 * use, so once the object is gone they read a fallback and write nothing. The by-target calls pass
 * straight to the runner.
 */
#include "platform/tween/tweens.hpp"

#include <memory>

#include "platform/tween/tween_runner.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"

namespace sitework::tween {

namespace {
using detail::TweenCore;

// A negative duration becomes zero. The default ease is read here, once, so changing it later
// leaves existing tweens as they are; sequences and callbacks are linear.
std::shared_ptr<TweenCore> new_core(TweenCore::Kind kind, float duration) {
  auto core = std::make_shared<TweenCore>();
  core->kind = kind;
  core->duration = std::max(duration, 0.0f);
  core->ease = kind == TweenCore::Kind::Tweener ? TweenRunner::current().default_ease() : Ease::Linear;
  return core;
}

// The runner and the returned handle each hold the core, so the tween goes on when the caller
// drops the handle.
Tween launch(std::shared_ptr<TweenCore> core) {
  TweenRunner::current().add(core);
  return Tween(std::move(core));
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
core::Vec3 lerp(const core::Vec3& a, const core::Vec3& b, float t) { return a + (b - a) * t; }
core::Color lerp(const core::Color& a, const core::Color& b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A tween of one value from wherever it is when the tween starts to `end`. An incremental loop
// carries on past the end by one whole change per pass.
template <class V>
Tween value_tween(std::function<V()> get, std::function<void(V)> set, V end, float duration,
                  core::Object* target = nullptr) {
  auto core = new_core(TweenCore::Kind::Tweener, duration);
  // Kept on the heap because startup writes it and apply reads it, and the two closures outlive
  // this call.
  auto start = std::make_shared<V>();
  core->startup = [get, start] { *start = get(); };
  // The pass is added to the eased position: from 2 to 5, half way through pass 1, the factor is
  // 1.5 and the value 6.5.
  core->apply = [set, start, end](float eased, int pass) {
    set(lerp(*start, end, eased + static_cast<float>(pass)));
  };
  // has_target lets the runner tell a tween whose object has gone, which it ends, from one that
  // never had an object, such as those made by to().
  if (target) {
    core->target = target;
    core->has_target = true;
  }
  return launch(std::move(core));
}

// Gives an angle that points the same way as `to` but lies at most half a turn from `from`. The
// result may leave the 0 to 360 range, so that a plain lerp crosses the wrap: from 350 to 10, the
// difference of -340 becomes 20 and the result is 370. A difference of exactly 180 either way
// keeps its direction.
float shorter_way(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d;
}

// Interpolates the Euler angles and makes the quaternion from the result, as a blend between two
// quaternions could not hold more than one turn. With FastBeyond360, going from 0 to 720 passes
// through 360 half way.
Tween rotation_tween(core::Transform& transform, core::Vec3 end_euler, float duration, RotateMode mode,
                     bool local) {
  const core::Ref<core::Transform> ref(transform);
  auto core = new_core(TweenCore::Kind::Tweener, duration);
  auto from = std::make_shared<core::Vec3>();
  auto to = std::make_shared<core::Vec3>();
  core->startup = [ref, from, to, end_euler, mode, local] {
    if (!ref) return;
    *from = local ? ref->local_euler_angles() : ref->euler_angles();
    *to = end_euler;
    // Done at startup, not when the tween is made, because the shorter way depends on the angles
    // the transform has when the tween starts.
    if (mode == RotateMode::Fast) {
      for (int i = 0; i < 3; ++i) (*to)[i] = shorter_way((*from)[i], end_euler[i]);
    }
  };
  core->apply = [ref, from, to, local](float eased, int pass) {
    if (!ref) return;
    const core::Quat q = core::euler_to_quat(lerp(*from, *to, eased + static_cast<float>(pass)));
    if (local) {
      ref->set_local_rotation(q);
    } else {
      ref->set_rotation(q);
    }
  };
  // The closures hold their own Ref; this one serves the runner, for ending the tween with its
  // object and for the by-target calls.
  core->target = &transform;
  core->has_target = true;
  return launch(std::move(core));
}
}  // namespace

Tween to(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return value_tween<float>(std::move(get), std::move(set), end, duration);
}
Tween to(std::function<core::Vec3()> get, std::function<void(core::Vec3)> set, core::Vec3 end,
         float duration) {
  return value_tween<core::Vec3>(std::move(get), std::move(set), end, duration);
}
Tween to(std::function<core::Color()> get, std::function<void(core::Color)> set, core::Color end,
         float duration) {
  return value_tween<core::Color>(std::move(get), std::move(set), end, duration);
}

// Works on the world position, so the object heads for the same point even if its parent moves
// meanwhile; local_move() is relative to the parent.
Tween move(core::Transform& transform, core::Vec3 end, float duration) {
  const core::Ref<core::Transform> ref(transform);
  return value_tween<core::Vec3>([ref] { return ref ? ref->position() : core::Vec3(0.0f); },
                                 [ref](core::Vec3 v) {
                                   if (ref) ref->set_position(v);
                                 },
                                 end, duration, &transform);
}

Tween local_move(core::Transform& transform, core::Vec3 end, float duration) {
  const core::Ref<core::Transform> ref(transform);
  return value_tween<core::Vec3>([ref] { return ref ? ref->local_position() : core::Vec3(0.0f); },
                                 [ref](core::Vec3 v) {
                                   if (ref) ref->set_local_position(v);
                                 },
                                 end, duration, &transform);
}

Tween rotate(core::Transform& transform, core::Vec3 end_euler, float duration, RotateMode mode) {
  return rotation_tween(transform, end_euler, duration, mode, false);
}

Tween local_rotate(core::Transform& transform, core::Vec3 end_euler, float duration, RotateMode mode) {
  return rotation_tween(transform, end_euler, duration, mode, true);
}

Tween scale(core::Transform& transform, core::Vec3 end, float duration) {
  const core::Ref<core::Transform> ref(transform);
  return value_tween<core::Vec3>([ref] { return ref ? ref->local_scale() : core::Vec3(1.0f); },
                                 [ref](core::Vec3 v) {
                                   if (ref) ref->set_local_scale(v);
                                 },
                                 end, duration, &transform);
}

// Uses the same end value for all three axes; the start is still read per axis, so an uneven scale
// evens out along the way.
Tween scale(core::Transform& transform, float end, float duration) {
  return scale(transform, core::Vec3(end), duration);
}

// CanvasGroup::set_alpha() clamps, so an ease or an incremental loop that runs past the end stays
// within 0 and 1.
Tween fade(ui::CanvasGroup& group, float end_alpha, float duration) {
  const core::Ref<ui::CanvasGroup> ref(group);
  return value_tween<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                              if (ref) ref->set_alpha(a);
                            },
                            end_alpha, duration, &group);
}

// Writes the alpha of the graphic's colour and leaves the other channels alone.
// Graphic::set_alpha() does not clamp, so a value beyond the end is stored as it is.
Tween fade(ui::Graphic& graphic, float end_alpha, float duration) {
  const core::Ref<ui::Graphic> ref(graphic);
  return value_tween<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                              if (ref) ref->set_alpha(a);
                            },
                            end_alpha, duration, &graphic);
}

// Moves all four channels, alpha included. If a fade() runs on the same graphic, both write the
// alpha and the one later in the runner's list wins each frame.
Tween color(ui::Graphic& graphic, core::Color end, float duration) {
  const core::Ref<ui::Graphic> ref(graphic);
  return value_tween<core::Color>([ref] { return ref ? ref->color() : core::Color{}; },
                                  [ref](core::Color c) {
                                    if (ref) ref->set_color(c);
                                  },
                                  end, duration, &graphic);
}

// Starts with no duration, and adds the core itself instead of using launch(), which would return
// a plain Tween handle.
Sequence sequence() {
  auto core = new_core(TweenCore::Kind::Sequence, 0.0f);
  TweenRunner::current().add(core);
  return Sequence(std::move(core));
}

Tween delayed_call(float delay, std::function<void()> callback, bool ignore_time_scale) {
  // The wait is the tween's duration, not its delay: with a linear ease, the eased position
  // reaches 1 just when the time is up.
  auto core = new_core(TweenCore::Kind::Callback, delay);
  // The call is the tween's own end, so that an on_complete set on the handle does not replace it.
  auto fired = std::make_shared<bool>(false);
  core->apply = [callback = std::move(callback), fired](float eased, int) {
    // The flag is set before the call, so a callback that leads back into apply does not run a
    // second time.
    if (eased < 1.0f || *fired) return;
    *fired = true;
    if (callback) callback();
  };
  core->ignore_time_scale = ignore_time_scale;
  return launch(std::move(core));
}

int kill(const core::Object& target, bool complete) { return TweenRunner::current().kill(target, complete); }
int pause(const core::Object& target) { return TweenRunner::current().pause(target); }
int play(const core::Object& target) { return TweenRunner::current().play(target); }
bool is_tweening(const core::Object& target) { return TweenRunner::current().is_tweening(target); }

}  // namespace sitework::tween

/*
 * Turns input axes into joint angles for two excavator rigs, one frame at a time. Each update
 * works out the yaw and tilts from the input, writes them to the joints as whole rotations, then
 * turns the rig object itself toward the yaw. The angles are kept in the rig's fields and not read
 * back from the joints during an update. A yaw changed elsewhere must therefore be handed over
 * through SetTruckRotation or SetRotation, or the next update writes the old one back.
 */
#include "vehicles/excavator_rigs.hpp"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_service.hpp"
#include "vehicles/part_lookups.hpp"

namespace sitework::game {

namespace {

// The engine's clamp: below the lower bound gives it, else above the upper bound gives that, so
// limits that the content sets the wrong way round still give a value (the upper one).
float clamp_to(float value, float lower, float upper) {
  if (value < lower) return lower;
  return value > upper ? upper : value;
}

core::Quat yaw_of(float degrees) { return core::euler_to_quat({0.0f, degrees, 0.0f}); }

}  // namespace

void AbstractTargetFollower1::bind(core::ClassBuilder<AbstractTargetFollower1>& c) {
  c.field("m_Target", &AbstractTargetFollower1::m_Target);
}

// --- The shared rig.

void FreeLookRig::on_create() { check_content(); }

void FreeLookRig::check_content() const {
  const PartLookups lookups(*this);
  lookups.need(Target2, "Target2");
  lookups.part_of<audio::AudioSource>(lookups.element(Audios, kHydraulicSound, "Audios"), "Audios",
                                      "audio source");
}

void FreeLookRig::FollowTarget(float deltaTime) {
  const core::Transform* target = m_Target.get();
  if (!target) return;
  // The share of the gap closed this step, capped so that a long frame lands on the target and not
  // past it: speed 60 at 0.03 s gives 1.8, taken as 1.
  const float t = std::clamp(m_MoveSpeed * deltaTime, 0.0f, 1.0f);
  transform().set_position(glm::mix(transform().position(), target->position(), t));
}

bool FreeLookRig::time_stopped() { return core::Time::timeScale() < std::numeric_limits<float>::min(); }

audio::AudioSource* FreeLookRig::sound(std::size_t index) const {
  const PartLookups lookups(*this);
  return lookups.part_of<audio::AudioSource>(lookups.element(Audios, index, "Audios"), "Audios",
                                             "audio source");
}

void FreeLookRig::aim(core::Transform& joint, float tilt) const {
  joint.set_rotation(core::euler_to_quat({tilt, m_LookAngle, m_PivotEulers.z}));
}

void FreeLookRig::turn_toward_yaw() {
  const core::Quat target = yaw_of(m_LookAngle);
  if (m_TurnSmoothing > 0.0f) {
    // With smoothing 5 and a frame of 0.02 s, a tenth of the remaining turn is made, so the turn
    // slows as it nears the yaw.
    const float t = std::clamp(m_TurnSmoothing * core::Time::deltaTime(), 0.0f, 1.0f);
    transform().set_local_rotation(glm::slerp(transform().local_rotation(), target, t));
  } else {
    transform().set_local_rotation(target);
  }
}

// Places the tilt straight from the stick instead of adding to it, so letting go brings it back: y
// 0.5 with m_TiltMin 45 gives -22.5. At zero or below, the caller's own value is used.
float FreeLookRig::returned_tilt(float y, float below_zero) const {
  return y > 0.0f ? -std::clamp(y, 0.0f, 1.0f) * m_TiltMin : below_zero;
}

// --- Arm and bucket.

void FreeLookCam1::bind(core::ClassBuilder<FreeLookCam1>& c) {
  bind_shared(c);
  c.field("TiltAngle1", &FreeLookCam1::TiltAngle1)
      .field("TurnSpeed1", &FreeLookCam1::TurnSpeed1)
      .field("TiltMax1", &FreeLookCam1::TiltMax1)
      .field("TiltMin1", &FreeLookCam1::TiltMin1)
      .field("checkforExcavatoronly", &FreeLookCam1::checkforExcavatoronly)
      .field("Onetimechecky", &FreeLookCam1::Onetimechecky);
}

void FreeLookCam1::on_create() {
  m_TiltAngle = kRigStartTilt;
  TiltAngle1 = kRigStartTilt;
  // Ends in the virtual check_content, so this rig's wider check runs here, not just the shared
  // one.
  FreeLookRig::on_create();
}

void FreeLookCam1::check_content() const {
  FreeLookRig::check_content();
  const PartLookups lookups(*this);
  lookups.need(m_Target, "m_Target");
  lookups.part_of<audio::AudioSource>(lookups.element(Audios, kReleaseSound, "Audios"), "Audios",
                                      "audio source");
}

void FreeLookCam1::on_update() {
  if (time_stopped()) return;
  const float x = input::TouchInput::axis_raw("Joystick Move X");
  const float y = input::TouchInput::axis_raw("Joystick Move Y");
  const float h = input::TouchInput::axis_raw("Horizontal");

  audio::AudioSource* hydraulic = sound(kHydraulicSound);
  // Without its sound the rig stands still: this return comes before any angle changes.
  if (!hydraulic) return;
  // A play request in every frame of movement, as the rig has always done.
  if (h != 0.0f || y != 0.0f) {
    hydraulic->play();
  } else {
    hydraulic->stop();
  }

  // The arm's yaw is written with its tilt below; the yaw alone would be overwritten there.
  m_LookAngle += x * m_TurnSpeed;
  if (!m_VerticalAutoReturn) {
    m_TiltAngle += y * m_TurnSpeed;
    TiltAngle1 -= h * TurnSpeed1;
    if (h != 0.0f) hydraulic->play();
    // The lower limits are stored as positive sizes and negated here. With m_TiltMax 75, a tilt of
    // 74.5 plus a step of 1.5 stops at 75.
    m_TiltAngle = clamp_to(m_TiltAngle, -m_TiltMin, m_TiltMax);
    TiltAngle1 = clamp_to(TiltAngle1, -TiltMin1, TiltMax1);
  } else {
    m_TiltAngle = returned_tilt(y, 0.0f);
  }

  // The release click: once, on the first frame the bucket stick is back at rest.
  if (y != 0.0f) {
    Onetimechecky = false;
  } else if (!Onetimechecky) {
    // Set before the sound is looked up, so a missing release sound cuts short this one frame and
    // the next one reaches the joints again.
    Onetimechecky = true;
    if (checkforExcavatoronly) {
      audio::AudioSource* release = sound(kReleaseSound);
      if (!release) return;
      release->play();
    }
  }

  const PartLookups lookups(*this);
  core::Transform* arm = lookups.need(m_Target, "m_Target");
  core::Transform* bucket = lookups.need(Target2, "Target2");
  if (!arm || !bucket) return;
  aim(*bucket, m_TiltAngle);
  aim(*arm, TiltAngle1);
  turn_toward_yaw();
}

// Takes over a yaw from the world so that the next update turns on from there: from obj when check
// is set, else from the bucket. With neither, the old yaw stays.
void FreeLookCam1::SetTruckRotation(const core::Transform& obj, float, bool check) {
  if (check) {
    m_LookAngle = world_yaw(obj);
  } else if (const core::Transform* bucket = PartLookups(*this).need(Target2, "Target2")) {
    m_LookAngle = world_yaw(*bucket);
  }
}

// --- Boom and slew.

void FreeLookCam2::bind(core::ClassBuilder<FreeLookCam2>& c) { bind_shared(c); }

void FreeLookCam2::on_update() {
  if (time_stopped()) return;
  const float x = input::TouchInput::axis_raw("Mouse X");
  const float y = input::TouchInput::axis_raw("Mouse Y");

  if (x != 0.0f || y != 0.0f) {
    audio::AudioSource* hydraulic = sound(kHydraulicSound);
    // Only frames with input need the sound. An idle frame goes on and writes the current angles
    // again.
    if (!hydraulic) return;
    // Started once and left running: this rig never stops its sound.
    if (!hydraulic->is_playing()) hydraulic->play();
  }

  m_LookAngle += x * m_TurnSpeed;
  core::Transform* body = m_Target.get();
  if (body) body->set_rotation(yaw_of(m_LookAngle));
  if (!m_VerticalAutoReturn) {
    m_TiltAngle = clamp_to(m_TiltAngle - y * m_TurnSpeed, -m_TiltMin, m_TiltMax);
  } else {
    // Pulling back tilts the other way: y -0.5 with m_TiltMax 40 gives 20. The default limits of 0
    // hold the tilt at 0.
    m_TiltAngle = returned_tilt(y, std::min(-y, 1.0f) * m_TiltMax);
  }
  // A rig without a body leaves the boom alone but still makes its own turn below.
  if (body) {
    core::Transform* boom = PartLookups(*this).need(Target2, "Target2");
    if (!boom) return;
    aim(*boom, m_TiltAngle);
  }
  turn_toward_yaw();
}

void FreeLookCam2::SetRotation(const core::Transform& obj, float, bool check) {
  if (check) {
    m_LookAngle = world_yaw(obj);
  } else if (const core::Transform* body = m_Target.get()) {
    m_LookAngle = world_yaw(*body);
  }
}

}  // namespace sitework::game

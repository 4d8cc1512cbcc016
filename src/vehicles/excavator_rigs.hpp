#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace sitework::audio {
class AudioSource;
}

namespace sitework::game {

// The tilt both excavator rigs' joints start from, and the one the digger puts them back to.
inline constexpr float kRigStartTilt = -70.0f;

// Drives a transform, its target, which it is given or which the content sets. It runs no loop of
// its own: its follow step is there for the rigs that want it.
class AbstractTargetFollower1 : public core::Component {
 public:
  core::Ref<core::Transform> m_Target;

  static void bind(core::ClassBuilder<AbstractTargetFollower1>& c);

  virtual void FollowTarget(float deltaTime) = 0;
  virtual void SetTarget(core::Transform* newTransform) { m_Target = newTransform; }
};

// A rig that turns about a pivot. Its creation hook is the component's own (empty here).
class PivotBasedCameraRig1 : public AbstractTargetFollower1 {
 public:
  static void bind(core::ClassBuilder<PivotBasedCameraRig1>&) {}
};

// What the excavator's two operation rigs share: a yaw, a tilt of a second joint, both in degrees,
// turned by virtual axes every frame, and the rig object's own turn toward the yaw. Each rig is a
// thin class over it with its own axes, limits and joints.
class FreeLookRig : public PivotBasedCameraRig1 {
 public:
  float m_MoveSpeed = 1.0f;
  float m_TurnSpeed = 1.5f;
  float m_TurnSmoothing = 0.0f;
  float m_TiltMax = 75.0f;
  float m_TiltMin = 45.0f;
  bool m_VerticalAutoReturn = false;
  float m_LookAngle = 0.0f;
  float m_TiltAngle = 0.0f;
  core::Vec3 m_PivotEulers{0.0f};
  core::Ref<core::Transform> Target2;
  std::vector<core::Ref<core::GameObject>> Audios;

  void FollowTarget(float deltaTime) override;
  // What the rig needs of the content; gaps are reported. Also run by the steps that work it.
  virtual void check_content() const;

  void on_create() override;

 protected:
  // Audios[2], the hydraulic sound, and Audios[1], the release sound.
  static constexpr std::size_t kHydraulicSound = 2;
  static constexpr std::size_t kReleaseSound = 1;

  template <class T>
  static void bind_shared(core::ClassBuilder<T>& c) {
    c.field("m_MoveSpeed", &T::m_MoveSpeed)
        .field("m_TurnSpeed", &T::m_TurnSpeed)
        .field("m_TurnSmoothing", &T::m_TurnSmoothing)
        .field("m_TiltMax", &T::m_TiltMax)
        .field("m_TiltMin", &T::m_TiltMin)
        .field("m_VerticalAutoReturn", &T::m_VerticalAutoReturn)
        .field("m_LookAngle", &T::m_LookAngle)
        .field("m_TiltAngle", &T::m_TiltAngle)
        .field("m_PivotEulers", &T::m_PivotEulers)
        .field("Target2", &T::Target2)
        .field("Audios", &T::Audios);
  }

  // The rigs stand still while a dialog has stopped time.
  static bool time_stopped();
  audio::AudioSource* sound(std::size_t index) const;
  // A joint turned to (tilt, yaw, the pivot's roll) in the world.
  void aim(core::Transform& joint, float tilt) const;
  // The rig object's own turn toward the yaw, eased when smoothing is set.
  void turn_toward_yaw();
  // The tilt that auto-return gives for the raw vertical input.
  float returned_tilt(float y, float below_zero) const;
  float world_yaw(const core::Transform& of) const { return of.euler_angles().y; }
};

// The arm and bucket rig: "Joystick Move X" turns the arm, "Joystick Move Y" tilts the bucket
// (`Target2`), "Horizontal" tilts the arm (`m_Target`). It hums while the bucket or arm moves and,
// for the excavator, clicks once when the bucket stick is let go.
class FreeLookCam1 : public FreeLookRig {
 public:
  float TiltAngle1 = 0.0f;
  float TurnSpeed1 = 1.5f;
  float TiltMax1 = 75.0f;
  float TiltMin1 = 45.0f;
  bool checkforExcavatoronly = false;
  bool Onetimechecky = true;

  static void bind(core::ClassBuilder<FreeLookCam1>& c);

  void check_content() const override;
  void on_create() override;
  void on_update() override;

  void SetTruckRotation(const core::Transform& obj, float yvalue, bool check);
};

// The boom and slew rig: "Mouse X" slews the excavator's body (`m_Target`), "Mouse Y" tilts the
// boom (`Target2`). Its limits come from the content: by default the boom does not tilt.
class FreeLookCam2 : public FreeLookRig {
 public:
  FreeLookCam2() {
    m_TiltMax = 0.0f;
    m_TiltMin = 0.0f;
  }

  static void bind(core::ClassBuilder<FreeLookCam2>& c);

  void on_update() override;

  void SetRotation(const core::Transform& obj, float yvalue, bool check);
};

}  // namespace sitework::game

#pragma once

#include <initializer_list>
#include <string_view>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// A machine worked through a fixed chain of on-screen buttons. Each press plays one state of the
// machine, hides the pressed button and starts the machine's sound (on the chain's own object);
// fixed delayed calls then stop the sound and reveal the next button. A button is pressable only
// while shown and goes when pressed, so no step can be pressed twice. Nothing cancels the calls
// when the chain is switched off.
class ButtonChain : public MissionStep {
 protected:
  struct ChainButton {
    const core::Ref<core::GameObject>& button;
    std::string_view field;
    std::string_view handler;
  };

  void press(const core::Ref<core::GameObject>& machine, std::string_view machine_field,
             std::string_view state, const core::Ref<core::GameObject>& button,
             std::string_view button_field) const;
  void reveal(const core::Ref<core::GameObject>& button, std::string_view field) const;
  void machine_sound(bool on) const;
  // Whatever the chain itself shows or hides: its panel, pillars, black screen.
  void show(const core::Ref<core::GameObject>& object, std::string_view field, bool on) const;

  void check_chain(const core::Ref<core::GameObject>& machine, std::string_view machine_field,
                   std::initializer_list<std::string_view> states, const core::Ref<core::GameObject>& panel,
                   std::string_view panel_field, std::initializer_list<ChainButton> buttons) const;
};

// The mobile crane sets three pillars in two passes: extend, lower, raise and rotate the arm, then
// lower, raise and rotate again (the arm stays extended). Under a black screen after each rotate,
// the pillars jump to their places.
class CraneControl : public ButtonChain {
 public:
  core::Ref<core::GameObject> CraneArmExtend_Button;
  core::Ref<core::GameObject> CraneArmLower_Button;
  core::Ref<core::GameObject> CraneArmUp_Button;
  core::Ref<core::GameObject> CraneArmRotate_Button;
  core::Ref<core::GameObject> Crane;
  core::Ref<core::GameObject> Crane_Controls;
  core::Ref<core::GameObject> Black_Screen;
  core::Ref<core::GameObject> Pillar1;
  core::Ref<core::GameObject> Pillar2;
  core::Ref<core::GameObject> Pillar3;
  int counter = 0;

  static void bind(core::ClassBuilder<CraneControl>& c);

  void check_content() const override;
  void on_start() override;

  void Crane_Arm_Extend();
  void Crane_Arm_Lower();
  void Crane_Arm_Up();
  void Crane_Arm_Rotate();
  void SecondButton();
  void ThirdButton();
  void FourthButton();
  void Audio_False();
  void Pillar();
  void Anim_Rotate();
  void Black_Screen_False();
  void Success();
};

// A tower crane: move the hook over the pillar, lower the rope, carry the pillar off. The hooked
// pillar rides on the hook during the carry, and under a black screen the placed pillar takes its
// place.
class TowerCraneChain : public ButtonChain {
 public:
  core::Ref<core::GameObject> Crane_Move_Button;
  core::Ref<core::GameObject> Crane_Rope_Button;
  core::Ref<core::GameObject> Crane_MoveUp_Button;
  core::Ref<core::GameObject> Crane;
  core::Ref<core::GameObject> Crane_Controls;
  core::Ref<core::GameObject> Hook;
  core::Ref<core::GameObject> Black_Screen;
  core::Ref<core::GameObject> Pillar1;

  void check_content() const override;
  void on_start() override;

  void Crane_Hook_Move();
  void Crane_Rope_Lower();
  void Crane_Final_Move();
  void Audio_False();
  virtual void Pillar() = 0;
  void Success();

  // What both tower cranes expose; the two-pass crane adds its own.
  template <class T>
  static void bind_tower(core::ClassBuilder<T>& c) {
    c.field("Crane_Move_Button", &T::Crane_Move_Button)
        .field("Crane_Rope_Button", &T::Crane_Rope_Button)
        .field("Crane_MoveUp_Button", &T::Crane_MoveUp_Button)
        .field("Crane", &T::Crane)
        .field("Crane_Controls", &T::Crane_Controls)
        .field("Hook", &T::Hook)
        .field("Black_Screen", &T::Black_Screen)
        .field("Pillar1", &T::Pillar1);
    c.method("Crane_Hook_Move", &T::Crane_Hook_Move)
        .method("Crane_Rope_Lower", &T::Crane_Rope_Lower)
        .method("Crane_Final_Move", &T::Crane_Final_Move)
        .method("Audio_False", &T::Audio_False)
        .method("Pillar", &T::Pillar)
        .method("Success", &T::Success);
  }

 protected:
  // The next button: revealed with the press, or by its own delayed call 3 s later.
  virtual bool reveals_at_once() const = 0;
  // From the final move to the placed pillar.
  virtual float pillar_after() const = 0;
  // The pillar the hook takes now (or none), and what the final move counts.
  struct HookedPillar {
    const core::Ref<core::GameObject>* object = nullptr;
    std::string_view field;
  };
  virtual HookedPillar hooked_pillar() const = 0;
  virtual void carried() {}
  // Every pillar carried: the chain has nothing left to do.
  virtual bool done() const { return false; }
  // The pillars, and any state of the crane beyond the three of the carry.
  virtual void check_pillars() const = 0;

 private:
  // A press that leads on to the next button, now or by the named delayed call.
  void lead_on(std::string_view state, const core::Ref<core::GameObject>& pressed,
               std::string_view pressed_field, const core::Ref<core::GameObject>& next,
               std::string_view next_field, std::string_view reveal_call);
};

// Two pillars in two passes; the placed pillars are `Pillar3` and `Pillar4`.
class TowerCraneControl : public TowerCraneChain {
 public:
  core::Ref<core::GameObject> Pillar2;
  core::Ref<core::GameObject> Pillar3;
  core::Ref<core::GameObject> Pillar4;
  int counter = 0;

  static void bind(core::ClassBuilder<TowerCraneControl>& c);

  void SecondButton();
  void ThirdButton();
  void Pillar() override;
  void Anim_Rotate();

 protected:
  bool reveals_at_once() const override { return false; }
  float pillar_after() const override { return 9.0f; }
  HookedPillar hooked_pillar() const override;
  void carried() override { ++counter; }
  bool done() const override { return counter >= kPillars; }
  void check_pillars() const override;

 private:
  static constexpr int kPillars = 2;
};

// One pillar in one pass; the black screen stays on until the success dialog.
class TowerCraneControlLevel27 : public TowerCraneChain {
 public:
  static void bind(core::ClassBuilder<TowerCraneControlLevel27>& c);

  void Pillar() override;

 protected:
  bool reveals_at_once() const override { return true; }
  float pillar_after() const override { return 10.0f; }
  HookedPillar hooked_pillar() const override { return {&Pillar1, "Pillar1"}; }
  void check_pillars() const override;
};

// The steel bridge is turned, then lowered straight; the level ends 7 s after the second press.
class SteelBridgePlacement : public ButtonChain {
 public:
  core::Ref<core::GameObject> Button_Rotate;
  core::Ref<core::GameObject> ButtonStright;
  core::Ref<core::GameObject> Steel_Bridge;
  core::Ref<core::GameObject> SteelBridge_Controls;

  static void bind(core::ClassBuilder<SteelBridgePlacement>& c);

  void check_content() const override;
  void on_start() override;

  void Steel_Bridge_Rotate();
  void Steel_Bridge_Straight();
  void Button_Rotate_True();
  void Sound_Pause();
  void Success();
};

}  // namespace sitework::game

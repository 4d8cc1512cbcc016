/*
 * Runs the button sequences of the mobile crane, the tower cranes and the steel bridge. A press
 * plays an animation state, hides its button and starts the machine sound; delayed calls by method
 * name then bring the next button and stop the sound, until the last one ends the level in
 * success. The cranes with several passes tell them apart by counter, which has to advance before
 * the delayed Pillar call reads it.
 */
#include "vehicles/button_chains.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/transform.hpp"

namespace sitework::game {

namespace {

// From a press to the next button and the end of its sound.
constexpr float kStepSeconds = 3.0f;
// From the pillars' jump under the black screen to the next pass, and to the success dialog.
constexpr float kNextPassAfterPillar = 3.5f;
constexpr float kSuccessAfterPillar = 4.0f;

}  // namespace

// --- The shared chain.

void ButtonChain::press(const core::Ref<core::GameObject>& machine, std::string_view machine_field,
                        std::string_view state, const core::Ref<core::GameObject>& button,
                        std::string_view button_field) const {
  play_state(need(machine, machine_field), machine_field, state);
  // Hiding the button keeps the step from being pressed again while its delayed calls are still
  // pending; it comes back only through a reveal.
  set_active(need(button, button_field), false);
  machine_sound(true);
}

void ButtonChain::reveal(const core::Ref<core::GameObject>& button, std::string_view field) const {
  set_active(need(button, field), true);
}

// All steps share the one audio source on this object, so a pending stop acts on whichever step is
// sounding by then.
void ButtonChain::machine_sound(bool on) const { sound(&game_object(), "AudioSource", on); }

void ButtonChain::show(const core::Ref<core::GameObject>& object, std::string_view field, bool on) const {
  set_active(need(object, field), on);
}

// Gathers what every chain needs into one content check. State and handler names are plain
// strings, so one renamed in a chain's code has to be renamed in the list it passes here as well.
void ButtonChain::check_chain(const core::Ref<core::GameObject>& machine, std::string_view machine_field,
                              std::initializer_list<std::string_view> states,
                              const core::Ref<core::GameObject>& panel, std::string_view panel_field,
                              std::initializer_list<ChainButton> buttons) const {
  check_states(need(machine, machine_field), machine_field, states);
  need(panel, panel_field);
  for (const ChainButton& b : buttons) check_button(b.button, b.field, b.handler);
  part_of<audio::AudioSource>(&game_object(), "AudioSource", "audio source");
  dialogs();
}

// --- The mobile crane.

void CraneControl::bind(core::ClassBuilder<CraneControl>& c) {
  using C = CraneControl;
  c.field("CraneArmExtend_Button", &C::CraneArmExtend_Button)
      .field("CraneArmLower_Button", &C::CraneArmLower_Button)
      .field("CraneArmUp_Button", &C::CraneArmUp_Button)
      .field("CraneArmRotate_Button", &C::CraneArmRotate_Button)
      .field("Crane", &C::Crane)
      .field("Crane_Controls", &C::Crane_Controls)
      .field("Black_Screen", &C::Black_Screen)
      .field("Pillar1", &C::Pillar1)
      .field("Pillar2", &C::Pillar2)
      .field("Pillar3", &C::Pillar3)
      .field("counter", &C::counter);
  c.method("Crane_Arm_Extend", &C::Crane_Arm_Extend)
      .method("Crane_Arm_Lower", &C::Crane_Arm_Lower)
      .method("Crane_Arm_Up", &C::Crane_Arm_Up)
      .method("Crane_Arm_Rotate", &C::Crane_Arm_Rotate)
      .method("SecondButton", &C::SecondButton)
      .method("ThirdButton", &C::ThirdButton)
      .method("FourthButton", &C::FourthButton)
      .method("Audio_False", &C::Audio_False)
      .method("Pillar", &C::Pillar)
      .method("Anim_Rotate", &C::Anim_Rotate)
      .method("Black_Screen_False", &C::Black_Screen_False)
      .method("Success", &C::Success);
}

void CraneControl::check_content() const {
  // No button plays "BodyStill"; Anim_Rotate does, between the two passes, so it is checked along
  // with the others.
  check_chain(Crane, "Crane", {"Crane_Level_22", "Arm_lower", "Arm_Riase", "Arm Rotate", "BodyStill"},
              Crane_Controls, "Crane_Controls",
              {{CraneArmExtend_Button, "CraneArmExtend_Button", "Crane_Arm_Extend"},
               {CraneArmLower_Button, "CraneArmLower_Button", "Crane_Arm_Lower"},
               {CraneArmUp_Button, "CraneArmUp_Button", "Crane_Arm_Up"},
               {CraneArmRotate_Button, "CraneArmRotate_Button", "Crane_Arm_Rotate"}});
  need(Black_Screen, "Black_Screen");
  need(Pillar1, "Pillar1");
  need(Pillar2, "Pillar2");
  need(Pillar3, "Pillar3");
}

// Shows the panel as a whole and touches no single button, so which of them stand visible in it at
// first is not decided here.
void CraneControl::on_start() { show(Crane_Controls, "Crane_Controls", true); }

void CraneControl::Crane_Arm_Extend() {
  press(Crane, "Crane", "Crane_Level_22", CraneArmExtend_Button, "CraneArmExtend_Button");
  // Both calls fall due 3 s after the press, so the step's sound ends as the next button appears.
  invoke("SecondButton", kStepSeconds);
  invoke("Audio_False", kStepSeconds);
}

void CraneControl::Crane_Arm_Lower() {
  press(Crane, "Crane", "Arm_lower", CraneArmLower_Button, "CraneArmLower_Button");
  invoke("ThirdButton", kStepSeconds);
  invoke("Audio_False", kStepSeconds);
}

void CraneControl::Crane_Arm_Up() {
  press(Crane, "Crane", "Arm_Riase", CraneArmUp_Button, "CraneArmUp_Button");
  invoke("FourthButton", kStepSeconds);
  invoke("Audio_False", kStepSeconds);
}

// The sound runs on to 7 s: past the black screen of the pillar, to the moment the second pass
// can start.
void CraneControl::Crane_Arm_Rotate() {
  press(Crane, "Crane", "Arm Rotate", CraneArmRotate_Button, "CraneArmRotate_Button");
  // Counted at the press, 3.5 s before Pillar runs, so Pillar reads 1 in the first pass and 2 in
  // the second.
  ++counter;
  // The 7 s are the 3.5 s until Pillar plus the 3.5 s from there to Anim_Rotate. Changing either
  // delay moves the start of the second pass away from the end of the sound.
  invoke("Audio_False", 7.0f);
  invoke("Pillar", 3.5f);
}

void CraneControl::SecondButton() { reveal(CraneArmLower_Button, "CraneArmLower_Button"); }
void CraneControl::ThirdButton() { reveal(CraneArmUp_Button, "CraneArmUp_Button"); }
void CraneControl::FourthButton() { reveal(CraneArmRotate_Button, "CraneArmRotate_Button"); }
void CraneControl::Audio_False() { machine_sound(false); }

void CraneControl::Pillar() {
  // Any count other than 1 or 2 does nothing: no pillar, no black screen and no end of the level.
  if (counter == 1) {
    show(Black_Screen, "Black_Screen", true);
    show(Pillar1, "Pillar1", true);
    show(Pillar3, "Pillar3", true);
    invoke("Black_Screen_False", 1.0f);
    invoke("Anim_Rotate", kNextPassAfterPillar);
  } else if (counter == 2) {
    show(Black_Screen, "Black_Screen", true);
    show(Pillar2, "Pillar2", true);
    invoke("Black_Screen_False", 1.0f);
    // This pass schedules no Anim_Rotate, so no button is revealed after it and the chain ends
    // here.
    invoke("Success", kSuccessAfterPillar);
  }
}

// The second pass starts at the lower step: the arm stays extended.
void CraneControl::Anim_Rotate() {
  play_state(need(Crane, "Crane"), "Crane", "BodyStill");
  reveal(CraneArmLower_Button, "CraneArmLower_Button");
}

void CraneControl::Black_Screen_False() { show(Black_Screen, "Black_Screen", false); }
void CraneControl::Success() { success_end(); }

// --- The tower cranes.

void TowerCraneChain::check_content() const {
  check_chain(Crane, "Crane", {"TowerCrane", "RopeDown", "FinalMove"}, Crane_Controls, "Crane_Controls",
              {{Crane_Move_Button, "Crane_Move_Button", "Crane_Hook_Move"},
               {Crane_Rope_Button, "Crane_Rope_Button", "Crane_Rope_Lower"},
               {Crane_MoveUp_Button, "Crane_MoveUp_Button", "Crane_Final_Move"}});
  need(Hook, "Hook");
  need(Black_Screen, "Black_Screen");
  need(Pillar1, "Pillar1");
  // Pillars beyond the first differ from crane to crane, so each derived class checks its own.
  check_pillars();
}

void TowerCraneChain::on_start() { show(Crane_Controls, "Crane_Controls", true); }

void TowerCraneChain::Crane_Hook_Move() {
  // After the last carry the chain reveals this button once more on its way to the success
  // dialog. A press then would start a carry with no pillar left, whose chain never comes back to
  // an end, so it does nothing.
  if (done()) return;
  lead_on("TowerCrane", Crane_Move_Button, "Crane_Move_Button", Crane_Rope_Button, "Crane_Rope_Button",
          "SecondButton");
}

void TowerCraneChain::Crane_Rope_Lower() {
  lead_on("RopeDown", Crane_Rope_Button, "Crane_Rope_Button", Crane_MoveUp_Button, "Crane_MoveUp_Button",
          "ThirdButton");
}

// The common part of the first two tower steps: press, then reveal the next button either at once
// or 3 s later. When it is revealed at once, reveal_call goes unused.
void TowerCraneChain::lead_on(std::string_view state, const core::Ref<core::GameObject>& pressed,
                              std::string_view pressed_field, const core::Ref<core::GameObject>& next,
                              std::string_view next_field, std::string_view reveal_call) {
  press(Crane, "Crane", state, pressed, pressed_field);
  if (reveals_at_once()) {
    reveal(next, next_field);
  } else {
    // The call goes by name, so reveal_call has to match a bound method, as SecondButton and
    // ThirdButton do in TowerCraneControl::bind.
    invoke(reveal_call, kStepSeconds);
  }
  invoke("Audio_False", kStepSeconds);
}

void TowerCraneChain::Crane_Final_Move() {
  // The pillar is chosen before carried() runs: TowerCraneControl hooks Pillar1 at counter 0,
  // while its delayed Pillar call handles that same carry at counter 1.
  if (const HookedPillar pillar = hooked_pillar(); pillar.object) {
    core::GameObject* carried_pillar = need(*pillar.object, pillar.field);
    core::GameObject* hook = need(Hook, "Hook");
    // Attached before "FinalMove" starts, so the pillar goes along with the hook. If either object
    // is missing only the attaching is skipped; the animation and the delayed calls still run.
    if (carried_pillar && hook) carried_pillar->transform().set_parent(&hook->transform(), true);
  }
  press(Crane, "Crane", "FinalMove", Crane_MoveUp_Button, "Crane_MoveUp_Button");
  carried();
  invoke("Audio_False", kStepSeconds);
  invoke("Pillar", pillar_after());
}

void TowerCraneChain::Audio_False() { machine_sound(false); }
void TowerCraneChain::Success() { success_end(); }

void TowerCraneControl::bind(core::ClassBuilder<TowerCraneControl>& c) {
  using C = TowerCraneControl;
  // bind_tower registers what the tower cranes share. The further pillars, counter and the delayed
  // calls added below belong to this crane alone.
  bind_tower(c);
  c.field("Pillar2", &C::Pillar2)
      .field("Pillar3", &C::Pillar3)
      .field("Pillar4", &C::Pillar4)
      .field("counter", &C::counter);
  c.method("SecondButton", &C::SecondButton)
      .method("ThirdButton", &C::ThirdButton)
      .method("Anim_Rotate", &C::Anim_Rotate);
}

void TowerCraneControl::check_pillars() const {
  // Only this crane's Anim_Rotate plays "New State", so it is checked here and not in the shared
  // list.
  check_states(need(Crane, "Crane"), "Crane", {"New State"});
  need(Pillar2, "Pillar2");
  need(Pillar3, "Pillar3");
  need(Pillar4, "Pillar4");
}

TowerCraneChain::HookedPillar TowerCraneControl::hooked_pillar() const {
  // At this point counter is the number of carries already made. From 2 on the result has a null
  // object, which Crane_Final_Move takes as nothing to attach.
  if (counter == 0) return {&Pillar1, "Pillar1"};
  if (counter == 1) return {&Pillar2, "Pillar2"};
  return {};
}

void TowerCraneControl::SecondButton() { reveal(Crane_Rope_Button, "Crane_Rope_Button"); }
void TowerCraneControl::ThirdButton() { reveal(Crane_MoveUp_Button, "Crane_MoveUp_Button"); }

void TowerCraneControl::Pillar() {
  // Under the black screen the carried pillar is hidden and another shown in its stead: Pillar3
  // for Pillar1 after the first carry, Pillar4 for Pillar2 after the second.
  if (counter == 1) {
    show(Black_Screen, "Black_Screen", true);
    show(Pillar1, "Pillar1", false);
    show(Pillar3, "Pillar3", true);
    invoke("Anim_Rotate", kNextPassAfterPillar);
  } else if (counter == 2) {
    show(Pillar2, "Pillar2", false);
    show(Pillar4, "Pillar4", true);
    show(Black_Screen, "Black_Screen", true);
    // Needed after the last carry too, since Anim_Rotate is what takes the black screen away. It
    // runs at 3.5 s, and Success follows at 4 s.
    invoke("Anim_Rotate", kNextPassAfterPillar);
    invoke("Success", kSuccessAfterPillar);
  }
}

void TowerCraneControl::Anim_Rotate() {
  // The crane is put back while the screen is still black, so the jump to its starting state is
  // not seen. The screen has then been black for 3.5 s, as this crane has no separate call to
  // clear it.
  play_state(need(Crane, "Crane"), "Crane", "New State");
  reveal(Crane_Move_Button, "Crane_Move_Button");
  show(Black_Screen, "Black_Screen", false);
}

void TowerCraneControlLevel27::bind(core::ClassBuilder<TowerCraneControlLevel27>& c) { bind_tower(c); }

// Nothing to add: Pillar1, the one pillar this crane uses, is covered by the shared check.
void TowerCraneControlLevel27::check_pillars() const {}

void TowerCraneControlLevel27::Pillar() {
  // There is a single carry, so no counter is consulted. No call clears the black screen here, and
  // Success comes 4 s later.
  show(Black_Screen, "Black_Screen", true);
  show(Pillar1, "Pillar1", false);
  invoke("Success", kSuccessAfterPillar);
}

// --- The steel bridge.

void SteelBridgePlacement::bind(core::ClassBuilder<SteelBridgePlacement>& c) {
  using C = SteelBridgePlacement;
  c.field("Button_Rotate", &C::Button_Rotate)
      .field("ButtonStright", &C::ButtonStright)
      .field("Steel_Bridge", &C::Steel_Bridge)
      .field("SteelBridge_Controls", &C::SteelBridge_Controls);
  c.method("Steel_Bridge_Rotate", &C::Steel_Bridge_Rotate)
      .method("Steel_Bridge_Straight", &C::Steel_Bridge_Straight)
      .method("Button_Rotate_True", &C::Button_Rotate_True)
      .method("Sound_Pause", &C::Sound_Pause)
      .method("Success", &C::Success);
}

void SteelBridgePlacement::check_content() const {
  check_chain(Steel_Bridge, "Steel_Bridge", {"BridgeSteel", "Bridge Steel_Straight"}, SteelBridge_Controls,
              "SteelBridge_Controls",
              {{Button_Rotate, "Button_Rotate", "Steel_Bridge_Rotate"},
               {ButtonStright, "ButtonStright", "Steel_Bridge_Straight"}});
}

void SteelBridgePlacement::on_start() { show(SteelBridge_Controls, "SteelBridge_Controls", true); }

void SteelBridgePlacement::Steel_Bridge_Rotate() {
  press(Steel_Bridge, "Steel_Bridge", "BridgeSteel", Button_Rotate, "Button_Rotate");
  // One call at 7 s does both jobs, revealing the second button and stopping the sound, so this
  // step schedules no separate stop.
  invoke("Button_Rotate_True", 7.0f);
}

void SteelBridgePlacement::Steel_Bridge_Straight() {
  press(Steel_Bridge, "Steel_Bridge", "Bridge Steel_Straight", ButtonStright, "ButtonStright");
  // The sound stops 2 s before the success call, which comes 7 s after the press.
  invoke("Sound_Pause", 5.0f);
  invoke("Success", 7.0f);
}

void SteelBridgePlacement::Button_Rotate_True() {
  // It is the second step's button that appears; Button_Rotate stays hidden after its press, so
  // the bridge is rotated once.
  reveal(ButtonStright, "ButtonStright");
  machine_sound(false);
}

void SteelBridgePlacement::Sound_Pause() { machine_sound(false); }
void SteelBridgePlacement::Success() { success_end(); }

}  // namespace sitework::game

// The crane, tower-crane and steel-bridge chains, worked press by press as a person would: each
// timeline starts at a press and lists what the chain shows, plays and sounds at its delays.
#include "vehicles/button_chains.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "missions/machine_scene.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Shared base for the chain tests: chain() builds the machine, the sounding owner and its buttons,
// and returns the component under test. The props declared here are wired into the component's
// fields by each test's fill callback and then read by its probes.
class ButtonChains : public MachineScene {
 protected:
  // The chain's object carries its machine sound; the first button is shown, the others wait.
  template <class Chain>
  Chain& chain(std::string_view class_name, std::string_view controller,
               std::vector<std::pair<core::Ref<GameObject> Chain::*, const char*>> buttons,
               const std::function<void(Chain&)>& fill) {
    // The machine must exist before the component is added, because the fill callbacks of the
    // tests copy machine_ into the component and it is null until this line has run.
    machine_ = &animated("Machine", controller);
    GameObject& owner = sounding(thing(std::string(class_name)));
    // Runs parallel to buttons, so one index links a created button to the member pointer it is
    // stored through. For the steel bridge, made[0] goes to Button_Rotate and made[1] to
    // ButtonStright.
    std::vector<GameObject*> made;
    // The object name doubles as the key into kHandlers, and at() throws for a name without an
    // entry, so a new button needs a row there first. Only index 0 gets true for the shown flag.
    for (std::size_t i = 0; i < buttons.size(); ++i)
      made.push_back(&button(buttons[i].second, owner, std::string(class_name),
                             kHandlers.at(buttons[i].second), i == 0));
    // The button fields are set before fill runs, so a callback finds them in place and could
    // still replace one.
    return owner.add_component<Chain>([&](Chain& c) {
      for (std::size_t i = 0; i < buttons.size(); ++i) c.*(buttons[i].first) = made[i];
      fill(c);
    });
  }
  static bool shown(const core::Ref<GameObject>& b) { return active(*b); }
  // Looks for the sound on the component's own object, which is the owner that chain() passed
  // through sounding(), not on the machine.
  bool sound(const core::Component& c) { return playing(c.game_object()); }

  GameObject* machine_ = nullptr;
  // Panel and black screen both start inactive, so a panel found active at time 0 was switched on
  // by the chain itself.
  GameObject& panel_ = thing("Controls", {}, false);
  GameObject& black_ = thing("Black_Screen", {}, false);

 private:
  // Maps a button's object name to the name of the method it calls on the owner's component. These
  // are plain strings, so renaming a method in a chain class does not break the build here; the
  // press fails at run time instead.
  static inline const std::map<std::string, std::string> kHandlers = {
      {"CraneArmExtend_Button", "Crane_Arm_Extend"}, {"CraneArmLower_Button", "Crane_Arm_Lower"},
      {"CraneArmUp_Button", "Crane_Arm_Up"},         {"CraneArmRotate_Button", "Crane_Arm_Rotate"},
      {"Crane_Move_Button", "Crane_Hook_Move"},      {"Crane_Rope_Button", "Crane_Rope_Lower"},
      {"Crane_MoveUp_Button", "Crane_Final_Move"},   {"Button_Rotate", "Steel_Bridge_Rotate"},
      {"ButtonStright", "Steel_Bridge_Straight"}};
};

// Extend is pressed once, then lower, raise and rotate are worked twice. The first pass reveals
// pillars 1 and 3, the second pillar 2 and then the success dialog.
TEST_F(ButtonChains, TheMobileCraneSetsThreePillarsInTwoPassesTheSecondFromTheLowerStep) {
  using C = CraneControl;
  // The pillars start hidden because this chain's work is to reveal them; nothing is carried.
  GameObject& pillar1 = thing("Pillar1", {}, false);
  GameObject& pillar2 = thing("Pillar2", {}, false);
  GameObject& pillar3 = thing("Pillar3", {}, false);
  auto& crane = chain<C>("CraneControl", "mobile_crane",
                         {{&C::CraneArmExtend_Button, "CraneArmExtend_Button"},
                          {&C::CraneArmLower_Button, "CraneArmLower_Button"},
                          {&C::CraneArmUp_Button, "CraneArmUp_Button"},
                          {&C::CraneArmRotate_Button, "CraneArmRotate_Button"}},
                         [&](C& c) {
                           c.Crane = machine_;
                           c.Crane_Controls = &panel_;
                           c.Black_Screen = &black_;
                           c.Pillar1 = &pillar1;
                           c.Pillar2 = &pillar2;
                           c.Pillar3 = &pillar3;
                         });
  // One step before the first table, so that the component has started and has had its chance to
  // show the panel.
  step();
  // The labels tie the tables below to these probes. The lambdas hold references to the locals and
  // to the crane component, so they read the current state each time they are evaluated.
  watch({{"panel", [&] { return active(panel_); }},
         {"extend", [&] { return shown(crane.CraneArmExtend_Button); }},
         {"lower", [&] { return shown(crane.CraneArmLower_Button); }},
         {"raise", [&] { return shown(crane.CraneArmUp_Button); }},
         {"rotate", [&] { return shown(crane.CraneArmRotate_Button); }},
         {"sound", [&] { return sound(crane); }},
         {"black screen", [&] { return active(black_); }},
         {"pillar 1", [&] { return active(pillar1); }},
         {"pillar 2", [&] { return active(pillar2); }},
         {"pillar 3", [&] { return active(pillar3); }},
         {"body still", [&] { return in_state(*machine_, "BodyStill"); }},
         {"success dialog", [&] { return success_panel(); }}});
  // Gives every probe a starting value; the later tables name only some of them.
  follow({{0,
           {{"panel", true},
            {"extend", true},
            {"lower", false},
            {"raise", false},
            {"rotate", false},
            {"sound", false},
            {"black screen", false},
            {"pillar 1", false},
            {"pillar 2", false},
            {"pillar 3", false},
            {"body still", false},
            {"success dialog", false}}}});
  press(*crane.CraneArmExtend_Button);
  EXPECT_TRUE(in_state(*machine_, "Crane_Level_22"));
  follow({{0, {{"extend", false}, {"sound", true}}}, {3, {{"lower", true}, {"sound", false}}}});
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    press(*crane.CraneArmLower_Button);
    EXPECT_TRUE(in_state(*machine_, "Arm_lower"));
    // The first pass ends with the body still at 7 s, so in the second pass this entry proves that
    // pressing lower leaves that state at once.
    follow({{0, {{"lower", false}, {"sound", true}, {"body still", false}}},
            {3, {{"raise", true}, {"sound", false}}}});
    press(*crane.CraneArmUp_Button);
    EXPECT_TRUE(in_state(*machine_, "Arm_Riase"));
    follow({{0, {{"raise", false}, {"sound", true}}}, {3, {{"rotate", true}, {"sound", false}}}});
    press(*crane.CraneArmRotate_Button);
    EXPECT_TRUE(in_state(*machine_, "Arm Rotate"));
    // Read straight after the press, before the 7 s timeline runs: the pass is counted when rotate
    // is pressed, not when the move has ended.
    EXPECT_EQ(crane.counter, pass);
    if (pass == 1) {
      // The pillars appear at the moment the screen goes black, which hides the change for 1 s
      // (3.5 to 4.5). Lower comes back at 7 s and is what lets the second pass begin.
      follow({{0, {{"rotate", false}, {"sound", true}}},
              {3.5, {{"black screen", true}, {"pillar 1", true}, {"pillar 3", true}}},
              {4.5, {{"black screen", false}}},
              {7, {{"sound", false}, {"lower", true}, {"body still", true}}}});
    } else {
      // Here lower is not expected back; half a second after the sound ends, at 7.5 s, the dialog
      // appears.
      follow({{0, {{"rotate", false}, {"sound", true}}},
              {3.5, {{"black screen", true}, {"pillar 2", true}}},
              {4.5, {{"black screen", false}}},
              {7, {{"sound", false}}},
              {7.5, {{"success dialog", true}}}});
    }
  }
  // front() on an empty list would be undefined, but gtest evaluates the streamed message only
  // when the expectation fails, and then the list has an entry.
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// Adds the hook and the first pillar, which both tower-crane tests need, and one builder for two
// component classes that share these field names.
class TowerCranes : public ButtonChains {
 protected:
  // The extra callback runs after the common fields are set, so it can add to them or override
  // them. By default it does nothing, which is enough for a crane with one pillar.
  template <class C>
  C& tower(
      std::string_view class_name, const std::function<void(C&)>& more = [](C&) {}) {
    return chain<C>(class_name, "tower_crane",
                    {{&C::Crane_Move_Button, "Crane_Move_Button"},
                     {&C::Crane_Rope_Button, "Crane_Rope_Button"},
                     {&C::Crane_MoveUp_Button, "Crane_MoveUp_Button"}},
                    [&](C& c) {
                      c.Crane = machine_;
                      c.Crane_Controls = &panel_;
                      c.Hook = &hook_;
                      c.Black_Screen = &black_;
                      c.Pillar1 = &pillar1_;
                      more(c);
                    });
  }
  // Compares parent addresses, so it holds only for a direct child of the hook.
  bool hooked(GameObject& pillar) { return pillar.transform().parent() == &hook_.transform(); }

  // The hook hangs at height 12 while the pillars lie at 0, so a careless attachment shows: a
  // pillar at (4, 0, 0) that kept those numbers as its local position would jump to (4, 12, 0).
  GameObject& hook_ = thing("Hook", {0, 12, 0});
  GameObject& pillar1_ = thing("Pillar1", {4, 0, 0});
};

// Pillars 1 and 2 are the ones carried, 3 and 4 the ones set in place: behind each black screen
// the carried pillar is hidden and its placed counterpart shown.
TEST_F(TowerCranes, TheTowerCraneCarriesTwoPillarsUnderBlackScreensOf3AndAHalfSeconds) {
  GameObject& pillar2 = thing("Pillar2", {8, 0, 0});
  GameObject& pillar3 = thing("Pillar3", {}, false);
  GameObject& pillar4 = thing("Pillar4", {}, false);
  auto& crane = tower<TowerCraneControl>("TowerCraneControl", [&](TowerCraneControl& c) {
    c.Pillar2 = &pillar2;
    c.Pillar3 = &pillar3;
    c.Pillar4 = &pillar4;
  });
  step();
  watch({{"panel", [&] { return active(panel_); }},
         {"move", [&] { return shown(crane.Crane_Move_Button); }},
         {"rope", [&] { return shown(crane.Crane_Rope_Button); }},
         {"carry", [&] { return shown(crane.Crane_MoveUp_Button); }},
         {"sound", [&] { return sound(crane); }},
         {"black screen", [&] { return active(black_); }},
         {"pillar 1", [&] { return active(pillar1_); }},
         {"pillar 2", [&] { return active(pillar2); }},
         {"pillar 3", [&] { return active(pillar3); }},
         {"pillar 4", [&] { return active(pillar4); }},
         {"success dialog", [&] { return success_panel(); }}});
  follow({{0,
           {{"panel", true},
            {"move", true},
            {"rope", false},
            {"carry", false},
            {"sound", false},
            {"black screen", false},
            {"pillar 1", true},
            {"pillar 2", true},
            {"pillar 3", false},
            {"pillar 4", false},
            {"success dialog", false}}}});
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    GameObject& carried = pass == 1 ? pillar1_ : pillar2;
    // A copy taken before the first press of the pass, so movement caused by any of the three
    // presses would show in the distance check below.
    const core::Vec3 lying_at = carried.transform().position();
    press(*crane.Crane_Move_Button);
    EXPECT_TRUE(in_state(*machine_, "TowerCrane"));
    follow({{0, {{"move", false}, {"sound", true}}}, {3, {{"rope", true}, {"sound", false}}}});
    press(*crane.Crane_Rope_Button);
    EXPECT_TRUE(in_state(*machine_, "RopeDown"));
    follow({{0, {{"rope", false}, {"sound", true}}}, {3, {{"carry", true}, {"sound", false}}}});
    press(*crane.Crane_MoveUp_Button);
    EXPECT_TRUE(hooked(carried));
    EXPECT_LT(glm::length(carried.transform().position() - lying_at), 1e-4f) << "taken where it lay";
    if (pass == 1) {
      // The screen is black from 9 to 12.5 s, the 3.5 s of the test's name, and the move button
      // returns as it clears.
      follow({{0, {{"carry", false}, {"sound", true}}},
              {3, {{"sound", false}}},
              {9, {{"black screen", true}, {"pillar 1", false}, {"pillar 3", true}}},
              {12.5, {{"black screen", false}, {"move", true}}}});
      EXPECT_TRUE(in_state(*machine_, "New State"));
    } else {
      follow({{0, {{"carry", false}, {"sound", true}}},
              {3, {{"sound", false}}},
              {9, {{"black screen", true}, {"pillar 2", false}, {"pillar 4", true}}},
              {12.5, {{"black screen", false}, {"move", true}}}});
    }
  }
  // The move button is back once more on the way to the success dialog: pressing it now starts
  // nothing.
  press(*crane.Crane_Move_Button);
  EXPECT_TRUE(in_state(*machine_, "New State"));
  // The animation state alone would not reveal a press that had queued its delayed call.
  EXPECT_FALSE(crane.is_invoking("SecondButton"));
  // Leaves 0.03 s of slack after the 13 s mark, about half a second after the move button returned
  // at 12.5 s.
  run_to(13.03);
  EXPECT_TRUE(success_panel()) << "13 s after the second carry";
  EXPECT_FALSE(sound(crane));
  EXPECT_EQ(crane.counter, 2);
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// Unlike the other tower crane, the next button shows in the same instant as the press, while the
// sound still runs its 3 s.
TEST_F(TowerCranes, TheLevel27CraneRevealsEachButtonAtOnceAndPlacesItsPillar10sAfterTheCarry) {
  auto& crane = tower<TowerCraneControlLevel27>("TowerCraneControlLevel27");
  step();
  watch({{"move", [&] { return shown(crane.Crane_Move_Button); }},
         {"rope", [&] { return shown(crane.Crane_Rope_Button); }},
         {"carry", [&] { return shown(crane.Crane_MoveUp_Button); }},
         {"sound", [&] { return sound(crane); }},
         {"black screen", [&] { return active(black_); }},
         {"pillar", [&] { return active(pillar1_); }},
         {"success dialog", [&] { return success_panel(); }}});
  follow({{0,
           {{"move", true},
            {"rope", false},
            {"carry", false},
            {"sound", false},
            {"black screen", false},
            {"pillar", true},
            {"success dialog", false}}}});
  press(*crane.Crane_Move_Button);
  follow({{0, {{"move", false}, {"rope", true}, {"sound", true}}}, {3, {{"sound", false}}}});
  press(*crane.Crane_Rope_Button);
  follow({{0, {{"rope", false}, {"carry", true}, {"sound", true}}}, {3, {{"sound", false}}}});
  press(*crane.Crane_MoveUp_Button);
  EXPECT_TRUE(hooked(pillar1_));
  // No other pillar takes the place of the carried one here; the dialog follows 4 s after the
  // screen goes black.
  follow({{0, {{"carry", false}, {"sound", true}}},
          {3, {{"sound", false}}},
          {10, {{"black screen", true}, {"pillar", false}}},
          {14, {{"success dialog", true}}}});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

TEST_F(ButtonChains, TheSteelBridgeTurnsThenGoesStraightAndTheLevelEnds7sLater) {
  using C = SteelBridgePlacement;
  auto& bridge =
      chain<C>("SteelBridgePlacement", "steel_bridge",
               {{&C::Button_Rotate, "Button_Rotate"}, {&C::ButtonStright, "ButtonStright"}}, [&](C& c) {
                 c.Steel_Bridge = machine_;
                 c.SteelBridge_Controls = &panel_;
               });
  step();
  watch({{"panel", [&] { return active(panel_); }},
         {"rotate", [&] { return shown(bridge.Button_Rotate); }},
         {"straighten", [&] { return shown(bridge.ButtonStright); }},
         {"sound", [&] { return sound(bridge); }},
         {"success dialog", [&] { return success_panel(); }}});
  follow({{0,
           {{"panel", true},
            {"rotate", true},
            {"straighten", false},
            {"sound", false},
            {"success dialog", false}}}});
  press(*bridge.Button_Rotate);
  EXPECT_TRUE(in_state(*machine_, "BridgeSteel"));
  // On the turn the sound and the wait for the next button both last 7 s; on the straight move the
  // sound stops at 5 s and the dialog still comes at 7.
  follow({{0, {{"rotate", false}, {"sound", true}}}, {7, {{"straighten", true}, {"sound", false}}}});
  press(*bridge.ButtonStright);
  EXPECT_TRUE(in_state(*machine_, "Bridge Steel_Straight"));
  follow({{0, {{"straighten", false}, {"sound", true}}},
          {5, {{"sound", false}}},
          {7, {{"success dialog", true}}}});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

}  // namespace
}  // namespace sitework::game::testing

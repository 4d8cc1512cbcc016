// What the tipping, crane and chain steps need of their content is named when the level comes up;
// at run time the step skips what it cannot do and the level plays on.
#include <gtest/gtest.h>

#include "missions/crane_cutscenes.hpp"
#include "missions/machine_scene.hpp"
#include "missions/tipping_steps.hpp"
#include "vehicles/button_chains.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Plays machine steps whose content has one defect and checks that the defect is reported once and
// the step still goes on. A row's play function builds a zone or owner, adds the step with its
// fields filled, starts it and asserts on what is left of the timeline. The loop in the test then
// compares the collected content errors with the row's text and loads a fresh scene. Rows share
// the engine, the log and the time scale, so the loop clears or restores what the next row depends
// on.
class MachineContent : public MachineScene {
 protected:
  // The animator starts disabled, so a later true from animating() shows that the step switched it
  // on. Passing false leaves out the audio source, which is the defect of the
  // ParkingPoint47Level2ndParking row.
  GameObject& tipper(bool with_sound = true) {
    GameObject& t = animated("Tipper", "tipper", false);
    return with_sound ? sounding(t) : t;
  }
  // Fills the fields that two of the steps inherit from SandTipping. Four of them share a single
  // hidden object, since these rows assert nothing about those parts.
  void sand_tip(SandTipping& s, GameObject& anim) {
    s.Current_Vehicle = &car();
    s.Truck_Anim = anim.get_component<anim::Animator>();
    s.Truck_Sand = &animated("Truck_Sand", "load");
    s.Road_Sand = s.Snad_Particles = s.Cam_Rotate = s.Camera = &thing("Part", {}, false);
  }
};

TEST_F(MachineContent, IsNamedWhenTheLevelComesUpAndSkippedWhenTheStepRuns) {
  struct Row {
    const char* error;
    std::function<void()> play;  // builds the step and plays it through
  };
  const Row rows[] = {
      {"scenes/mission.json:Dump:ParkingPoint13Level.Back_Cube: \"Back_Cube\" has no child 3",
       [&] {
         // Nothing is parented to this object, so the lookup of child 3 named in the error cannot
         // succeed.
         GameObject& back = thing("Back_Cube", {}, false);
         GameObject& z = zone("Dump", {0, 0, 30});
         GameObject& tip = button("Truck_Button", z, "ParkingPoint13Level", "Truck_Button_Func");
         GameObject& anim = tipper();
         z.add_component<ParkingPoint13Level>([&](ParkingPoint13Level& s) {
           s.Current_Vehicle = &car();
           s.Truck_Button = &tip;
           s.Truck_Body = &thing("Truck_Body");
           s.Truck_Body->add_component<physics::BoxCollider>();
           s.Camera_Rotate = s.Camera = &thing("Camera", {}, false);
           s.Back_Cube = &back;
           s.Truck_Anim = anim.get_component<anim::Animator>();
         });
         enter(z);
         run_to(1.1);
         press(tip);
         // Restarts the clock at the press, so the 15.1 s below count from the press and not from
         // the drive-in.
         entered_at_ = now();
         run_to(15.1);
         EXPECT_TRUE(animating(anim));
         EXPECT_TRUE(success_panel()) << "the level still ends";
       }},
      {"scenes/mission.json:Dump:ParkingPoint14Level2ndParking.Truck_Button: \"Truck_Button\" is not bound "
       "to "
       "ParkingPoint14Level2ndParking.Truck_Button_Func",
       [&] {
         GameObject& z = zone("Dump", {0, 0, 30});
         // The target and class are right and the method name alone differs from the expected
         // Truck_Button_Func, so the press still lands on the step.
         GameObject& tip = button("Truck_Button", z, "ParkingPoint14Level2ndParking", "Truck_Control");
         GameObject& anim = tipper();
         z.add_component<ParkingPoint14Level2ndParking>([&](ParkingPoint14Level2ndParking& s) {
           sand_tip(s, anim);
           s.Truck_Button = &tip;
         });
         enter(z);
         run_to(1.1);
         press(tip);
         // The clock was not restarted here: 3.0 s after the drive-in is 1.9 s after the press at
         // 1.1 s.
         run_to(3.0);
         EXPECT_FALSE(animating(anim)) << "the press reaches the wrong method";
       }},
      {"scenes/mission.json:Dump:ParkingPoint47Level2ndParking.Truck_Anim: \"Tipper\" has no audio source",
       [&] {
         GameObject& z = zone("Dump", {0, 0, 30});
         GameObject& anim = tipper(false);
         z.add_component<ParkingPoint47Level2ndParking>(
             [&](ParkingPoint47Level2ndParking& s) { sand_tip(s, anim); });
         enter(z);
         run_to(17.1);
         EXPECT_TRUE(animating(anim)) << "it tips without its sound";
         EXPECT_TRUE(success_panel());
       }},
      {"scenes/mission.json:Under_The_Crane:ParkingPointA46Level.Crane: \"Crane\" has no animation state "
       "\"RopeDown\"",
       [&] {
         // This controller has TowerCrane and FinalMove but no RopeDown, so one state of the
         // sequence is absent.
         GameObject& crane = animated("Crane", "crane_without_rope");
         GameObject& z = zone("Under_The_Crane", {0, 0, 30});
         z.add_component<ParkingPointA46Level>([&](ParkingPointA46Level& s) {
           s.Current_Vehicle = &car();
           s.Camera = s.Next_Parking_Point = s.Pipe_in_Crane = s.Pipe_in_Truck = s.Pipe_On_Ground =
               &thing("Part", {}, false);
           s.Crane = &crane;
         });
         enter(z);
         run_to(19.1);
         EXPECT_FALSE(kinematic(car())) << "the truck is given back at 19 s all the same";
       }},
      {"scenes/mission.json:TowerCraneControl:TowerCraneControl.Crane_Rope_Button: \"Crane_Rope_Button\" has "
       "no "
       "button",
       [&] {
         GameObject& owner = sounding(thing("TowerCraneControl"));
         // Created shown, because press() asserts that the button is active before it clicks.
         GameObject& move = button("Crane_Move_Button", owner, "TowerCraneControl", "Crane_Hook_Move", true);
         // A plain object without a ui::Button component; it can be switched on but has no click
         // to receive.
         GameObject& rope = thing("Crane_Rope_Button", {}, false);
         GameObject& up = button("Crane_MoveUp_Button", owner, "TowerCraneControl", "Crane_Final_Move");
         owner.add_component<TowerCraneControl>([&](TowerCraneControl& c) {
           c.Crane_Move_Button = &move;
           c.Crane_Rope_Button = &rope;
           c.Crane_MoveUp_Button = &up;
           c.Crane = &animated("Crane", "tower_crane");
           c.Crane_Controls = c.Hook = c.Black_Screen = &thing("Part", {}, false);
           c.Pillar1 = c.Pillar2 = c.Pillar3 = c.Pillar4 = &thing("Pillar");
         });
         // There is no zone to enter in this row, so the clock is started by hand just before the
         // press.
         entered_at_ = now();
         press(move);
         run_to(3.1);
         EXPECT_TRUE(active(rope)) << "shown, though nothing can press it";
       }},
      {"scenes/mission.json:Loading:ParkingPoint47Level.Pipes: is not set",
       [&] {
         GameObject& z = zone("Loading", {0, 0, 30});
         // Pipes is the one field left unset on purpose, and the report names it without an
         // object.
         z.add_component<ParkingPoint47Level>([&](ParkingPoint47Level& s) {
           s.Current_Vehicle = &car();
           s.Next_ParkingPoint = s.Arrows = s.SandParticles = s.FillingBar = s.Camera = s.Pipe_in_Crane =
               s.Pipe_On_Ground = &thing("Part", {}, false);
           s.Truck_Sand = &animated("Truck_Sand", "load");
           s.Crane = &animated("Crane", "tower_crane");
         });
         step();
         entered_at_ = now();
         run_to(19.1);
         EXPECT_TRUE(active(*setup().DrivingControls)) << "the cut-scene gives the driving back";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    // Drops reports from the previous row and scene load, so the comparison below sees this row's
    // errors alone.
    engine_.service<scene::ContentReports>().clear();
    row.play();
    // Compares the whole list, so a second, unexpected report fails the row as well.
    EXPECT_EQ(content_errors(), std::vector<std::string>{row.error});
    EXPECT_EQ(log_.count(row.error), 1) << "reported once, when the level came up";

    ASSERT_TRUE(scenes().load("GamePlay"));  // the next row plays a level of its own
    // Repeats for the newly loaded scene what the MachineScene constructor did for the first one.
    dialogs().Objective_Panel = &thing("Objective_Panel");
    // The time scale is static and outlives the scene; a value left by a level that ended would
    // distort the next row's timing.
    core::Time::setTimeScale(1.0f);
    step();
  }
}

}  // namespace
}  // namespace sitework::game::testing

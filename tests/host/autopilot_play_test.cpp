// The autopilot in a level: the buttons it presses and the zones it drives to.
#include <gtest/gtest.h>

#include "flow/statements.hpp"
#include "host/autopilot.hpp"
#include "host/combined_input.hpp"
#include "missions/cinematics.hpp"
#include "missions/garage_steps.hpp"
#include "missions/machine_scene.hpp"
#include "missions/mission_scene.hpp"
#include "missions/site_triggers.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/input_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "vehicles/button_chains.hpp"

namespace sitework::host {
namespace {

using core::GameObject;

// Steps a level scene and reads from the log what the autopilot did. In these tests an Autopilot
// alone presses buttons; it drives once play_with has made it, or a CombinedInput holding it, the
// input source.
class AutopilotInLevel : public game::testing::MissionScene {
 protected:
  std::vector<std::string> autopilot_lines() {
    std::vector<std::string> lines;
    // rfind from position 0 can match at the very start alone, so this is a prefix test; the lines
    // keep their log order.
    for (const std::string& line : log_.texts())
      if (line.rfind("[AUTOPILOT]", 0) == 0) lines.push_back(line);
    return lines;
  }
  // The binding names its component and method as text, so the component may be added to the
  // target later: Attach is bound to Level2Cinematics_Success before that component is on its
  // zone.
  GameObject& button(const std::string& name, GameObject& parent, GameObject& target, const char* component,
                     const char* method) {
    GameObject& b = core::GameObject::create(name, &parent.transform());
    b.add_component<ui::Button>().add_binding({&target, component, method, 0});
    return b;
  }
  // The added 0.5 makes the cast round to the nearest whole frame instead of cutting off the
  // fraction.
  void run_seconds(double seconds) { step(static_cast<int>(seconds * 1e6 / kFrameUs + 0.5)); }
  void play_with(input::InputSource& source) { engine_.service<input::InputService>().set_source(&source); }
};

// Mission buttons first, then the dialog buttons that take the level on; never the pause button,
// and on a failure dialog only its restart.
TEST_F(AutopilotInLevel, PressesTheLevelsButtonsNeverPausesAndRestartsAfterAFailure) {
  GameObject& z = zone("Hook_Up", {0, 0, 30});
  GameObject& screen = thing("Screen");
  screen.add_component<ui::Canvas>();
  GameObject& dialogs_object = dialogs().game_object();
  button("Pause", screen, dialogs_object, "GameDialogs", "Dia_Paused");
  GameObject& paused = thing("Paused_Panel", {}, false);
  paused.transform().set_parent(&screen.transform());
  dialogs().pausedPanel = &paused;
  button("Resume", paused, dialogs_object, "GameDialogs", "Dia_Resume");
  GameObject& attach = button("Attach", screen, z, "Level2Cinematics_Success", "Attach_Button_Function");
  // Hidden at first, so that Pause is the one button on show in the first second; the empty list
  // then proves that it is left alone.
  attach.set_active(false);
  z.add_component<game::Level2Cinematics_Success>(
      [&](game::Level2Cinematics_Success& s) { s.Attach_Trailer_Button = &attach; });  // hidden when pressed
  Autopilot autopilot(engine_);

  run_seconds(1);
  EXPECT_TRUE(autopilot_lines().empty());
  dialogs().Dia_Paused();
  attach.set_active(true);  // both can be pressed now
  run_seconds(1);
  // The vectors compare by order too: Attach has to come before Resume although both are on show
  // from the same moment.
  EXPECT_EQ(autopilot_lines(),
            (std::vector<std::string>{"[AUTOPILOT] mission button: pressing Screen/Attach",
                                      "[AUTOPILOT] dialog button: pressing Screen/Paused_Panel/Resume"}));
  // Shows that Resume took effect, since a logged press alone would not prove that its method ran.
  EXPECT_EQ(core::Time::timeScale(), 1.0f);

  log_.clear();
  GameObject& failed = thing("Failed_Panel", {}, false);
  failed.transform().set_parent(&screen.transform());
  dialogs().failedPanel = &failed;
  button("Main", failed, dialogs_object, "GameDialogs", "Btn_Main");
  button("Restart", failed, dialogs_object, "GameDialogs", "Btn_Restart");
  const std::uint64_t dialogs_before = dialogs().id();
  dialogs().Dia_Failed();
  paused.set_active(true);  // so the restart waits for the interstitial's moment, 2.5 s
  run_seconds(3);
  // Resume on the reopened paused panel and Main beside Restart could be pressed as well; the
  // single line shows that neither was.
  EXPECT_EQ(autopilot_lines(),
            std::vector<std::string>{"[AUTOPILOT] restart: pressing Screen/Failed_Panel/Restart"});
  EXPECT_NE(dialogs().id(), dialogs_before) << "the level is loaded again";
}

TEST_F(AutopilotInLevel, DrivesToEachArmedZoneInTurnAndNotBackIntoAGarageItLeft) {
  car().transform().set_position({0, 0.02f, 0});
  GameObject& bay = zone("Service_Station", {0, 0, 30});
  bay.child(0).transform().set_local_euler_angles({0, 0, 0});
  // Exit at z 45 is 15 past the bay at 30 and 30 short of Final at 75. From there the bay is the
  // nearer zone, so an autopilot that simply took the nearest would turn back to it.
  GameObject& exit = thing("Exit", {0, 0.02f, 45});
  GameObject& fill = thing("Fill", {}, false);
  bay.add_component<game::Service_Station>([&](game::Service_Station& s) {
    s.Cube_Transform = &bay.child(0);
    s.SecondCube_Transform = &exit;
    s.Fill_Image = &fill;
    s.Black_Screen = dialogs().Black_Screen;
    s.End_Particles = {&thing("End1", {}, false), &thing("End2", {}, false)};
  });
  zone("Final", {0, 0, 75}, "ParkPoint2");
  int washes = 0;
  Autopilot autopilot(engine_);
  play_with(autopilot);
  // At most 3000 frames, which is 50 s at 60 frames a second; the first event ends the loop early.
  for (int frame = 0; frame < 60 * 50 && events_.empty(); ++frame) {
    // Read before the step and again after it, so a wash is counted once, on the frame where the
    // fill image turns active, and not on each frame it stays so.
    const bool washing = fill.active_self();
    step();
    if (!washing && fill.active_self()) ++washes;
  }
  EXPECT_EQ(events_, std::vector<std::string>{"success"});
  EXPECT_EQ(washes, 1);
  EXPECT_EQ(autopilot_lines(), (std::vector<std::string>{"[AUTOPILOT] drive: heading for Service_Station",
                                                         "[AUTOPILOT] drive: heading for Final"}));
}

// While a cut-scene or a step holds the vehicle the controls are hidden: nothing is driven then.
TEST_F(AutopilotInLevel, DrivesOnlyWhileTheDrivingControlsAreShown) {
  car().transform().set_position({0, 0.02f, 0});
  zone("Final", {0, 0, 40}, "ParkPoint2");
  GameObject& controls = *setup().DrivingControls;
  controls.set_active(false);
  Autopilot autopilot(engine_);
  play_with(autopilot);
  run_seconds(3);
  EXPECT_LT(std::abs(car().transform().position().z), 0.5f);
  // Standing still with hidden controls is not being stuck: it sets off forwards, not backing out.
  controls.set_active(true);
  // Keeps the furthest point back along z. The zone lies ahead at 40, so backing out would take
  // this below the start at 0; the check allows 0.1 of drift.
  float lowest = car().transform().position().z;
  for (int frame = 0; frame < 60 * 30 && events_.empty(); ++frame) {
    step();
    lowest = std::min(lowest, car().transform().position().z);
  }
  EXPECT_EQ(events_, std::vector<std::string>{"success"});
  EXPECT_GT(lowest, -0.1f);
}

TEST_F(AutopilotInLevel, FollowsASwapToTheVehicleNowActive) {
  car().transform().set_position({0, 0.02f, 0});
  // The second vehicle stands 20 to the side, in line with the zone at x 20, z 40; the first is
  // given one second of driving before the swap.
  car2().transform().set_position({20, 0.02f, 0});
  GameObject& final_zone = zone("Final", {20, 0, 40}, "ParkPoint2");
  Autopilot autopilot(engine_);
  play_with(autopilot);
  run_seconds(1);
  // The swap is nothing more than the two active flags; the autopilot is not told of it and has to
  // notice by itself.
  car().set_active(false);
  car2().set_active(true);
  for (int frame = 0; frame < 60 * 30 && events_.empty(); ++frame) step();
  EXPECT_EQ(events_, std::vector<std::string>{"success"});
  EXPECT_FALSE(final_zone.active_self());  // reached by the second vehicle
  EXPECT_FALSE(car2().active_self());
  EXPECT_TRUE(log_.contains("[AUTOPILOT] drive: now driving Car2"));
}

// Driving at 45 degrees into a zone turned the same way: the boxes around the two meet well
// before the vehicle is in, and that must not count as having been there.
TEST_F(AutopilotInLevel, ReachesAZoneTurnedAcrossTheWorldAxes) {
  // From (10, 10) to (20, 20) the way runs 10 along x and 10 along z, so a heading of 45 degrees
  // points straight at the zone, about 14.1 away.
  car().transform().set_position({10, 0.02f, 10});
  car().transform().set_local_euler_angles({0, 45, 0});
  GameObject& final_zone = zone("Final", {20, 0, 20}, "ParkPoint2");
  final_zone.transform().set_local_euler_angles({0, 45, 0});
  Autopilot autopilot(engine_);
  play_with(autopilot);
  for (int frame = 0; frame < 60 * 30 && events_.empty(); ++frame) step();
  EXPECT_EQ(events_, std::vector<std::string>{"success"});
}

TEST_F(AutopilotInLevel, TheInputScriptWinsOverTheAutopilotWhileItHolds) {
  car().transform().set_position({0, 0.02f, 0});
  GameObject& bridge = zone("Bridge", {0, 0, 40});
  bridge.add_component<game::Bridge_Trigger>();
  std::string error;
  // Holds gas and brake at 0 and the handbrake at 1 for the first 3 s. A held 0 has to count as a
  // value; if it meant no input, the autopilot's gas would get through.
  auto script = input::parse_input_script(
      R"({"input": [{"at": 0, "hold": {"Gas": 0, "Brake": 0, "Handbrake": 1}, "for": 3}]})", error);
  ASSERT_TRUE(script) << error;
  input::ScriptedInput held(std::move(*script));
  Autopilot autopilot(engine_);
  CombinedInput both;
  both.add(&autopilot);
  both.add(&held);
  play_with(both);
  // 2.5 s is still inside the 3 s hold; the further 5 s end at 7.5, which gives the autopilot 4.5
  // s of its own to pass z 5.
  run_seconds(2.5);
  EXPECT_LT(std::abs(car().transform().position().z), 0.5f);
  run_seconds(5);
  EXPECT_GT(car().transform().position().z, 5.0f);
}

class AutopilotAtMachines : public game::testing::MachineScene {};

// A person closes the mission panel before anything else, and lets the tower crane finish each
// move (4 s, 3 s) before the next press, although this crane shows the next button at once.
TEST_F(AutopilotAtMachines, WaitsForTheMissionPanelAndForEachMoveOfTheMachine) {
  GameObject& panel = thing("Mission_Panel");
  panel.add_component<game::Statements>();
  GameObject& crane = animated("Crane", "tower_crane");
  GameObject& owner = sounding(thing("Tower_Crane_Control"));
  const char* kChain = "TowerCraneControlLevel27";
  GameObject& move = button("Move", owner, kChain, "Crane_Hook_Move", true);
  GameObject& rope = button("Rope", owner, kChain, "Crane_Rope_Lower");
  GameObject& lift = button("Lift", owner, kChain, "Crane_Final_Move");
  GameObject& screen = thing("Screen");
  screen.add_component<ui::Canvas>();
  // The buttons are made under owner and then moved to the canvas, which is why the logged paths
  // begin with Screen.
  for (GameObject* b : {&move, &rope, &lift}) b->transform().set_parent(&screen.transform());
  owner.add_component<game::TowerCraneControlLevel27>([&](game::TowerCraneControlLevel27& c) {
    c.Crane_Move_Button = &move;
    c.Crane_Rope_Button = &rope;
    c.Crane_MoveUp_Button = &lift;
    c.Crane = &crane;
    c.Crane_Controls = &thing("Controls", {}, false);
    c.Hook = &thing("Hook", {0, 12, 0});
    c.Black_Screen = &thing("Black_Screen", {}, false);
    c.Pillar1 = &thing("Pillar1", {4, 0, 0});
  });
  host::Autopilot autopilot(engine_);
  std::vector<std::pair<std::string, double>> presses;  // what, and when
  // Scans the whole log after each frame and notes a press line with the time when it first
  // appears. Lines are told apart by text, so a second press of the same button would not be
  // recorded.
  const auto run_until = [&](double until) {
    while (now() < until) {
      step();
      for (const std::string& line : log_.texts())
        if (line.rfind("[AUTOPILOT] mission button: pressing ", 0) == 0 &&
            std::none_of(presses.begin(), presses.end(), [&](const auto& p) { return p.first == line; }))
          presses.emplace_back(line, now());
    }
  };
  run_until(2.0);
  EXPECT_TRUE(presses.empty()) << "nothing is pressed under the mission panel";
  panel.set_active(false);
  // With each wait at its longest the presses fall at 2.25, 6.5 and 9.75 s, so 12 s leaves room
  // for all three.
  run_until(12.0);
  ASSERT_EQ(presses.size(), 3u);
  EXPECT_EQ(presses[0].first, "[AUTOPILOT] mission button: pressing Screen/Move");
  EXPECT_EQ(presses[1].first, "[AUTOPILOT] mission button: pressing Screen/Rope");
  EXPECT_EQ(presses[2].first, "[AUTOPILOT] mission button: pressing Screen/Lift");
  EXPECT_LT(presses[0].second, 2.25);
  // Each gap is checked from both sides: at least the length of the move, and less than a quarter
  // of a second more.
  EXPECT_GE(presses[1].second - presses[0].second, 4.0) << "the swing over the pillar";
  EXPECT_LT(presses[1].second - presses[0].second, 4.25);
  EXPECT_GE(presses[2].second - presses[1].second, 3.0) << "the rope going down";
  EXPECT_LT(presses[2].second - presses[1].second, 3.25);
}

}  // namespace
}  // namespace sitework::host

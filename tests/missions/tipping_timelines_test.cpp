// The dump truck's tipping and loading steps: the truck drives in at 0 (or the tip button is
// pressed at 0), and each cue lists what switches at its stated delay.
#include <gtest/gtest.h>

#include "missions/crane_cutscenes.hpp"
#include "missions/machine_scene.hpp"
#include "missions/tipping_steps.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// The props the tests share live here, so a test adds only the zone and the step it is about. The
// road sand, the particles and both cameras start switched off, and a test that runs several steps
// has to switch them back itself.
class Tipping : public MachineScene {
 protected:
  // Held means four things at once: the car is on, its body is kinematic, it is not driven and its
  // sounds are muted. A truck that has been switched off therefore reads as not parked too, which
  // is why the tipping tests also check active(car()) on its own.
  bool parked() { return active(car()) && kinematic(car()) && !driven(car()) && muted(car()); }

  GameObject& tipper_ = sounding(animated("Tipper", "tipper", false));
  GameObject& sand_ = animated("Truck_Sand", "load");
  GameObject& road_sand_ = thing("Road_Sand", {}, false);
  GameObject& particles_ = thing("Particles", {}, false);
  GameObject& overview_ = thing("Overview_Camera", {}, false);
  GameObject& own_camera_ = thing("Cut_Scene_Camera", {}, false);
};

// Two timelines run in a row, the first counted from the drive-in and the second from the press.
// The long quiet stretch between them shows that no timer starts the tip.
TEST_F(Tipping, TheSecondParkingOfLevel14WaitsForThePressThenTipsTheSandOntoTheRoad) {
  GameObject& z = zone("Dump", {0, 0, 30});
  GameObject& tip_button = button("Truck_Button", z, "ParkingPoint14Level2ndParking", "Truck_Button_Func");
  // Fills in the step's references. One that the step cannot do without would show up in
  // content_errors() at the end of the test if it were left out.
  z.add_component<ParkingPoint14Level2ndParking>([&](ParkingPoint14Level2ndParking& s) {
    s.Current_Vehicle = &car();
    s.Truck_Button = &tip_button;
    s.Truck_Sand = &sand_;
    s.Road_Sand = &road_sand_;
    s.Snad_Particles = &particles_;
    s.Cam_Rotate = &overview_;
    s.Camera = &own_camera_;
    s.Truck_Anim = tipper_.get_component<anim::Animator>();
  });
  // The cues below refer to these probes by name. "zone" joins the collider and the zone's second
  // child with an or, so false means that both are off.
  watch({{"parked", [&] { return parked() && at_pose(car(), z.child(0)); }},
         {"truck", [&] { return active(car()); }},
         {"zone", [&] { return z.get_component<physics::BoxCollider>()->enabled() || active(z.child(1)); }},
         {"controls", [&] { return controls(); }},
         {"camera", [&] { return camera(); }},
         {"cut-scene camera", [&] { return active(own_camera_); }},
         {"button", [&] { return active(tip_button); }},
         {"tip", [&] { return animating(tipper_); }},
         {"tip sound", [&] { return playing(tipper_); }},
         {"sand pours", [&] { return in_state(sand_, "Sand 0"); }},
         {"particles", [&] { return active(particles_); }},
         {"road sand", [&] { return active(road_sand_); }},
         {"overview", [&] { return active(overview_); }},
         {"success dialog", [&] { return success_panel(); }}});
  enter(z);
  // The cue at 0 gives a value for each name, and later cues list only changes. The empty cue at
  // 20 just extends the time watched, so a switch at 15 s, for example, would fail.
  follow({{0,
           {{"parked", true},
            {"truck", true},
            {"zone", false},
            {"controls", false},
            {"camera", false},
            {"cut-scene camera", true},
            {"button", false},
            {"tip", false},
            {"tip sound", false},
            {"sand pours", false},
            {"particles", false},
            {"road sand", false},
            {"overview", false},
            {"success dialog", false}}},
          {1, {{"button", true}}},
          {20, {}}});  // nothing more until the press
  press(tip_button);
  // At 11 s the cut-scene camera hands over to the overview. At 16 s the driving camera returns
  // while the overview stays on, as no cue switches it off. "parked" falls at 16 s because the
  // truck itself goes.
  follow({{0, {{"button", false}, {"tip", true}, {"tip sound", true}}},
          {3, {{"sand pours", true}, {"particles", true}, {"road sand", true}}},
          {11, {{"particles", false}, {"cut-scene camera", false}, {"overview", true}}},
          {16, {{"parked", false}, {"truck", false}, {"camera", true}, {"success dialog", true}}}});
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// How each tipping step starts its tip and how the level ends: who stays parked, which camera
// shows the success dialog.
TEST_F(Tipping, EveryTipStartsWithItsSoundAndEndsTheLevelWithItsOwnCamera) {
  // The success time counts from the tip, not from the drive-in. ParkingPoint47Level2ndParking
  // tips at 1 s, so its dialog is due 1 + 16 = 17 s after the truck enters.
  struct Row {
    const char* step;
    bool button;        // pressed 2 s after the park; otherwise it tips by itself at 1 s
    double success;     // after the tip starts
    bool truck_parked;  // still there and held; otherwise gone
    bool camera;        // the driving camera at the end
    GameObject* overview;
  };
  GameObject& snow = animated("Truck_Snow", "tipper", false);
  GameObject& back = thing("Back_Cube", {}, false);
  // The order of the names fixes the child indices: "Flap" comes fourth and is child(3), which the
  // ParkingPoint13Level row checks below.
  for (const char* part : {"Left", "Right", "Floor", "Flap"})
    thing(part).transform().set_parent(&back.transform());
  GameObject& body = thing("Truck_Body");
  body.add_component<physics::BoxCollider>();
  // The two rows without an overview are the snow steps, which end 7 s after the tip with the
  // driving camera on.
  const Row rows[] = {
      {"ParkingPoint14Level2ndParking", true, 16, false, true, &overview_},
      {"ParkingPoint47Level2ndParking", false, 16, false, true, &overview_},
      {"ParkingPoint13Level", true, 15, true, false, &overview_},
      {"ParkingPoint7Level", true, 7, true, true, nullptr},
      {"ParkingPoint45Level", false, 7, true, true, nullptr},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    // The zones stand 20 apart along x, at 0, 20, 40, 60 and 80, so each row has a place of its
    // own to drive into.
    GameObject& z = zone(row.step, {n++ * 20.0f, 0, 30});
    GameObject& tip_button = button("Truck_Button", z, row.step, "Truck_Button_Func");
    // Sets what the tipping steps have in common, so it takes their shared base. Truck_Button is
    // left unset for a row that tips by itself.
    const auto fill = [&](TruckTipping& s) {
      s.Current_Vehicle = &car();
      s.Truck_Anim = tipper_.get_component<anim::Animator>();
      if (row.button) s.Truck_Button = &tip_button;
    };
    const auto sand = [&](SandTipping& s) {
      fill(s);
      s.Truck_Sand = &sand_;
      s.Road_Sand = &road_sand_;
      s.Snad_Particles = &particles_;
      s.Cam_Rotate = &overview_;
      s.Camera = &own_camera_;
    };
    const auto snowy = [&](SnowTipping& s) {
      fill(s);
      s.Truck_Snow = &snow;
      s.Snow_Particles = &particles_;
    };
    // A std::string makes the == below compare text; two const char* would compare addresses.
    const std::string member = row.step;
    if (member == "ParkingPoint14Level2ndParking") z.add_component<ParkingPoint14Level2ndParking>(sand);
    if (member == "ParkingPoint47Level2ndParking") z.add_component<ParkingPoint47Level2ndParking>(sand);
    if (member == "ParkingPoint7Level") z.add_component<ParkingPoint7Level>(snowy);
    if (member == "ParkingPoint45Level") {
      z.add_component<ParkingPoint45Level>([&](ParkingPoint45Level& s) {
        snowy(s);
        s.Cut_Scene_Cam = &own_camera_;
        // One object can serve as all three parts because this test looks only at the tip. The
        // opening cut-scene that uses them has its own test.
        s.Excavator_Sand = s.Truck_Mud = s.Particles = &thing("Cut-scene part", {}, false);
      });
    }
    if (member == "ParkingPoint13Level") {
      z.add_component<ParkingPoint13Level>([&](ParkingPoint13Level& s) {
        fill(s);
        s.Truck_Body = &body;
        s.Camera_Rotate = &overview_;
        s.Back_Cube = &back;
        s.Camera = &own_camera_;
      });
      // One frame is enough for the step to show the back cube, which was created switched off,
      // and to switch off the truck body's collider. Both must be so before the truck arrives.
      step();  // before its first frame
      EXPECT_TRUE(active(back));
      EXPECT_FALSE(body.get_component<physics::BoxCollider>()->enabled());
    }
    enter(z);
    if (row.button) {
      run_to(2.0);
      EXPECT_FALSE(animating(tipper_)) << "no tip before the press";
      press(tip_button);
      // Moves the zero point to the press, so that the run_to calls below count from the start of
      // the tip.
      entered_at_ = now();
    } else {
      run_to(1.0 - 0.03);
      EXPECT_FALSE(animating(tipper_) || playing(tipper_));
      run_to(1.0);
      // The same shift for a step that tips by itself: the tip is due 1 s after the drive-in, so
      // the zero point moves on by exactly that second.
      entered_at_ += 1.0;
    }
    EXPECT_TRUE(animating(tipper_));
    EXPECT_TRUE(playing(tipper_)) << "the tip sound starts with the tip";
    if (member == "ParkingPoint13Level") {
      // The flap has to be gone as soon as the tip starts.
      EXPECT_FALSE(active(back.child(3)));
    }
    // The dialog must appear inside a window of 0.03 s on either side of its time. With 16 s, it
    // is still away at 15.97 and up at 16.03.
    run_to(row.success - 0.03);
    EXPECT_FALSE(success_panel());
    run_to(row.success + 0.03);
    EXPECT_TRUE(success_panel());
    EXPECT_EQ(active(car()), row.truck_parked);
    if (row.truck_parked) {
      EXPECT_TRUE(parked());
    }
    EXPECT_EQ(camera(), row.camera);
    if (row.overview) {
      EXPECT_TRUE(active(*row.overview));
    }
    EXPECT_TRUE(content_errors().empty()) << content_errors().front();

    // The next row starts from a level that has just begun.
    dialogs().successPanel->set_active(false);
    // The panel, this flag and the time scale belong to the level and not to the step, so they
    // would carry over into the next row.
    dialogs().diaCalled = false;
    core::Time::setTimeScale(1.0f);
    // The finished zone goes off so that its step takes no part in the next row.
    z.set_active(false);
    car().set_active(true);
    // From here the hold that parked() tests for is undone piece by piece; a truck still held
    // could not show that the next step parks it.
    car().get_component<physics::Rigidbody>()->set_is_kinematic(false);
    car().get_component<vehicle::VehicleController>()->set_enabled(true);
    car().find_child("All Audio Sources")->set_active(true);
    leave();
    setup().DrivingControls->set_active(true);
    setup().DrivingCamera->set_active(true);
    for (GameObject* o : {&overview_, &own_camera_, &particles_}) o->set_active(false);
    // The next row expects no tip and no sound before its own start, so both have to be stopped
    // here.
    tipper_.get_component<anim::Animator>()->set_enabled(false);
    tipper_.get_component<audio::AudioSource>()->stop();
  }
}

// The two loading steps hold the truck under the pouring sand with the filling bar up from 2 s to
// 12 s; then the truck drives on loaded and the next zone is armed. Level 47 loads only after its
// opening cut-scene.
TEST_F(Tipping, LoadingShowsTheFillingBarFrom2To12sAndSendsTheTruckOnLoaded) {
  for (const bool level47 : {false, true}) {
    SCOPED_TRACE(level47 ? "ParkingPoint47Level" : "ParkingPoint14Level1stParking");
    GameObject& next_zone = thing("Next_ParkingPoint", {}, false);
    GameObject& bar = thing("FillingBar", {}, false);
    GameObject& pouring = thing("SandParticles", {}, false);
    GameObject& arrows = thing("Arrows");
    // The truck must arrive empty. The first pass leaves the sand switched on, so this is needed
    // again for the second.
    sand_.set_active(false);
    GameObject& z = zone("Loading", {0, 0, 30});
    const auto fill = [&](SandLoading& s) {
      s.Current_Vehicle = &car();
      s.Next_ParkingPoint = &next_zone;
      s.SandParticles = &pouring;
      s.Truck_Sand = &sand_;
      s.FillingBar = &bar;
    };
    if (level47) {
      z.add_component<ParkingPoint47Level>([&](ParkingPoint47Level& s) {
        fill(s);
        s.Arrows = &arrows;
        s.Camera = &own_camera_;
        s.Pipe_in_Crane = s.Pipe_On_Ground = s.Pipes = &thing("Pipes");
        s.Crane = &animated("Crane", "tower_crane");
      });
      // Runs 1000 steps before the truck enters, so that time 0 of the timeline falls after the
      // opening.
      step(20 * 50);  // its opening cut-scene
    } else {
      z.add_component<ParkingPoint14Level1stParking>(fill);
    }
    enter(z);
    // The driving camera stays on throughout, unlike in the tipping steps, and only the controls
    // go. "loaded" needs the sand both switched on and in its "Sand" state. The arrows go off at
    // 12 s only for level 47, the one step that is given them.
    expect_timeline({{"held", [&] { return parked(); }},
                     {"controls", [&] { return controls(); }},
                     {"camera", [&] { return camera(); }},
                     {"filling bar", [&] { return active(bar); }},
                     {"pouring", [&] { return active(pouring); }},
                     {"loaded", [&] { return active(sand_) && in_state(sand_, "Sand"); }},
                     {"next zone", [&] { return active(next_zone); }},
                     {"step", [&] { return active(z); }},
                     {"arrows", [&] { return active(arrows); }}},
                    {{0,
                      {{"held", true},
                       {"controls", false},
                       {"camera", true},
                       {"filling bar", false},
                       {"pouring", false},
                       {"loaded", false},
                       {"next zone", false},
                       {"step", true},
                       {"arrows", true}}},
                     {2, {{"filling bar", true}, {"pouring", true}}},
                     {5, {{"loaded", true}}},
                     {12,
                      {{"held", false},
                       {"controls", true},
                       {"filling bar", false},
                       {"pouring", false},
                       {"next zone", true},
                       {"step", false},
                       {"arrows", !level47}}}});
    // Being driven is not enough: the controller must also accept input again, or the truck would
    // stand still after loading.
    EXPECT_TRUE(driven(car()) && car().get_component<vehicle::VehicleController>()->can_control());
    EXPECT_TRUE(content_errors().empty()) << content_errors().front();
    leave();
  }
}

// Level 45 opens on the excavator filling the truck; the objective panel and the driving view
// are away for its 12 s.
TEST_F(Tipping, Level45OpensWithTheExcavatorFillingTheTruckFor12s) {
  GameObject& excavator_sand = thing("Excavator_Sand", {}, false);
  GameObject& mud = thing("Truck_Mud", {}, false);
  GameObject& falling = thing("Particles", {}, false);
  setup().DrivingControls->set_active(false);  // as the level setup leaves them
  setup().DrivingCamera->set_active(false);
  GameObject& z = zone("Dump", {0, 0, 30});
  z.add_component<ParkingPoint45Level>([&](ParkingPoint45Level& s) {
    s.Current_Vehicle = &car();
    // The tipping parts are filled in although the truck never enters the zone here, so that the
    // check for content errors sees a complete step.
    s.Truck_Snow = &animated("Truck_Snow", "tipper", false);
    s.Snow_Particles = &particles_;
    s.Cut_Scene_Cam = &own_camera_;
    s.Excavator_Sand = &excavator_sand;
    s.Truck_Mud = &mud;
    s.Particles = &falling;
    s.Truck_Anim = tipper_.get_component<anim::Animator>();
  });
  step();
  // Nothing drives in, so the zero point is set by hand after the one frame that starts the
  // opening.
  entered_at_ = now();
  // "driving" joins the controls and the camera with an and, so true at 12 s means that both are
  // back. The mud has no cue at 12 s: it stays on the truck while the excavator's sand and the
  // falling sand go.
  expect_timeline({{"objective panel", [&] { return active(*dialogs().Objective_Panel); }},
                   {"cut-scene camera", [&] { return active(own_camera_); }},
                   {"excavator sand", [&] { return active(excavator_sand); }},
                   {"falling sand", [&] { return active(falling); }},
                   {"truck mud", [&] { return active(mud); }},
                   {"driving", [&] { return controls() && camera(); }}},
                  {{0,
                    {{"objective panel", false},
                     {"cut-scene camera", true},
                     {"excavator sand", false},
                     {"falling sand", false},
                     {"truck mud", false},
                     {"driving", false}}},
                   {3, {{"excavator sand", true}}},
                   {10, {{"falling sand", true}}},
                   {11, {{"truck mud", true}}},
                   {12,
                    {{"objective panel", true},
                     {"cut-scene camera", false},
                     {"excavator sand", false},
                     {"falling sand", false},
                     {"driving", true}}}});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

}  // namespace
}  // namespace sitework::game::testing

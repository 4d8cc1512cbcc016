// The cut-scenes of levels 43 to 47 and the vehicle swap of level 44, as timelines from the level's
// first frame or from the moment the vehicle reaches the zone.
#include <gtest/gtest.h>

#include "missions/crane_cutscenes.hpp"
#include "missions/machine_scene.hpp"
#include "platform/vehicle/orbit_camera.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Both crane levels share these objects, the probes that read them and the lift() schedule; the
// names in lift() have to match those in crane_probes(). The members are references set by their
// initialisers, so the objects exist before a test body runs.
class CraneCutScenes : public MachineScene {
 protected:
  // Asks for three signs at once: true proves the truck frozen, undriven and silent, while false
  // proves just that at least one of them has ended.
  bool held() { return kinematic(car()) && !driven(car()) && muted(car()); }
  bool black() { return active(*dialogs().Black_Screen); }
  // The truck as the level setup leaves it before an opening cut-scene.
  void hold_truck() {
    // These three calls produce exactly what held() reads, and the two after them switch off what
    // the "driving" probe reads. Level 47 has no zone entry that would hold the truck, so without
    // them the 0 s cue of lift() could not match.
    car().get_component<physics::Rigidbody>()->set_is_kinematic(true);
    car().get_component<vehicle::VehicleController>()->set_enabled(false);
    car().find_child("All Audio Sources")->set_active(false);
    setup().DrivingControls->set_active(false);
    setup().DrivingCamera->set_active(false);
  }
  std::vector<Probe> crane_probes() {
    // The lambdas look at the objects when they are called, so one list serves every moment of a
    // timeline. "driving" joins controls and camera with &&: true needs both, false needs just one
    // of them off.
    return {{"crane turns", [&] { return in_state(crane_, "TowerCrane"); }},
            {"rope down", [&] { return in_state(crane_, "RopeDown"); }},
            {"carry", [&] { return in_state(crane_, "FinalMove"); }},
            {"crane", [&] { return active(crane_); }},
            {"pipes on the ground", [&] { return active(on_ground_); }},
            {"pipes on the hook", [&] { return active(in_crane_); }},
            {"black screen", [&] { return black(); }},
            {"cut-scene camera", [&] { return active(own_camera_); }},
            {"driving", [&] { return controls() && camera(); }},
            {"truck held", [&] { return held(); }}};
  }
  // The lift as both crane cut-scenes play it; `more` adds the member's own cues at 0, 18 and 19 s.
  std::vector<Cue> lift(std::vector<std::pair<std::string, bool>> at0,
                        std::vector<std::pair<std::string, bool>> at18,
                        std::vector<std::pair<std::string, bool>> at19) {
    // The first cue gives a value for all ten crane probes. Later cues name what changes, and a
    // probe they leave out is expected to keep its last value.
    std::vector<std::pair<std::string, bool>> start = {
        {"crane turns", false},  {"rope down", false},          {"carry", false},
        {"crane", true},         {"pipes on the ground", true}, {"pipes on the hook", false},
        {"black screen", false}, {"cut-scene camera", true},    {"driving", false},
        {"truck held", true}};
    start.insert(start.end(), at0.begin(), at0.end());
    std::vector<std::pair<std::string, bool>> end = {{"black screen", false},
                                                     {"cut-scene camera", false},
                                                     {"crane", false},
                                                     {"driving", true},
                                                     {"truck held", false}};
    end.insert(end.end(), at19.begin(), at19.end());
    // The screen is black from 16 to 19 s, so the change of pipes passed in as `at18` happens out
    // of the player's sight. "carry" is not cleared at 19 s: the crane is switched off while still
    // in FinalMove.
    return {{0, start},
            {2, {{"crane turns", true}}},
            {6, {{"crane turns", false}, {"rope down", true}}},
            {9, {{"pipes on the ground", false}, {"pipes on the hook", true}}},
            {10, {{"rope down", false}, {"carry", true}}},
            {16, {{"black screen", true}}},
            {18, at18},
            {19, end}};
  }

  GameObject& crane_ = animated("Crane", "tower_crane");
  GameObject& on_ground_ = thing("Pipe_On_Ground");
  GameObject& in_crane_ = thing("Pipe_in_Crane", {}, false);
  // Starts switched off, so finding it on at 0 s shows that the step under test turned it on.
  GameObject& own_camera_ = thing("Cut_Scene_Camera", {}, false);
};

// Nothing drives into a zone here: the step plays the lift by itself from the first frame. At 18 s
// the pipes on the hook go off and a separate set-down object comes on in their place.
TEST_F(CraneCutScenes, Level47OpensWithTheCraneSettingThePipesDownBehindTheBlackScreen) {
  GameObject& set_down = thing("Pipes", {}, false);
  hold_truck();
  GameObject& z = zone("Loading", {0, 0, 30});
  z.add_component<ParkingPoint47Level>([&](ParkingPoint47Level& s) {
    s.Current_Vehicle = &car();
    // One switched-off object fills all four references, because none of the checks below look at
    // them.
    s.Next_ParkingPoint = s.Arrows = s.SandParticles = s.FillingBar = &thing("Loading part", {}, false);
    s.Truck_Sand = &animated("Truck_Sand", "load", true);
    s.Camera = &own_camera_;
    s.Pipe_in_Crane = &in_crane_;
    s.Pipe_On_Ground = &on_ground_;
    s.Crane = &crane_;
    s.Pipes = &set_down;
  });
  // The scene begins with this first step. As there is no zone entry to count from, the zero of
  // the timeline is then set by hand.
  step();
  entered_at_ = now();
  std::vector<Probe> probes = crane_probes();
  probes.push_back({"objective panel", [&] { return active(*dialogs().Objective_Panel); }});
  probes.push_back({"pipes set down", [&] { return active(set_down); }});
  expect_timeline(
      probes, lift({{"objective panel", false}, {"pipes set down", false}},
                   {{"pipes on the hook", false}, {"pipes set down", true}}, {{"objective panel", true}}));
  EXPECT_TRUE(active(z)) << "the loading zone waits for the truck";
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list. The same holds for the other checks written this way.
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// Level 46: the crane loads the pipes onto the parked truck, which then drives them to the
// delivery place; the level ends 5 s after it gets there.
TEST_F(CraneCutScenes, Level46LoadsThePipesOntoTheTruckAndEndsAtTheDeliveryPlace) {
  GameObject& on_truck = thing("Pipe_in_Truck", {}, false);
  GameObject& delivery = zone("Delivery", {40, 0, 30});
  // Switched off by hand, so that the timeline can show it coming on at 19 s, when the truck
  // becomes drivable again.
  delivery.set_active(false);
  GameObject& delivery_camera = thing("Delivery_Camera", {}, false);
  delivery.add_component<ParkingPointB46Level>([&](ParkingPointB46Level& s) {
    s.Current_Vehicle = &car();
    s.Camera = &delivery_camera;
  });
  GameObject& z = zone("Under_The_Crane", {0, 0, 30});
  z.add_component<ParkingPointA46Level>([&](ParkingPointA46Level& s) {
    s.Current_Vehicle = &car();
    s.Camera = &own_camera_;
    s.Next_Parking_Point = &delivery;
    s.Pipe_in_Crane = &in_crane_;
    s.Pipe_in_Truck = &on_truck;
    s.Pipe_On_Ground = &on_ground_;
    s.Crane = &crane_;
  });
  enter(z);
  // The first child of a zone is the pose its step parks the vehicle at; the delivery zone below
  // and the one of level 43 are checked the same way.
  EXPECT_TRUE(at_pose(car(), z.child(0)));
  std::vector<Probe> probes = crane_probes();
  probes.push_back({"pipes on the truck", [&] { return active(on_truck); }});
  probes.push_back({"delivery zone", [&] { return active(delivery); }});
  // No later cue names this probe, so the flag must stay true for the whole lift. The truck is
  // stopped by being held, not by can_control().
  probes.push_back(
      {"may drive", [&] { return car().get_component<vehicle::VehicleController>()->can_control(); }});
  expect_timeline(
      probes, lift({{"pipes on the truck", false}, {"delivery zone", false}, {"may drive", true}},
                   {{"pipes on the hook", false}, {"pipes on the truck", true}}, {{"delivery zone", true}}));
  EXPECT_TRUE(active(z)) << "its zone stays disarmed with the step on";

  // The clock starts again with this entry, so the 5 s below count from the arrival at the
  // delivery place and not from the lift.
  enter(delivery);
  // Unlike the crane probe of the same name, "driving" uses || here, so false at 0 s proves that
  // controls and camera are both off.
  expect_timeline(
      {{"parked", [&] { return held() && at_pose(car(), delivery.child(0)); }},
       {"delivery camera", [&] { return active(delivery_camera); }},
       {"driving", [&] { return controls() || camera(); }},
       {"success dialog", [&] { return success_panel(); }}},
      {{0, {{"parked", true}, {"delivery camera", true}, {"driving", false}, {"success dialog", false}}},
       {5, {{"success dialog", true}}}});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// Two timelines share one probe list: the opening view counts from the first frame, the ending
// from the zone entry. The driving camera stays on during the ending while the controls go off.
TEST_F(CraneCutScenes, Level43ShowsItsOpeningViewFor7sAndEnds3sAfterTheZone) {
  setup().DrivingControls->set_active(false);  // as the level setup leaves them
  setup().DrivingCamera->set_active(false);
  GameObject& z = zone("Final", {0, 0, 30});
  z.add_component<ParkingPoint43Level>([&](ParkingPoint43Level& s) {
    s.Current_Vehicle = &car();
    s.Camera = &own_camera_;
  });
  step();
  entered_at_ = now();
  const std::vector<Probe> probes = {{"objective panel", [&] { return active(*dialogs().Objective_Panel); }},
                                     {"opening view", [&] { return active(own_camera_); }},
                                     {"controls", [&] { return controls(); }},
                                     {"camera", [&] { return camera(); }},
                                     {"parked", [&] { return held() && at_pose(car(), z.child(0)); }},
                                     {"banner", [&] { return active(*dialogs().Complete_Text); }},
                                     {"success dialog", [&] { return success_panel(); }}};
  expect_timeline(
      probes,
      {{0,
        {{"objective panel", false},
         {"opening view", true},
         {"controls", false},
         {"camera", false},
         {"parked", false},
         {"banner", false},
         {"success dialog", false}}},
       {7, {{"objective panel", true}, {"opening view", false}, {"controls", true}, {"camera", true}}}});
  enter(z);
  expect_timeline(probes, {{0,
                            {{"objective panel", true},
                             {"opening view", false},
                             {"controls", false},
                             {"camera", true},
                             {"parked", true},
                             {"banner", true},
                             {"success dialog", false}}},
                           {3, {{"success dialog", true}, {"banner", false}}}});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// Level 44: the excavator reaching the zone gives way to the heavy truck with its loads, shown by
// the overview camera for 5 s before it can be driven.
class Level44Swap : public CraneCutScenes {
 protected:
  // The members declared further down are initialised before this body runs, so car_camera_, z_
  // and the others can already be used here.
  Level44Swap() {
    // The step points this camera at the heavy truck, so the object needs an OrbitCamera for the
    // target check to read.
    car_camera_.add_component<vehicle::OrbitCamera>();
    z_.add_component<ParkingPoint44Level>([&](ParkingPoint44Level& s) {
      s.Car_Camera = &car_camera_;
      s.Excavator = &car();
      s.Truck = &truck_;
      s.BigTruck = &car2();
      s.BigTruck_Pos = &pose_;
      s.Excavator_in_BigTruck = &excavator_load_;
      s.Truck_in_BigTruck = &truck_load_;
      s.Next_ParkPoint = &next_;
      s.Level_Truck = &level_truck_;
      s.Cam_Rotate = &overview_;
    });
  }
  std::vector<Probe> probes() {
    // "trucks" uses || because it is expected false, which proves both are gone; "loads" uses &&
    // because it is expected true, which proves both are shown.
    return {{"excavator", [&] { return active(car()); }},
            {"trucks", [&] { return active(truck_) || active(level_truck_); }},
            {"heavy truck", [&] { return active(car2()) && at_pose(car2(), pose_); }},
            {"loads", [&] { return active(excavator_load_) && active(truck_load_); }},
            {"overview", [&] { return active(overview_); }},
            {"car camera", [&] { return active(car_camera_); }},
            {"controls", [&] { return controls(); }},
            {"next zone", [&] { return active(next_); }},
            {"zone", [&] { return active(z_); }}};
  }
  // The complete state right after the entry. The zone is already off here, although its step
  // still has a call due at 5 s.
  const Cue swapped_ = {0,
                        {{"excavator", false},
                         {"trucks", false},
                         {"heavy truck", true},
                         {"loads", true},
                         {"overview", true},
                         {"car camera", false},
                         {"controls", false},
                         {"next zone", false},
                         {"zone", false}}};
  // Lists just the four switches of the delayed call; the remaining probes must keep their values
  // from swapped_.
  const Cue driven_on_ = {
      5, {{"overview", false}, {"car camera", true}, {"controls", true}, {"next zone", true}}};

  GameObject& car_camera_ = thing("Car_Camera");
  GameObject& truck_ = thing("Truck");
  GameObject& level_truck_ = thing("Level_Truck");
  GameObject& pose_ = thing("BigTruck_Pos", {20, 0.02f, 60});
  GameObject& excavator_load_ = thing("Excavator_in_BigTruck", {}, false);
  GameObject& truck_load_ = thing("Truck_in_BigTruck", {}, false);
  GameObject& next_ = thing("Next_ParkPoint", {}, false);
  GameObject& overview_ = thing("Cam_Rotate", {}, false);
  GameObject& z_ = zone("Swap", {0, 0, 30});
};

TEST_F(Level44Swap, TheHeavyTruckIsShownFor5sThenDrivenOn) {
  enter(z_);
  // The target changes at the entry, 5 s before the car camera is switched on, so the camera
  // already follows the heavy truck when it comes back.
  EXPECT_EQ(car_camera_.get_component<vehicle::OrbitCamera>()->target(), &car2().transform());
  expect_timeline(probes(), {swapped_, driven_on_});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// The swap's last call runs on the switched-off step: a result dialog in between holds it back
// whole until time runs again.
TEST_F(Level44Swap, ADialogInBetweenHoldsTheDrivingBackWhole) {
  enter(z_);
  run_to(2.0);
  dialogs().Dia_Failed();
  // At 50 steps a second this is 10 s of stepping, far beyond the 5 s delay. With time stopped at
  // about 2 s the call must still not have run.
  step(50 * 10);
  expect_timeline(probes(), {swapped_});
  core::Time::setTimeScale(1.0f);  // as a dismissed interstitial does under the open dialog
  // The delay goes on from where it stopped: about 3 s remain of the 5, and then all four switches
  // have to happen together.
  expect_timeline(probes(), {swapped_, driven_on_});
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// A reload of the level takes the pending call away with the step: nothing of the old swap
// reaches the new level.
TEST_F(Level44Swap, AReloadInBetweenTakesThePendingCallAway) {
  enter(z_);
  run_to(2.0);
  // A Ref and not a plain reference, because it tests false once the component is destroyed, which
  // is what the check after the load relies on.
  const core::Ref<ParkingPoint44Level> old_step = z_.get_component<ParkingPoint44Level>();
  ASSERT_TRUE(scenes().load("GamePlay"));
  // Switched off so that a surviving call would show: its effect at 5 s is to turn the controls
  // on. After the load the test goes through setup() and car() again and leaves the fixture's own
  // references alone.
  setup().DrivingControls->set_active(false);
  // Six seconds of steps; the call had about 3 s left when the level was reloaded, so it would
  // have come due well within them.
  step(50 * 6);
  EXPECT_FALSE(old_step);
  EXPECT_FALSE(active(*setup().DrivingControls));
  // The swap had switched the excavator off, so an active, free one shows that the new level
  // started from its own state.
  EXPECT_TRUE(active(car()) && !kinematic(car()));
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
  EXPECT_EQ(log_.count(core::LogLevel::Error), 0);
}

}  // namespace
}  // namespace sitework::game::testing

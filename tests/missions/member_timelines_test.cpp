// One timeline per parking, garage and cut-scene step: the vehicle drives in at 0, and each cue
// lists what switches at its stated delay.
#include <gtest/gtest.h>

#include "missions/cinematics.hpp"
#include "missions/garage_steps.hpp"
#include "missions/mission_scene.hpp"
#include "missions/parking_points.hpp"
#include "missions/site_triggers.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/ui/button.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Drives a vehicle into a zone and checks, at stated delays, what the zone's step has switched on,
// off or moved. A test builds its objects, fills the step's fields, calls enter() and hands
// expect_timeline a list of named boolean probes with cues. The cue at 0 gives a value for every
// probe, and later cues name a subset. GarageTimeline adds the poses, probes and cues that the two
// garage bays have in common. Scene-wide objects such as the dialogs and driving controls are
// shared, so a test that loops must put them back between passes.
class MemberTimeline : public MissionScene {
 protected:
  bool controls() { return active(*setup().DrivingControls); }
  bool camera() { return active(*setup().DrivingCamera); }
  bool success_panel() { return active(*dialogs().successPanel); }
  bool banner() { return active(*dialogs().Complete_Text); }
  static bool animating(GameObject& o) { return o.get_component<anim::Animator>()->enabled(); }
  static bool playing(GameObject& o) { return o.get_component<audio::AudioSource>()->is_playing(); }
  // Returns the state's name, so tests can tell one running animation from another, which the
  // enabled flag cannot do.
  static std::string state_of(GameObject& o) { return o.get_component<anim::Animator>()->current_state(); }

  // Controllers come from assets/missions/animators.json, so the state names compared in these
  // tests must match that asset. Passing enabled as false lets a test see the step start the
  // animation.
  GameObject& animated(std::string name, const char* controller, bool enabled) {
    GameObject& o = thing(std::move(name));
    o.add_component<anim::Animator>([&](anim::Animator& a) {
      a.set_controller(
          asset<anim::AnimatorController>(std::string("assets/missions/animators.json#") + controller));
      a.set_enabled(enabled);
    });
    return o;
  }
  // Returns the object it was given, so it can wrap thing(), animated() or zone() in one
  // expression. Adding the source does not start it; the trailer test relies on its sound being
  // silent until the press.
  GameObject& sounding(GameObject& o) {
    o.add_component<audio::AudioSource>(
        [&](audio::AudioSource& s) { s.set_clip(asset<audio::AudioClip>("assets/test.json#long")); });
    return o;
  }
};

TEST_F(MemberTimeline, PakingPoint1ParksForGoodAndBringsTheNextVehicleAfter2s) {
  // Starts hidden, so its appearance at 2 s can be put down to the step.
  GameObject& next_zone = thing("Next_Zone", {60, 0, 0}, false);
  GameObject& next_pose = thing("Next_Pose", {20, 0.02f, 5});
  GameObject& z = zone("Depot", {0, 0, 30});
  z.add_component<PakingPoint1>([&](PakingPoint1& s) {
    s.Nextcar = &car2();
    s.Next_ParkingPoint = &next_zone;
    s.Current_Player = &car();
    s.Current_parkingPoint = &z;  // the zone itself: its delayed call must survive switching it off
    // Child 0 of the zone is the pose the vehicle is parked at, which the "parked" probe compares
    // against.
    s.Cube = &z.child(0);
    s.Next_Transform = &next_pose;
  });
  enter(z);
  // The zone is off from 0, yet the next car and zone still arrive at 2 s, which covers the
  // delayed call outliving its own object. The driving controls stay on throughout, unlike in the
  // ParkingPointFor1stVehicle test, where they are hidden for the 2 s.
  expect_timeline(
      {{"frozen", [&] { return kinematic(car()); }},
       {"driven",
        [&] { return driven(car()) && car().get_component<vehicle::VehicleController>()->can_control(); }},
       {"parked", [&] { return at_pose(car(), z.child(0)); }},
       {"muted", [&] { return muted(car()); }},
       {"driver", [&] { return active(car().child(7)); }},
       {"zone", [&] { return active(z); }},
       {"controls", [&] { return controls(); }},
       {"next car", [&] { return active(car2()); }},
       {"next car placed", [&] { return at_pose(car2(), next_pose); }},
       {"next zone", [&] { return active(next_zone); }}},
      {{0,
        {{"frozen", true},
         {"driven", false},
         {"parked", true},
         {"muted", true},
         {"driver", false},
         {"zone", false},
         {"controls", true},
         {"next car", false},
         {"next car placed", false},
         {"next zone", false}}},
       {2, {{"next car", true}, {"next car placed", true}, {"next zone", true}}}});
}

TEST_F(MemberTimeline, ParkingPointFor1stVehicleShowsTheWorkerThenHandsOnAfter2s) {
  GameObject& next_zone = thing("Next_Zone", {60, 0, 0}, false);
  GameObject& z = zone("Loading_Point", {0, 0, 30});
  // Cube is left unset here, unlike in the previous test, and the reference is kept so that the
  // step's own choice can be checked after entry.
  auto& step = z.add_component<ParkingPointFor1stVehicle>([&](ParkingPointFor1stVehicle& s) {
    s.Current_Vehicle = &car();
    s.Nextcar = &car2();
    s.Next_ParkingPoint = &next_zone;
  });
  enter(z);
  // The step has filled in Cube by itself with the zone's first child, and the "parked" probe
  // below depends on that pose.
  EXPECT_EQ(step.Cube.get(), &z.child(0));
  expect_timeline({{"worker", [&] { return active(*setup().Girl); }},
                   {"frozen", [&] { return kinematic(car()); }},
                   {"driven", [&] { return driven(car()); }},
                   {"parked", [&] { return at_pose(car(), z.child(0)); }},
                   {"muted", [&] { return muted(car()); }},
                   {"zone", [&] { return active(z); }},
                   {"controls", [&] { return controls(); }},
                   {"next car", [&] { return active(car2()); }},
                   {"next zone", [&] { return active(next_zone); }}},
                  {{0,
                    {{"worker", true},
                     {"frozen", true},
                     {"driven", false},
                     {"parked", true},
                     {"muted", true},
                     {"zone", false},
                     {"controls", false},
                     {"next car", false},
                     {"next zone", false}}},
                   {2, {{"worker", false}, {"next car", true}, {"next zone", true}, {"controls", true}}}});
  // The cue at 2 s returns the controls but does not mention "frozen", so this states outright
  // that they are meant for the next car.
  EXPECT_TRUE(kinematic(car())) << "the first vehicle stays parked";
}

// Level 3 (content index 3) ends on the rate-us panel; every other level on the success dialog.
TEST_F(MemberTimeline, ParkingpointShowsTheBannerAtArrivalAndEndsTheLevel3sLater) {
  // Both passes run in one scene, so the second needs its own zone and vehicle and a reset of
  // whatever the first one switched.
  for (const int level : {0, 3}) {
    SCOPED_TRACE(level);
    // Set before the drive-in, because the ending is chosen by this global index.
    GlobalScripts::CurrLevelIndex = level;
    const std::string name = "ParkPoint2 " + std::to_string(level);
    // The offset keeps the two zones apart: level 0 lies at x = 0 and level 3 at x = 60. No step
    // component is added to the zone; the behaviour comes from the parkingpoint component on the
    // vehicle, which is also where the overview camera is read from.
    GameObject& z = zone(name, {level * 20.0f, 0, 30}, "ParkPoint2");
    // The first pass leaves its vehicle frozen and switched off, so the second pass takes the
    // other one.
    GameObject& vehicle = level == 0 ? car() : car2();
    // The second car is inactive at the start of a scene and has to be switched on before it can
    // drive in.
    vehicle.set_active(true);
    enter(z, &vehicle);
    // At 3 s the level decides three probes. For level 0 the success dialog is true while the
    // banner and rate-us panel are false; for level 3 the dialog stays false, and the banner
    // remains up beside the rate-us panel.
    expect_timeline(
        {{"banner", [&] { return banner(); }},
         {"zone", [&] { return active(z); }},
         {"frozen", [&] { return kinematic(vehicle); }},
         {"parked", [&] { return at_pose(vehicle, z.child(0)); }},
         {"muted", [&] { return muted(vehicle); }},
         {"controls", [&] { return controls(); }},
         {"vehicle", [&] { return active(vehicle); }},
         {"overview camera", [&] { return active(*vehicle.get_component<parkingpoint>()->Car_Camera); }},
         {"success dialog", [&] { return success_panel(); }},
         {"rate-us panel", [&] { return active(*dialogs().Rate_Us_Panel); }}},
        {{0,
          {{"banner", true},
           {"zone", false},
           {"frozen", true},
           {"parked", true},
           {"muted", true},
           {"controls", false},
           {"vehicle", true},
           {"overview camera", false},
           {"success dialog", false},
           {"rate-us panel", false}}},
         {3,
          {{"vehicle", false},
           {"overview camera", true},
           {"success dialog", level != 3},
           {"banner", level == 3},
           {"rate-us panel", level == 3}}}});
    // The next pass expects both panels and the overview camera to be off at 0, so what this
    // ending showed is hidden again.
    dialogs().successPanel->set_active(false);
    dialogs().Rate_Us_Panel->set_active(false);
    object("Overview").set_active(false);
    // Static state that an ended level may have changed; the next pass measures its 3 s against
    // it.
    core::Time::setTimeScale(1.0f);
    // Switched back on so that "controls" being false at 0 in the next pass is the work of that
    // pass.
    setup().DrivingControls->set_active(true);
  }
}

TEST_F(MemberTimeline, Level2CinematicsSuccessHooksTheTrailerUpAndEnds3sAfterThePress) {
  // Hidden until the cut-scene starts, when it takes the place of the small truck that the player
  // drove in.
  GameObject& truck_anim = sounding(thing("Truck_Anim", {0, 0, 40}, false));
  GameObject& tyre1 = thing("Tire1");
  GameObject& tyre2 = thing("Tire2");
  tyre1.add_component<tirerotate>();
  tyre2.add_component<tirerotate>();
  // As children of the hidden truck, the tyres become active together with it. Their probe reads
  // the enabled flag of the component, so it can turn false at 3 s while the truck remains
  // visible.
  tyre1.transform().set_parent(&truck_anim.transform());
  tyre2.transform().set_parent(&truck_anim.transform());
  // Both the animator and the sound are idle at first, so the two trailer probes can change at the
  // press and not at the drive-in.
  GameObject& trailer = sounding(animated("Trailer", "trailer_hookup", false));
  GameObject& button = thing("Attach_Trailer_Button", {}, false);
  GameObject& connector = thing("Box_Connector");
  GameObject& z = zone("Hook_Up", {0, 0, 30});
  // The reference is kept because the test calls the step's press handler directly later on.
  auto& step = z.add_component<Level2Cinematics_Success>([&](Level2Cinematics_Success& s) {
    s.Small_Truck = &car();
    s.Truck_Anim = &truck_anim;
    s.DrivingCamera = setup().DrivingCamera;
    s.DrivingControls = setup().DrivingControls;
    s.Tire1 = &tyre1;
    s.Tire2 = &tyre2;
    s.Attach_Trailer_Button = &button;
    s.Trailer_Model = &trailer;
    s.Box_Connector = &connector;
  });
  // Shared by the timelines before and after the press, so both check the same objects. The
  // lambdas capture locals by reference and must be used within this test.
  const std::vector<Probe> probes = {
      {"small truck", [&] { return active(car()); }},
      {"cut-scene truck", [&] { return active(truck_anim); }},
      {"camera", [&] { return camera(); }},
      {"controls", [&] { return controls(); }},
      {"zone", [&] { return active(z); }},
      {"engine sound", [&] { return truck_anim.get_component<audio::AudioSource>()->enabled(); }},
      {"tyres",
       [&] {
         return tyre1.get_component<tirerotate>()->enabled() && tyre2.get_component<tirerotate>()->enabled();
       }},
      {"button", [&] { return active(button); }},
      {"trailer sound", [&] { return playing(trailer); }},
      {"banner", [&] { return banner(); }},
      {"connector", [&] { return active(connector); }},
      {"trailer animation", [&] { return animating(trailer); }},
      {"success dialog", [&] { return success_panel(); }}};
  enter(z);
  // The truck's sound and tyres stop together at 3 s, and the button appears 2 s after that.
  // Nothing about the trailer changes until the button is pressed.
  expect_timeline(probes, {{0,
                            {{"small truck", false},
                             {"cut-scene truck", true},
                             {"camera", false},
                             {"controls", false},
                             {"zone", false},
                             {"engine sound", true},
                             {"tyres", true},
                             {"button", false},
                             {"trailer sound", false},
                             {"banner", false},
                             {"connector", true},
                             {"trailer animation", false},
                             {"success dialog", false}}},
                           {3, {{"engine sound", false}, {"tyres", false}}},
                           {5, {{"button", true}}}});
  // Waits until a second after the button appears, so the press comes at a moment when a player
  // could make it.
  run_to(6.0);
  step.Attach_Button_Function();  // what the button's press reaches, on the inactive step
  // Restarts the clock so the cues below count from the press: the dialog expected at 3 is due
  // about 9 s after the drive-in.
  entered_at_ = now();
  // The first cue restates every probe, because a new timeline carries nothing over from the
  // previous one. The banner goes up with the press and gives way to the success dialog.
  expect_timeline(probes, {{0,
                            {{"small truck", false},
                             {"cut-scene truck", true},
                             {"camera", false},
                             {"controls", false},
                             {"zone", false},
                             {"engine sound", false},
                             {"tyres", false},
                             {"button", false},
                             {"trailer sound", true},
                             {"banner", true},
                             {"connector", false},
                             {"trailer animation", true},
                             {"success dialog", false}}},
                           {3, {{"success dialog", true}, {"banner", false}}}});
}

TEST_F(MemberTimeline, Level3CinematicsHoldsTheTruckFor8sAndPlacesItFurtherOn) {
  GameObject& cut_camera = animated("Cut_Scene_Camera", "cut_scene_camera", false);
  // The object and its animator are switched off separately because the step turns them on at
  // different times: the camera shows at 0 and its animation begins at 1 s.
  cut_camera.set_active(false);
  // Lies well beyond the zone at z = 30, so "truck placed" cannot be true until the step moves the
  // truck.
  GameObject& further_on = thing("Truck_Transform", {30, 0.02f, 80});
  GameObject& z = zone("Cut_Scene", {0, 0, 30});
  z.add_component<Level3Cinematics>([&](Level3Cinematics& s) {
    s.DrivingControls = setup().DrivingControls;
    s.DrivingCamera = setup().DrivingCamera;
    s.Cut_Scene_Camera = &cut_camera;
    s.Truck = &car();
    s.Truck_Transform = &further_on;
  });
  enter(z);
  // The zone object stays active with its marker visible, and its collider alone goes off, so the
  // probe reads the collider. The truck is held by being kinematic: "truck driven" remains true
  // throughout, and at 8 s releasing the body and moving it to the new pose are enough to hand it
  // back.
  expect_timeline({{"camera", [&] { return camera(); }},
                   {"controls", [&] { return controls(); }},
                   {"cut-scene camera", [&] { return active(cut_camera); }},
                   {"cut-scene animation", [&] { return animating(cut_camera); }},
                   {"zone armed", [&] { return z.get_component<physics::BoxCollider>()->enabled(); }},
                   {"marker", [&] { return active(z.child(1)); }},
                   {"truck held", [&] { return kinematic(car()); }},
                   {"truck driven", [&] { return driven(car()) && !muted(car()); }},
                   {"truck placed", [&] { return at_pose(car(), further_on); }}},
                  {{0,
                    {{"camera", false},
                     {"controls", false},
                     {"cut-scene camera", true},
                     {"cut-scene animation", false},
                     {"zone armed", false},
                     {"marker", true},
                     {"truck held", true},
                     {"truck driven", true},
                     {"truck placed", false}}},
                   {1, {{"cut-scene animation", true}}},
                   {8,
                    {{"camera", true},
                     {"controls", true},
                     {"cut-scene camera", false},
                     {"truck held", false},
                     {"truck placed", true}}}});
}

// The two garage bays share their timeline: 8 s of work, the black screen 1 s later for 1 s, then
// the vehicle back at the exit. What works on the vehicle differs.
class GarageTimeline : public MemberTimeline {
 protected:
  // Creates a new object on every call, so a test should call it once per bay and pass the same
  // reference to fill() and bay_probes().
  GameObject& work_pose() { return thing("Work_Pose", {0, 0.02f, 30}); }
  // Sets just the fields that belong to GarageBay. The mechanics or water pumps are added by the
  // test in the same callback.
  void fill(GarageBay& bay, GameObject& work) {
    bay.Cube_Transform = &work;
    bay.SecondCube_Transform = &exit_;
    bay.Fill_Image = &fill_;
    bay.Black_Screen = dialogs().Black_Screen;
    bay.End_Particles = {&end1_, &end2_};
  }
  // The lambdas read the fixture's members and the scene object behind work, so both must outlive
  // the returned list. A test appends its own probes and must give them values through bay_cues.
  std::vector<Probe> bay_probes(GameObject& work) {
    return {{"at work", [&] { return at_pose(car(), work); }},
            {"driven", [&] { return driven(car()); }},
            {"may drive", [&] { return car().get_component<vehicle::VehicleController>()->can_control(); }},
            {"frozen", [&] { return kinematic(car()); }},
            {"muted", [&] { return muted(car()); }},
            {"controls", [&] { return controls(); }},
            {"fill", [&] { return active(fill_); }},
            {"end effects", [&] { return active(end1_) && active(end2_); }},
            {"black screen", [&] { return active(*dialogs().Black_Screen); }},
            {"at exit", [&] { return at_pose(car(), exit_); }}};
  }
  // Takes the extra probe values for the start of the work and for its end, and merges them into
  // the shared cues at 0 and 8 s. The names must match the probes the test appended.
  std::vector<Cue> bay_cues(std::vector<std::pair<std::string, bool>> working,
                            std::vector<std::pair<std::string, bool>> done) {
    // The vehicle is frozen and no longer driven, yet "may drive" stays true: the step leaves
    // can_control() alone, unlike the permanent parking in PakingPoint1.
    std::vector<std::pair<std::string, bool>> start = {
        {"at work", true},       {"driven", false},   {"may drive", true}, {"frozen", true},
        {"muted", true},         {"controls", false}, {"fill", true},      {"end effects", false},
        {"black screen", false}, {"at exit", false}};
    start.insert(start.end(), working.begin(), working.end());
    // The vehicle is still at the work pose at 8 s; the end effects and the fill image are the
    // shared things that change here.
    std::vector<std::pair<std::string, bool>> eight = {{"end effects", true}, {"fill", false}};
    eight.insert(eight.end(), done.begin(), done.end());
    // The black screen is up from 9 to 10 s, and the move from the work pose to the exit falls at
    // its end, together with the return of control. With the mechanics' extras, the cue at 0 holds
    // 10 + 3 = 13 values and the cue at 8 holds 2 + 2 = 4.
    return {{0, start},
            {8, eight},
            {9, {{"black screen", true}}},
            {10,
             {{"black screen", false},
              {"end effects", false},
              {"at work", false},
              {"at exit", true},
              {"driven", true},
              {"frozen", false},
              {"muted", false},
              {"controls", true}}}};
  }

  // These initialisers run after the base fixture's constructor, so thing() already has a scene to
  // add to. GoogleTest builds a new fixture per test, but the two passes of the service station
  // test share these objects.
  GameObject& exit_ = thing("Exit_Pose", {0, 0.02f, 50});
  GameObject& fill_ = thing("Fill_Image", {}, false);
  GameObject& end1_ = thing("End1", {}, false);
  GameObject& end2_ = thing("End2", {}, false);
};

TEST_F(GarageTimeline, MechanicGarageWeldsFor8sAndGivesTheVehicleBackAt10s) {
  // The bay's sound sits on the work pose itself, which is where the "bay sound" probe looks for
  // it.
  GameObject& work = sounding(work_pose());
  GameObject* mechanics[2];
  for (int i = 0; i < 2; ++i) {
    GameObject& m = animated("Mechanic_" + std::to_string(i + 1), "mechanic", true);
    // The order of these three calls matters: Body becomes child 0, Head child 1 and Torch child
    // 2, and the probes find the torch by index 2.
    thing("Body").transform().set_parent(&m.transform());
    thing("Head").transform().set_parent(&m.transform());
    thing("Torch", {}, false).transform().set_parent(&m.transform());
    mechanics[i] = &m;
  }
  GameObject& z = zone("Garage_Bay", {0, 0, 30});
  z.add_component<Mechanic_Garage>([&](Mechanic_Garage& s) {
    s.Mechanic_1 = mechanics[0];
    s.Mechanic_2 = mechanics[1];
    fill(s, work);
  });
  // Lets the animators reach their default state before the vehicle enters, so the Idle check
  // below is a true starting point.
  step();
  EXPECT_EQ(state_of(*mechanics[0]), "Idle");
  std::vector<Probe> probes = bay_probes(work);
  probes.push_back({"bay sound", [&] { return playing(work); }});
  // Needs both mechanics in the Welding state with their torches lit, so one mechanic left idle
  // fails the cue at 0.
  probes.push_back({"welding", [&] {
                      return state_of(*mechanics[0]) == "Welding" && state_of(*mechanics[1]) == "Welding" &&
                             active(mechanics[0]->child(2)) && active(mechanics[1]->child(2));
                    }});
  // Kept as a probe of its own, since "not welding" would also hold in some third state or with
  // one torch still lit.
  probes.push_back({"idle", [&] {
                      return state_of(*mechanics[0]) == "Idle" && state_of(*mechanics[1]) == "Idle" &&
                             !active(mechanics[0]->child(2)) && !active(mechanics[1]->child(2));
                    }});
  enter(z);
  // "bay sound" is absent from the second list, so no change in it is expected when the welding
  // ends at 8 s.
  expect_timeline(probes, bay_cues({{"bay sound", true}, {"welding", true}, {"idle", false}},
                                   {{"welding", false}, {"idle", true}}));
}

TEST_F(GarageTimeline, ServiceStationWashesFor8sWithItsPumpsOrWithoutAny) {
  // The pass without pumps checks that an empty Water_Pumps list is valid content and leaves the
  // timeline as it is.
  for (const int pumps : {2, 0}) {
    SCOPED_TRACE(pumps);
    GameObject& work = work_pose();
    // Filled inside the add_component callback and read later by the "water" probe, so it has to
    // live outside the callback.
    std::vector<GameObject*> waters;
    GameObject& z = zone("Service_Station " + std::to_string(pumps), {0, 0, 30});
    z.add_component<Service_Station>([&](Service_Station& s) {
      fill(s, work);
      for (int i = 0; i < pumps; ++i) {
        GameObject& pump = thing("Pump");
        // Takes the place of child 0, which makes the water child 1 of its pump.
        thing("Body").transform().set_parent(&pump.transform());
        GameObject& water = thing("Water", {}, false);
        water.transform().set_parent(&pump.transform());
        waters.push_back(&water);
        s.Water_Pumps.emplace_back(&pump);
      }
    });
    std::vector<Probe> probes = bay_probes(work);
    // std::all_of is true for an empty range. With two pumps "water" goes from true to false at 8
    // s; with none it is true throughout, hence the expected value pumps == 0.
    probes.push_back({"water", [&] {
                        return std::all_of(waters.begin(), waters.end(),
                                           [](GameObject* w) { return active(*w); });
                      }});
    enter(z);
    expect_timeline(probes, bay_cues({{"water", true}}, {{"water", pumps == 0}}));
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // entry.
    EXPECT_TRUE(content_errors().empty()) << content_errors().front();
    // The next pass puts its zone at the same position, so the vehicle has to leave and this zone
    // be switched off, or the old bay could answer the next entry too.
    leave();
    z.set_active(false);
  }
}

TEST_F(MemberTimeline, GarageDoorAnimOpensTheDoorWithItsSoundAtOnce) {
  GameObject& door = animated("Door", "garage_door", false);
  // The sound belongs to the zone and the animation to the door, so the step has to reach two
  // different objects.
  GameObject& z = sounding(zone("Garage_Door", {0, 0, 30}));
  z.add_component<Garage_Door_Anim>([&](Garage_Door_Anim& s) { s.Door_Anim = &door; });
  enter(z);
  // A single cue at 0 is enough as nothing is delayed. The controls probe shows that the player
  // keeps driving through the door.
  expect_timeline({{"door", [&] { return animating(door); }},
                   {"sound", [&] { return playing(z); }},
                   {"controls", [&] { return controls(); }}},
                  {{0, {{"door", true}, {"sound", true}, {"controls", true}}}});
}

TEST_F(MemberTimeline, BridgeTriggerShowsTheChangedRoadAtOnce) {
  GameObject& z = zone("Bridge", {0, 0, 30});
  // No fields are filled in: the road and its changed mesh are both read from the scene's setup
  // object.
  z.add_component<Bridge_Trigger>();
  auto* road = setup().Road->get_component<render::MeshFilter>();
  enter(z);
  // Compares mesh pointers, so the road must use the very mesh held in Road_Modified and not an
  // equal copy. The zone's collider is off after the entry, while the car stays driven and
  // unfrozen.
  expect_timeline({{"changed road", [&] { return road->shared_mesh() == setup().Road_Modified.get(); }},
                   {"armed", [&] { return z.get_component<physics::BoxCollider>()->enabled(); }},
                   {"driven", [&] { return driven(car()) && !kinematic(car()); }}},
                  {{0, {{"changed road", true}, {"armed", false}, {"driven", true}}}});
}

}  // namespace
}  // namespace sitework::game::testing

// One timeline per road-roller, delivery and trash-truck step: the vehicle drives in at 0, and each
// cue lists what switches at its stated delay.
#include <gtest/gtest.h>

#include "missions/delivery_steps.hpp"
#include "missions/roller_steps.hpp"
#include "missions/step_timeline.hpp"
#include "missions/truck_side_steps.hpp"
#include "platform/physics/rigidbody_constraints.hpp"
#include "platform/vehicle/orbit_camera.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Reads only the collider's enabled flag, which is separate from whether the object is active, so
// the probes below combine the two as they need. The zone must carry a BoxCollider, because the
// pointer is dereferenced unchecked.
bool armed(GameObject& zone) { return zone.get_component<physics::BoxCollider>()->enabled(); }

// Gives steps of different types one common signature, so a parameter row can hold a plain
// function pointer to it. T has to derive from MissionStep for the returned reference to convert.
template <class T>
MissionStep& add_step(GameObject& zone) {
  return zone.add_component<T>();
}

// The two run starts behave alike.
struct RunStartRow {
  // Becomes the suffix of the generated test name, so it must be unique among the rows and hold
  // only letters, digits and underscores.
  const char* member;
  MissionStep& (*add)(GameObject& zone);
};

// WithParamInterface adds GetParam() to a fixture that is already a gtest Test. TestWithParam
// would bring in a second Test base beside the one StepTimeline has.
class RollerRunStartTimeline : public StepTimeline, public ::testing::WithParamInterface<RunStartRow> {};

// At 0 both "held" and "may drive" are expected: the controller is enabled and accepts control,
// and it is the kinematic body that keeps the roller in place. At 1 s the body is released and the
// speed limit becomes 15.
TEST_P(RollerRunStartTimeline, HoldsTheRollerOnItsLaneFor1sThenLetsItRunAt15) {
  GameObject& lane = thing("RoadRoller_Pos", {3, 0.02f, 34});
  lane.transform().set_euler_angles({0, 90, 0});
  GameObject& next_zone = thing("Next_Park_Point", {60, 0, 0}, false);
  GameObject& z = zone("Run_Start", {0, 0, 30});
  // The fields sit in the base that both row types share. The cast is unchecked, so a new row must
  // also name a type derived from RollerRunStart. The fields are filled in after the component is
  // added but before the vehicle enters.
  auto& step = static_cast<RollerRunStart&>(GetParam().add(z));
  step.Next_Park_Point = &next_zone;
  step.RoadRoller = &car();
  step.RoadRoller_Pos = &lane;
  enter(z);
  // The lambdas read the scene whenever they are called, so one probe list serves each cue. "zone"
  // joins its two readings with "or", so expecting false demands that the object is inactive and
  // its collider is off as well.
  expect_timeline({{"on the lane", [&] { return at_pose(car(), lane); }},
                   {"held", [&] { return kinematic(car()); }},
                   {"may drive", [&] { return may_drive(car()) && controls(); }},
                   {"next zone", [&] { return active(next_zone); }},
                   {"zone", [&] { return active(z) || armed(z); }},
                   {"run speed", [&] { return controller(car()).max_speed() == 15.0f; }}},
                  {{0,
                    {{"on the lane", true},
                     {"held", true},
                     {"may drive", true},
                     {"next zone", true},
                     {"zone", false},
                     {"run speed", false}}},
                   {1, {{"held", false}, {"run speed", true}}}});
}

INSTANTIATE_TEST_SUITE_P(
    Members, RollerRunStartTimeline,
    ::testing::Values(RunStartRow{"ParkingPoint16Level1stParking", add_step<ParkingPoint16Level1stParking>},
                      RunStartRow{"ParkingPoint17Level1stParking", add_step<ParkingPoint17Level1stParking>}),
    [](const auto& row) { return std::string(row.param.member); });

// The end of the run clears the cement heap only at content index 17.
class RollerRunEnd : public StepTimeline, public ::testing::WithParamInterface<int> {};

// Both parameters run the same step type with the same objects. Only the content index differs,
// and with it the expected state of the cement.
TEST_P(RollerRunEnd, ParksTheRollerUnderTheOrbitAndEndsTheLevel8sLater) {
  const int level = GetParam();
  // The index is global state, set before the step is added and the vehicle enters so that the
  // step finds it in place.
  GlobalScripts::CurrLevelIndex = level;
  GameObject& car_camera = thing("Car_Camera");
  GameObject& orbit = thing("Camera_Rotate", {}, false);
  GameObject& cement = thing("Cement");
  GameObject& sand = thing("Sand_Particles");
  GameObject& parking = thing("Cube", {5, 0.02f, 36});
  GameObject& z = zone("Run_End", {0, 0, 30});
  // Parented last, this object comes after the children the zone already has. The "markers" probe
  // reads it as child(2), so another child added before it would shift that index.
  thing("Second_Marker").transform().set_parent(&z.transform());
  z.add_component<ParkingPoint16Level2ndParking>([&](ParkingPoint16Level2ndParking& s) {
    s.Car_Camera = &car_camera;
    s.Camera_Rotate = &orbit;
    s.RoadRoller = &car();
    s.Cement = &cement;
    s.Cube = &parking;
    s.Sand_Particles = &sand;
  });
  enter(z);
  // Unlike the run starts, the zone's collider stays enabled here while its markers go out.
  // "cement" is expected to be false for index 17 and true for 15. The 8 s cue leaves out
  // "controls" and "orbit", so the driving controls stay off and the orbit stays on beside the car
  // camera when the dialog opens.
  expect_timeline({{"car camera", [&] { return active(car_camera); }},
                   {"orbit", [&] { return active(orbit); }},
                   {"markers", [&] { return active(z.child(1)) || active(z.child(2)); }},
                   {"zone armed", [&] { return armed(z); }},
                   {"held", [&] { return kinematic(car()) && !may_drive(car()); }},
                   {"parked", [&] { return at_pose(car(), parking); }},
                   {"muted", [&] { return muted(car()); }},
                   {"controls", [&] { return controls(); }},
                   {"sand", [&] { return active(sand); }},
                   {"cement", [&] { return active(cement); }},
                   {"roller", [&] { return active(car()); }},
                   {"success dialog", [&] { return success_panel(); }}},
                  {{0,
                    {{"car camera", false},
                     {"orbit", true},
                     {"markers", false},
                     {"zone armed", true},
                     {"held", true},
                     {"parked", true},
                     {"muted", true},
                     {"controls", false},
                     {"sand", false},
                     {"cement", level != 17},
                     {"roller", true},
                     {"success dialog", false}}},
                   {8, {{"car camera", true}, {"roller", false}, {"success dialog", true}}}});
}

// 15 stands for the case where the heap is left alone. The index goes into the test name, giving
// content_index_17 and content_index_15.
INSTANTIATE_TEST_SUITE_P(Levels, RollerRunEnd, ::testing::Values(17, 15),
                         [](const auto& row) { return "content_index_" + std::to_string(row.param); });

TEST_F(StepTimeline, ParkingPoint18Level2ndParkingTipsAt1sAndDrivesOnAt10At4s) {
  // Starts inactive so that the check after the first step() shows the tipping step switching it
  // on before the truck has arrived.
  GameObject& trigger = thing("Trigger_Component", {}, false);
  // The animator starts disabled and the audio source is added to the same object, because the
  // "tipping" probe needs both the animator enabled and the sound playing.
  GameObject& tipper = sounding(animated("Truck_Anim", "body", false));
  GameObject& next_zone = thing("Next_ParkPoint", {60, 0, 0}, false);
  // The step changes camera_distance on this component, and the check below dereferences it, so
  // the vehicle must have one before it enters.
  car().add_component<vehicle::VehicleCameraSettings>();
  GameObject& z = zone("Tipping_Point", {0, 0, 30});
  auto& tipping = z.add_component<ParkingPoint18Level2ndParking>([&](ParkingPoint18Level2ndParking& s) {
    s.Current_Vehicle = &car();
    s.Next_ParkPoint = &next_zone;
    s.Trigger_Component = &trigger;
    s.Truck_Anim = tipper.get_component<anim::Animator>();
  });
  step();
  EXPECT_TRUE(active(trigger));
  enter(z);
  // The test leaves Cube unset: the step fills it with the zone's first child, which is also the
  // pose the "parked" probe compares the truck with.
  EXPECT_EQ(tipping.Cube.get(), &z.child(0));
  EXPECT_EQ(car().get_component<vehicle::VehicleCameraSettings>()->camera_distance, 15.0f);
  // "zone" is false once the collider and the marker child(1) are both off, even if the zone
  // object itself stays active. "tipping" reads the animator's enabled flag and not the progress
  // of its state, so it remains true at 4 s when the truck is released.
  expect_timeline(
      {{"held", [&] { return kinematic(car()) && !may_drive(car()); }},
       {"parked", [&] { return at_pose(car(), z.child(0)); }},
       {"muted", [&] { return muted(car()); }},
       {"zone", [&] { return active(z) && (armed(z) || active(z.child(1))); }},
       {"controls", [&] { return controls(); }},
       {"tipping", [&] { return animating(tipper) && playing(tipper); }},
       {"next zone", [&] { return active(next_zone); }},
       {"speed 10", [&] { return controller(car()).max_speed() == 10.0f; }}},
      {{0,
        {{"held", true},
         {"parked", true},
         {"muted", true},
         {"zone", false},
         {"controls", false},
         {"tipping", false},
         {"next zone", false},
         {"speed 10", false}}},
       {1, {{"tipping", true}}},
       {4,
        {{"held", false}, {"muted", false}, {"controls", true}, {"next zone", true}, {"speed 10", true}}}});
}

// The heavy truck's deliveries: the camera flies for 7 s, one of them with the text banner.
struct DeliveryRow {
  const char* member;
  MissionStep& (*add)(GameObject& zone);
  // Expected state of the text bar at 0. At 7 s it is off for both rows, so the row with false
  // expects it to stay dark throughout.
  bool banner;
};

class DeliveryTimeline : public StepTimeline, public ::testing::WithParamInterface<DeliveryRow> {};

TEST_P(DeliveryTimeline, FliesTheCameraFor7sAndEndsTheLevelWithTheTruckGone) {
  const DeliveryRow& row = GetParam();
  GameObject& place = thing("BigTruck_Pos", {4, 0.02f, 35});
  GameObject& flight = thing("Camera_Anim", {}, false);
  GameObject& text_bar = thing("Text_Bar", {}, false);
  GameObject& z = zone("Delivery", {0, 0, 30});
  // As with the roller starts, the unchecked cast relies on each row's type deriving from
  // DeliveryParking. Text_Bar is assigned for both rows, so a banner shown by the wrong one would
  // be noticed.
  auto& step = static_cast<DeliveryParking&>(row.add(z));
  step.BigTruck = &car();
  step.BigTruck_Pos = &place;
  step.Camera_Anim = &flight;
  step.Text_Bar = &text_bar;
  enter(z);
  // "truck placed" and "truck" are separate probes because the truck keeps its pose after it is
  // deactivated: at 7 s only "truck" switches. The flight object stays on and the driving camera
  // stays off behind the dialog.
  expect_timeline({{"truck placed", [&] { return at_pose(car(), place) && kinematic(car()); }},
                   {"truck", [&] { return active(car()); }},
                   {"zone", [&] { return active(z) || armed(z); }},
                   {"flight", [&] { return active(flight); }},
                   {"banner", [&] { return active(text_bar); }},
                   {"camera", [&] { return camera(); }},
                   {"controls", [&] { return controls(); }},
                   {"success dialog", [&] { return success_panel(); }}},
                  {{0,
                    {{"truck placed", true},
                     {"truck", true},
                     {"zone", false},
                     {"flight", true},
                     {"banner", row.banner},
                     {"camera", false},
                     {"controls", false},
                     {"success dialog", false}}},
                   {7, {{"truck", false}, {"banner", false}, {"success dialog", true}}}});
}

INSTANTIATE_TEST_SUITE_P(
    Members, DeliveryTimeline,
    ::testing::Values(DeliveryRow{"ParkingPoint21LevelParking", add_step<ParkingPoint21LevelParking>, true},
                      DeliveryRow{"ParkingPoint22LevelParking", add_step<ParkingPoint22LevelParking>, false}),
    [](const auto& row) { return std::string(row.param.member); });

// car() plays the roller that drives in and car2() the heavy truck that takes over. Level_Truck is
// a third object, which has to disappear as the real truck is placed.
TEST_F(StepTimeline, ParkingpointRollerLoadsTheRollerOntoTheHeavyTruckAndHandsItOverAfter5s) {
  GameObject& place = thing("BigTruck_Pos", {40, 0.02f, 35});
  GameObject& car_camera = thing("Car_Camera");
  // The orbit component sits on the car camera, which is off during the cut scene. Its target is
  // nevertheless switched to the heavy truck on entry, so the view is already right when the
  // camera returns at 5 s.
  auto& orbit = car_camera.add_component<vehicle::OrbitCamera>();
  GameObject& cut_scene = thing("Cam_Rotate", {}, false);
  GameObject& loaded = thing("Roller_in_Truck", {}, false);
  GameObject& level_truck = thing("Level_Truck");
  GameObject& next_zone = thing("Next_ParkPoint", {60, 0, 0}, false);
  GameObject& z = zone("Loading_Ramp", {0, 0, 30});
  z.add_component<parkingpointRoller>([&](parkingpointRoller& s) {
    s.Car_Camera = &car_camera;
    s.RoadRoller = &car();
    s.BigTruck = &car2();
    s.BigTruck_Pos = &place;
    s.Roller_in_Truck = &loaded;
    s.Next_ParkPoint = &next_zone;
    s.Level_Truck = &level_truck;
    s.Cam_Rotate = &cut_scene;
  });
  enter(z);
  EXPECT_EQ(orbit.target(), &car2().transform());
  expect_timeline(
      {{"roller", [&] { return active(car()); }},
       {"level truck", [&] { return active(level_truck); }},
       {"heavy truck", [&] { return active(car2()) && at_pose(car2(), place); }},
       {"roller on the truck", [&] { return active(loaded); }},
       {"car camera", [&] { return active(car_camera); }},
       {"cut-scene camera", [&] { return active(cut_scene); }},
       {"controls", [&] { return controls(); }},
       {"zone", [&] { return active(z); }},
       {"next zone", [&] { return active(next_zone); }}},
      {{0,
        {{"roller", false},
         {"level truck", false},
         {"heavy truck", true},
         {"roller on the truck", true},
         {"car camera", false},
         {"cut-scene camera", true},
         {"controls", false},
         {"zone", false},
         {"next zone", false}}},
       {5, {{"car camera", true}, {"cut-scene camera", false}, {"controls", true}, {"next zone", true}}}});
}

// The trash truck serves every trash point of its level; from the first press on, the bags ride
// with the press.
TEST_F(StepTimeline, TrashTruckManagerEmptiesEachTrashPointIn8s) {
  GameObject& container = thing("TrashContainer", {}, false);
  GameObject& flipper = animated("Flipper_Anim", "body", false);
  GameObject& press = animated("Press_Anim", "body", false);
  GameObject& truck_cam = thing("Truck_Cam", {}, false);
  GameObject& bags = thing("TrashBagParent", {}, false);
  // The manager sits on the truck and not on a trash point, so one instance and one set of objects
  // serve both visits. What the first visit leaves switched on is therefore the starting state of
  // the second.
  auto& truck = car().add_component<TrashTruckManager>([&](TrashTruckManager& s) {
    s.TrashContainer = &container;
    s.Flipper_Anim = &flipper;
    s.Press_Anim = &press;
    s.Truck_Cam = &truck_cam;
    s.TrashBagParent = &bags;
  });
  GameObject* points[2] = {&zone("Trash_Point_1", {0, 0, 30}, "Trash"),
                           &zone("Trash_Point_2", {40, 0, 30}, "Trash")};
  // Child 1 of each point is the pose the truck is parked at. It is set apart from the point's
  // origin, 2 along z and turned by -90 degrees, so parking at the point itself would not pass.
  for (GameObject* point : points) {
    point->child(1).transform().set_local_position({0, 0.02f, 2});
    point->child(1).transform().set_local_euler_angles({0, -90, 0});
  }
  // The probes outlive this call, so the point is taken by reference: they then refer to the
  // scene's object, where a by-value parameter would be gone. "driven" expects the engine to stay
  // audible while the body is held.
  const auto probes = [&](GameObject& point) {
    return std::vector<Probe>{
        {"parked", [&] { return at_pose(car(), point.child(1)); }},
        {"point", [&] { return active(point); }},
        {"container", [&] { return active(container); }},
        {"held", [&] { return kinematic(car()); }},
        {"driven", [&] { return driven(car()) && !muted(car()); }},
        {"truck cam", [&] { return active(truck_cam) && !camera() && !controls(); }},
        {"flipper", [&] { return animating(flipper); }},
        {"press", [&] { return animating(press); }},
        {"bags", [&] { return active(bags); }},
        {"bags on the press", [&] { return bags.transform().parent() == &press.transform(); }}};
  };
  std::vector<std::pair<std::string, bool>> arrived = {{"parked", true},    {"point", false},
                                                       {"container", true}, {"held", true},
                                                       {"driven", true},    {"truck cam", true},
                                                       {"flipper", false},  {"press", false},
                                                       {"bags", false},     {"bags on the press", false}};
  // Shared by both visits. The flipper and the press are left out because they stay on after the
  // truck is released.
  const Cue released = {8, {{"held", false}, {"truck cam", false}, {"container", false}, {"bags", false}}};
  enter(*points[0]);
  // The truck takes its parking pose from the point it has just entered, so this reference changes
  // from visit to visit.
  EXPECT_EQ(truck.Transform_Cube.get(), &points[0]->child(1));
  expect_timeline(probes(*points[0]), {{0, arrived},
                                       {2, {{"flipper", true}}},
                                       {5, {{"press", true}, {"bags", true}}},
                                       {6.5, {{"bags on the press", true}}},
                                       released});

  // The flipper and the press are still on, and the bags come up under the press this time.
  arrived.insert(arrived.end(), {{"flipper", true}, {"press", true}, {"bags on the press", true}});
  // The pairs appended above repeat names already in the list, "flipper" being first false and
  // then true, so the later pair has to count. The cues at 2 s and 6.5 s drop out of this visit,
  // since what they would switch is already on.
  enter(*points[1]);
  expect_timeline(probes(*points[1]), {{0, arrived}, {5, {{"bags", true}}}, released});
}

// Only x and z of the loading position are taken: the truck keeps its height on the ground.
TEST_F(StepTimeline, TruckLoadingTurnsAndPlacesTheTruckAndRollsItOn2sLater) {
  // The target height of 7 is far from the ground, so a truck that took y from it would fail the
  // height checks.
  auto& loading = car().add_component<TruckLoading>([](TruckLoading& s) {
    s.playertargetPos = {6, 7, 44};
    s.playertargetRos = {0, 90, 0};
  });
  GameObject& point = zone("Loading", {0, 0, 30}, "loading");
  // One step before the truck is moved lets the component find its own rigidbody, which the
  // constraint probes read through loading.rb.
  step();
  EXPECT_EQ(loading.rb.get(), car().get_component<physics::Rigidbody>());
  car().transform().set_position({0, 0.02f, 30});
  step();
  // The truck is put into the zone by hand instead of through enter(), so the start of the
  // timeline has to be set here, after the step in which the zone is reached.
  entered_at_ = now();
  // A copy taken right after entry: x and z must already match the target exactly, so the move is
  // immediate while the turn takes time.
  const core::Vec3 placed = car().transform().local_position();
  EXPECT_EQ(placed.x, 6.0f);
  EXPECT_EQ(placed.z, 44.0f);
  EXPECT_LT(std::abs(placed.y), 0.05f) << "still on the ground";
  // Turned over half a second.
  const auto turned = [&] { return glm::dot(car().transform().forward(), core::Vec3(1, 0, 0)) > 0.9999f; };
  // Halfway through the half second the truck must still be turning. The 0.9999 limit on the dot
  // product allows about 0.8 degrees off the x axis, which a yaw of 90 faces.
  run_to(0.25);
  EXPECT_FALSE(turned());
  run_to(0.6);
  EXPECT_TRUE(turned());
  // The clock already stands at 0.6 s, so the values listed for 0 must still hold then. "axes
  // frozen" compares the whole mask: x and z are locked and y is left free. From 2 s the truck
  // drives on gas 0.7 alone, with the player's controls still off.
  expect_timeline({{"point", [&] { return active(point); }},
                   {"axes frozen",
                    [&] {
                      return loading.rb->constraints() == (physics::constraints::kFreezePositionX |
                                                           physics::constraints::kFreezePositionZ);
                    }},
                   {"controls", [&] { return controls(); }},
                   {"braking", [&] { return controller(car()).brake_input() == 1.0f; }},
                   {"rolling on",
                    [&] {
                      const auto& c = controller(car());
                      return c.gas_input() == 0.7f && c.brake_input() == 0.0f &&
                             c.handbrake_input() == 0.0f && c.steer_input() == 0.0f;
                    }}},
                  {{0,
                    {{"point", false},
                     {"axes frozen", true},
                     {"controls", false},
                     {"braking", true},
                     {"rolling on", false}}},
                   {2, {{"axes frozen", false}, {"braking", false}, {"rolling on", true}}}});
  // Checked again after the truck has been released and is rolling, so the height must hold
  // through the whole step and not just at placement.
  EXPECT_LT(std::abs(car().transform().local_position().y), 0.05f);
}

}  // namespace
}  // namespace sitework::game::testing

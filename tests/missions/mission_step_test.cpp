// The timing and firing rules every mission step keeps.
#include <gtest/gtest.h>

#include "missions/cinematics.hpp"
#include "missions/garage_steps.hpp"
#include "missions/mission_scene.hpp"
#include "missions/parking_points.hpp"
#include "missions/site_triggers.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/mesh_filter.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Each test builds its own zones on top of the loaded scene. gtest makes a new fixture for every
// test, so nothing moved or switched off here reaches the next one; the static time scale and
// level index are put back by the base destructor.
class MissionSteps : public MissionScene {
 protected:
  // Has a body and a collider as the car does but is given no tag, so the tag is what a zone must
  // refuse it by.
  GameObject& crate() {
    GameObject& c = thing("Crate", {0, 0.5f, -60});
    c.add_component<physics::Rigidbody>();
    c.add_component<physics::BoxCollider>();
    return c;
  }
  // The exit lies 20 further along z while the trigger reaches only 5 either side of its centre,
  // so a car standing at the exit is out of the zone.
  GameObject& garage_bay(core::Vec3 at) {
    GameObject& z = zone("Garage_Bay", at);
    GameObject& exit = thing("Exit", at + core::Vec3(0, 0.02f, 20));
    z.add_component<Service_Station>([&](Service_Station& s) {
      s.Cube_Transform = &z.child(0);
      s.SecondCube_Transform = &exit;
      s.Fill_Image = &thing("Fill", {}, false);
      s.Black_Screen = dialogs().Black_Screen;
      s.End_Particles = {&thing("End1", {}, false), &thing("End2", {}, false)};
    });
    return z;
  }
};

TEST_F(MissionSteps, AColliderOfAnotherTagChangesNothing) {
  GameObject& loading = zone("Loading_Point", {0, 0, 30});
  // The vehicle, the next vehicle and the next zone are real objects, so a step that fired here
  // would have something to change.
  auto& first = loading.add_component<ParkingPointFor1stVehicle>([&](ParkingPointFor1stVehicle& s) {
    s.Current_Vehicle = &car();
    s.Nextcar = &car2();
    s.Next_ParkingPoint = &thing("Next", {}, false);
  });
  GameObject& untagged_zone = zone("Not_A_Parking_Zone", {30, 0, 30});

  GameObject& box = crate();
  enter(loading, &box);  // the zone waits for "Player"
  enter(untagged_zone);  // the car's own step waits for "ParkPoint2"
  EXPECT_TRUE(active(loading));
  EXPECT_TRUE(active(untagged_zone));
  EXPECT_FALSE(active(*setup().Girl));
  EXPECT_FALSE(kinematic(car()));
  EXPECT_TRUE(active(*setup().DrivingControls));
  // With no call pending nothing is due later either, so the test need not run the timeline on.
  EXPECT_FALSE(first.is_invoking());
  EXPECT_FALSE(car().get_component<parkingpoint>()->is_invoking());
}

// A disarmed zone does not fire again; a step without disarm runs again on every entry.
TEST_F(MissionSteps, ADisarmedZoneFiresOnceAndTheOthersOnEveryEntry) {
  // `make` runs only when the loop reaches its row, because all these zones stand on the same
  // spot. `fired` reads a change in the scene and not the step itself, hence `undo` for the
  // changes that do not end by themselves.
  struct Row {
    const char* step;
    std::function<GameObject&()> make;
    std::function<void()> undo;  // puts back what the first entry changed
    std::function<bool()> fired;
    double settle;  // seconds for the step to hand the vehicle back
    bool fires_again;
  };
  auto* road = setup().Road->get_component<render::MeshFilter>();
  // Taken before any row runs: the bridge row compares the road's mesh with this one and puts it
  // back afterwards.
  core::Ref<render::Mesh> plain_road = road->shared_mesh();
  GameObject& door = thing("Door");
  door.add_component<anim::Animator>([](anim::Animator& a) { a.set_enabled(false); });
  GameObject& cut_camera = thing("Cut_Scene_Camera", {}, false);
  cut_camera.add_component<anim::Animator>();
  GameObject& further_on = thing("Further_On", {0, 0.02f, -100});
  const std::vector<Row> rows = {
      {"Bridge_Trigger",
       [&]() -> GameObject& {
         GameObject& z = zone("Bridge", {0, 0, 30});
         z.add_component<Bridge_Trigger>();
         return z;
       },
       [&] { road->set_shared_mesh(plain_road); }, [&] { return road->shared_mesh() != plain_road.get(); },
       0.0, false},
      {"Level3Cinematics",
       [&]() -> GameObject& {
         GameObject& z = zone("Cut_Scene", {0, 0, 30});
         z.add_component<Level3Cinematics>([&](Level3Cinematics& s) {
           s.DrivingControls = setup().DrivingControls;
           s.DrivingCamera = setup().DrivingCamera;
           s.Cut_Scene_Camera = &cut_camera;
           s.Truck = &car();
           s.Truck_Transform = &further_on;
         });
         return z;
       },
       [] {}, [&] { return kinematic(car()); }, 8.0, false},
      {"Garage_Door_Anim",
       [&]() -> GameObject& {
         GameObject& z = zone("Garage_Door", {0, 0, 30});
         z.add_component<audio::AudioSource>();
         z.add_component<Garage_Door_Anim>([&](Garage_Door_Anim& s) { s.Door_Anim = &door; });
         return z;
       },
       [&] { door.get_component<anim::Animator>()->set_enabled(false); },
       [&] { return door.get_component<anim::Animator>()->enabled(); }, 0.0, true},
      {"Service_Station",
       [&]() -> GameObject& {
         return garage_bay({0, 0, 30});
       },
       [] {}, [&] { return kinematic(car()); }, 10.0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    GameObject& z = row.make();
    enter(z);
    EXPECT_TRUE(row.fired());
    // Waits out the step's own calls before the car is moved. The service station holds it for 10
    // s, so that row goes on 10.1 s after the entry.
    run_to(row.settle + 0.1);
    // The car has to be outside for a physics step, or the second enter() would not be a new
    // entry.
    leave();
    row.undo();
    // Without this check a change left over from the first entry would pass for a second firing.
    EXPECT_FALSE(row.fired());
    enter(z);
    EXPECT_EQ(row.fired(), row.fires_again);
    run_to(row.settle + 0.1);
    leave();
    // The next row puts its zone in the same place, so this one must be off or the car would enter
    // both.
    z.set_active(false);
  }
}

// A step that drops its calls when switched off keeps the call it schedules after switching its
// own zone off, and loses the calls pending when something else switches it off; a step that does
// not drop them keeps them either way.
TEST_F(MissionSteps, SwitchingAStepOffDropsItsCallsOnlyWhenItCancelsOnDisable) {
  // `cancels` also picks the class under test: PakingPoint1 when true, Level3Cinematics when
  // false.
  struct Row {
    const char* what;
    bool own_zone_is_the_parking_object;
    bool cancels;
    bool switched_off_from_outside;
    bool call_runs;
  };
  const Row rows[] = {
      {"PakingPoint1 switching its own zone off", true, true, false, true},
      {"PakingPoint1 switched off from outside", false, true, true, false},
      {"Level3Cinematics switched off from outside", false, false, true, true},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GameObject& next = thing("Next " + std::to_string(n), {}, false);
    // n++ moves on only after this use, so the first row makes "Next 0" and "Zone 0" and the
    // second "Next 1" and "Zone 1".
    GameObject& z = zone("Zone " + std::to_string(n++), {0, 0, 30});
    if (row.cancels) {
      GameObject& marker = z.child(1);
      z.add_component<PakingPoint1>([&](PakingPoint1& s) {
        // One object serves as next vehicle, next zone and next pose. It starts switched off, so
        // finding it active at the end shows that the delayed call ran.
        s.Nextcar = &next;
        s.Next_ParkingPoint = &next;
        s.Current_Player = &car();
        // With the marker as the parking object the zone stays on until the test switches it off;
        // with the zone itself, the step is switched off by its own work.
        s.Current_parkingPoint = row.own_zone_is_the_parking_object ? &z : &marker;
        s.Cube = &z.child(0);
        s.Next_Transform = &next;
      });
    } else {
      z.add_component<Level3Cinematics>([&](Level3Cinematics& s) {
        s.DrivingControls = setup().DrivingControls;
        s.DrivingCamera = setup().DrivingCamera;
        s.Cut_Scene_Camera = &next;
        s.Truck = &car();
        s.Truck_Transform = &z.child(0);
      });
    }
    enter(z);
    run_to(1.0);
    if (row.switched_off_from_outside) z.set_active(false);
    // Past the 8 s after which Level3Cinematics lets the truck go, so a call that has not run by
    // now was dropped.
    run_to(9.0);
    const bool ran = row.cancels ? active(next) : !kinematic(car());
    EXPECT_EQ(ran, row.call_runs);
    // A dropped call never hands the car back, so body and controller are reset by hand before the
    // next row.
    car().get_component<physics::Rigidbody>()->set_is_kinematic(false);
    car().get_component<vehicle::VehicleController>()->set_enabled(true);
    leave();
  }
}

TEST_F(MissionSteps, PendingCallsWaitWhileAResultDialogStopsTimeAndRunWhenItRunsAgain) {
  GameObject& bay = garage_bay({0, 0, 30});
  enter(bay);
  run_to(2.0);
  dialogs().Dia_Failed();
  ASSERT_EQ(core::Time::timeScale(), 0.0f);
  // step() and not run_to(), which returns at once while the time scale is 0. At 20 ms a frame, 50
  // frames make one second.
  step(50 * 20);
  EXPECT_TRUE(kinematic(car())) << "20 s of frames, but no time has passed";
  core::Time::setTimeScale(1.0f);  // as a dismissed interstitial does under the open dialog
  // 2 s had passed before the dialog, so 8 more are needed: the car is let go at 10 s of scaled
  // time, however many frames stood still in between.
  run_to(9.9);
  EXPECT_TRUE(kinematic(car()));
  run_to(10.1);
  EXPECT_FALSE(kinematic(car()));
  EXPECT_TRUE(active(*dialogs().failedPanel));
}

TEST_F(MissionSteps, SuccessDueTwiceOpensOnePanel) {
  GameObject& z = zone("Hook_Up", {0, 0, 30});
  // The local name hides the fixture's step() in this test, so frames are run through run_to().
  auto& step = z.add_component<Level2Cinematics_Success>([&](Level2Cinematics_Success& s) {
    s.Small_Truck = &car();
    s.Truck_Anim = &thing("Truck_Anim", {}, false);
    s.Trailer_Model = &thing("Trailer");
  });
  // No vehicle enters a zone here, so the start of the timeline that enter() would take is set by
  // hand.
  entered_at_ = now();
  step.Attach_Button_Function();  // two presses in one moment: "Success" comes due twice at 3 s
  step.Attach_Button_Function();
  run_to(3.1);
  EXPECT_FALSE(step.is_invoking("Success")) << "both calls ran";
  EXPECT_TRUE(active(*dialogs().successPanel));
  EXPECT_EQ(events_, std::vector<std::string>{"success"});
}

// The blocks the steps of this set leave to the others, worked directly.
class Blocks : public MissionStep {
 public:
  using MissionStep::animation_play;
  using MissionStep::camera_hand_over;
  using MissionStep::disarm;
  using MissionStep::freeze;
  using MissionStep::input_stop;
  using MissionStep::maximum_speed;
  using MissionStep::rearm;
  using MissionStep::speed_stop;
  using MissionStep::unfreeze;
  using MissionStep::vehicle_of;
};

TEST_F(MissionSteps, TheRemainingBlocksDoWhatTheyAreNamedFor) {
  GameObject& z = zone("Zone", {0, 0, 30});
  // Child 2 of the zone, after the pose and the first marker, shows that disarm() reaches markers
  // past the first.
  core::GameObject::create("Second_Marker", &z.transform());
  Blocks& blocks = z.add_component<Blocks>();
  const VehicleParts car_parts = blocks.vehicle_of(&car());
  auto* body = car().get_component<physics::Rigidbody>();
  auto* controller = car().get_component<vehicle::VehicleController>();

  // Freezing by axes works through the constraints and leaves the body non-kinematic, so the
  // fixture's kinematic() does not see it. No frame runs before the door is played, so the values
  // up to there are read just as the blocks set them.
  blocks.freeze(car_parts, Freeze::Axes);
  EXPECT_EQ(body->constraints(), 10);
  EXPECT_FALSE(body->is_kinematic());
  blocks.unfreeze(car_parts, Freeze::Axes);
  EXPECT_EQ(body->constraints(), 0);

  controller->set_gas_input(1.0f);
  controller->set_speed(30.0f);
  blocks.speed_stop();
  EXPECT_EQ(controller->speed(), 0.0f);
  EXPECT_EQ(controller->gas_input(), 1.0f);
  // Set again because speed_stop() has just zeroed it; otherwise the next speed check would pass
  // without input_stop() doing anything.
  controller->set_speed(30.0f);
  blocks.input_stop();
  EXPECT_EQ(controller->speed(), 0.0f);
  EXPECT_EQ(controller->gas_input(), 0.0f);
  EXPECT_EQ(controller->brake_input(), 1.0f);
  EXPECT_EQ(controller->handbrake_input(), 1.0f);
  blocks.maximum_speed(car_parts, 5.0f);
  EXPECT_EQ(controller->max_speed(), 5.0f);

  GameObject& own_camera = thing("Own_Camera", {}, false);
  blocks.camera_hand_over(&own_camera);
  EXPECT_TRUE(active(own_camera));
  EXPECT_FALSE(active(*setup().DrivingCamera));
  // false hands the view back: the step's own camera goes off and the driving camera returns.
  blocks.camera_hand_over(&own_camera, false);
  EXPECT_FALSE(active(own_camera));
  EXPECT_TRUE(active(*setup().DrivingCamera));

  blocks.disarm(true);
  EXPECT_FALSE(z.get_component<physics::BoxCollider>()->enabled());
  EXPECT_FALSE(active(z.child(1)));
  EXPECT_FALSE(active(z.child(2)));
  blocks.rearm();
  EXPECT_TRUE(z.get_component<physics::BoxCollider>()->enabled());
  EXPECT_TRUE(active(z.child(1)));

  GameObject& door = thing("Door");
  auto& animator = door.add_component<anim::Animator>([&](anim::Animator& a) {
    a.set_controller(asset<anim::AnimatorController>("assets/missions/animators.json#garage_door"));
    a.set_enabled(false);
  });
  blocks.animation_play(&door, "Door", "Open", true);
  // 25 frames are 0.5 s, in which the state gets through about a third of its length.
  step(25);  // half way up
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(animator.get_float("Direction"), 1.0f);
  const float half_way = animator.normalized_time();
  EXPECT_NEAR(half_way, 1.0f / 3.0f, 0.05f);
  blocks.animation_play(&door, "Door", "Open", false);
  // 10 frames back are 0.2 s, less than the 0.5 s played forwards, so the door is still on its
  // way. Had it started down from the end of the state, its time would be above half_way.
  step(10);
  EXPECT_EQ(animator.get_float("Direction"), -1.0f);
  EXPECT_LT(animator.normalized_time(), half_way) << "on back down from where it was";
  // gtest builds the streamed text only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

}  // namespace
}  // namespace sitework::game::testing

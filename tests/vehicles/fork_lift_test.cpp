// The fork lifter's pick-and-drop: the pick zone, the load trigger, the forks on their two keys,
// the gravel release, the drop zone and the drop trigger; and the wheel loader's falling load.
#include <gtest/gtest.h>

#include "missions/fork_lift_steps.hpp"
#include "missions/parts_scene.hpp"
#include "platform/render/camera.hpp"
#include "vehicles/fork_controller.hpp"
#include "vehicles/parent_trigger.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;
using input::Key;

// The car is the fork lifter: its fork (a "Pickup" part) sits 2.5 ahead of it, half a metre up.
class ForkLift : public PartsScene {
 protected:
  // Builds what the tests share: the fork as a child of the car, the controller that moves it, and
  // the named objects the stages switch on and off. The zones and triggers are left to each test,
  // so a test holds only the stages it asks for.
  ForkLift() {
    // The zones work on the camera component's enabled flag, which driving_camera() reads, so the
    // shared driving camera object needs a real Camera on it.
    setup().DrivingCamera->add_component<render::Camera>();
    fork = &GameObject::create("Fork", &car().transform());
    fork->set_tag("Pickup");
    fork->transform().set_local_position({-0.366f, 0.5f, 2.5f});
    fork->add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
      b.set_size({0.5f, 0.5f, 0.5f});
    });
    forks = &car().add_component<ForkController>([&](ForkController& f) {
      f.fork = &fork->transform();
      // One unit a second comes to 0.02 a physics step, so the whole travel from 0.5 to 1.0 takes
      // 25 steps.
      f.speedTranslate = 1.0f;
      // Both ends repeat the fork's own x and z. The full speed then goes into height, because the
      // distance to the target has no sideways part.
      f.maxY = {-0.366f, 1.0f, 2.5f};
      f.minY = {-0.366f, 0.5f, 2.5f};
      f.forklifters_ = fork;
    });
    // These start switched off, so an object found active later was switched on by the stage under
    // test. The tests find them again by these names.
    for (const char* name :
         {"Pick_Camera", "Drop_Camera", "Sack", "Finaldest", "Upperhand", "Down1", "Down2", "Placed_Sack",
          "Carried_Sack", "Finalpoint", "Lowerhand", "Down1b", "Down2b", "Up1", "Up2"})
      thing(name, {}, false);
    fork_keys = &thing("Fork_Keys", {}, false);
  }

  // The zone lies at z 30 and takes the lifter over to its own pose. The load trigger's position
  // is worked out from that pose and not from where the car was before.
  Camswitch& pick_zone() {
    GameObject& z = zone("Pick_Zone", {0, 0, 30});
    return z.add_component<Camswitch>([&](Camswitch& c) {
      c.cam = &object("Pick_Camera");
      c.DrivingCamera = setup().DrivingCamera;
      c.player = &car();
    });
  }
  // Where the fork comes to once the lifter has driven on `ahead` metres from the pick zone's pose.
  ForkLifterPickups& load_trigger(float ahead) {
    // The fork's slot is added to the zone's pose: x -0.366, y 0.5 and z 30 + 2.5. The fork
    // reaches 0.25 from its centre and the trigger 0.5, so they touch within 0.75 along z: at 0
    // ahead they overlap at once, at 1 or 3 the lifter must drive on first.
    GameObject& t = trigger("Load_Trigger", {-0.366f, 0.5f, 32.5f + ahead});
    return t.add_component<ForkLifterPickups>([&](ForkLifterPickups& p) {
      p.sack = &object("Sack");
      p.forklifter = &car();
      p.DrivingControls = setup().DrivingControls;
      p.Forklifter_controls = fork_keys;
      p.finaldest = &object("Finaldest");
      p.upperhand = &object("Upperhand");
      p.down_Button1 = &object("Down1");
      p.down_button2 = &object("Down2");
    });
  }
  Camswitchfinal& drop_zone() {
    // Forty metres to the side of the pick zone, so the two zones cannot overlap.
    GameObject& z = zone("Drop_Zone", {40, 0, 30});
    return z.add_component<Camswitchfinal>([&](Camswitchfinal& c) {
      c.cam = &object("Drop_Camera");
      c.DrivingCamera = setup().DrivingCamera;
      c.player = &car();
    });
  }
  ForkLifterFinal& drop_trigger() {
    // A flat box from 0.2 to 0.4 high under the fork's slot at the drop zone. The fork's underside
    // is 0.25 below its centre, so contact comes once the fork is lowered to about 0.65: well
    // clear at the top position of 1.0, and reached before the lower stop at 0.5.
    GameObject& t = trigger("Drop_Trigger", {40 - 0.366f, 0.3f, 32.5f}, {1.0f, 0.2f, 1.0f});
    return t.add_component<ForkLifterFinal>([&](ForkLifterFinal& f) {
      f.sack = &object("Placed_Sack");
      f.sack1 = &object("Carried_Sack");
      f.forklifter = &car();
      f.DrivingControls = setup().DrivingControls;
      f.Forklifter_controls = fork_keys;
      f.finalpoint = &object("Finalpoint");
      f.lowerhand = &object("Lowerhand");
      f.downbutton1 = &object("Down1b");
      f.downbutton2 = &object("Down2b");
      f.upbutton1 = &object("Up1");
      f.upbutton2 = &object("Up2");
    });
  }
  // A trigger collider reports overlaps without pushing bodies apart, so the fork can move into it
  // freely.
  GameObject& trigger(const char* name, core::Vec3 at, core::Vec3 size = core::Vec3(1.0f)) {
    GameObject& t = thing(name, at);
    t.add_component<physics::BoxCollider>([&](physics::BoxCollider& b) {
      b.set_is_trigger(true);
      b.set_size(size);
    });
    return t;
  }
  // Drives the lifter on along its heading (a pose set, as the tests' vehicles move).
  void drive_on(float metres) {
    // Setting the position works on a held lifter too, which a push by forces would not. The step
    // that follows lets physics see the new overlap before the caller checks anything.
    car().transform().set_position(car().transform().position() + car().transform().forward() * metres);
    step();
  }
  // Reads the component's enabled flag, whereas controls() reads whether a whole object is active.
  bool driving_camera() { return setup().DrivingCamera->get_component<render::Camera>()->enabled(); }
  bool controls() { return active(*setup().DrivingControls); }
  // Height relative to the car, so moving the lifter to a zone's pose does not change it.
  float fork_height() { return fork->transform().local_position().y; }

  GameObject* fork = nullptr;
  GameObject* fork_keys = nullptr;
  ForkController* forks = nullptr;
};

TEST_F(ForkLift, TheForkKeepsItsSlotAndMovesAtItsSpeedTowardEachTarget) {
  struct Row {
    Key key;
    core::Vec3 target;
    int steps;
    float height;
  };
  // 1 unit a second, 0.02 a physics step; the step counts the x difference too.
  const Row rows[] = {
      {Key::PageUp, {-0.366f, 1.0f, 2.5f}, 10, 0.7f},
      {Key::PageUp, {-0.366f, 1.0f, 2.5f}, 100, 1.0f},  // held at the top: stays
      {Key::PageDown, {-0.366f, 0.5f, 2.5f}, 5, 0.9f},
      {Key::PageDown, {3.0f, 0.5f, 2.5f}, 1, 0.9f - 0.02f * 0.4f / glm::length(glm::vec2(3.366f, 0.4f))}};
  for (const Row& r : rows) {
    // Only the lower target is replaced. The upper rows repeat the one set when the fixture was
    // built.
    if (r.key == Key::PageDown) forks->minY = r.target;
    input().hold_key(r.key);
    // 20'000 microseconds is exactly one physics step of 0.02 s, which makes the number of moves
    // exact.
    for (int i = 0; i < r.steps; ++i) engine_.step(20'000);
    input().release_key(r.key);
    step();
    EXPECT_NEAR(fork_height(), r.height, 1e-4f) << r.steps;
    EXPECT_FLOAT_EQ(fork->transform().local_position().x, -0.366f);
    EXPECT_FLOAT_EQ(fork->transform().local_position().z, 2.5f);
  }
  const core::Vec3 before = fork->transform().local_position();
  input().hold_key(Key::PageUp);
  input().hold_key(Key::PageDown);
  step();
  EXPECT_NEAR(fork->transform().local_position().y, before.y, 1e-4f) << "both keys: up, then down again";
}

TEST_F(ForkLift, ThePickZoneHoldsTheLifterHalfASecondAndFiresOnce) {
  pick_zone();
  // Arriving 40 degrees off gives the zone a heading to correct as well as a place.
  car().transform().set_euler_angles({0, 40, 0});
  enter(object("Pick_Zone"));
  // The driving controls stay on throughout, so it is the kinematic body that keeps the lifter
  // still. At 0.5 only that hold is listed as ending; the way back to the driving camera belongs
  // to a later stage.
  expect_timeline({{"held", [&] { return kinematic(car()); }},
                   {"at the zone", [&] { return at_pose(car(), object("Pick_Zone")); }},
                   {"zone camera", [&] { return active(object("Pick_Camera")); }},
                   {"driving camera", [&] { return driving_camera(); }},
                   {"driving controls", [&] { return controls(); }}},
                  {{0,
                    {{"held", true},
                     {"at the zone", true},
                     {"zone camera", true},
                     {"driving camera", false},
                     {"driving controls", true}}},
                   {0.5, {{"held", false}}}});
  // Leaving first makes the next contact a new entry and not the old overlap going on.
  leave();
  enter(object("Pick_Zone"));
  run_to(1);
  EXPECT_FALSE(kinematic(car())) << "a second entry does nothing";
}

// Two holds act on the same body, and the zone's ends by itself after 0.5 s. The rows start the
// load stage at 0, 0.2 and 1 s, so the zone's release falls after the second hold began in two of
// them and before it in the third.
TEST_F(ForkLift, TheLoadStageHoldsTheLifterEvenWhenItBeginsWithinTheZonesHalfSecond) {
  struct Row {
    float ahead;     // how far on the load trigger lies
    double driving;  // when the lifter drives on to it
  };
  // In the zone's own step, within its half second, and after it.
  for (const Row r : {Row{0.0f, 0.0}, Row{1.0f, 0.2}, Row{3.0f, 1.0}}) {
    SCOPED_TRACE(r.ahead);
    pick_zone();
    load_trigger(r.ahead);
    enter(object("Pick_Zone"));
    // With nothing ahead, the zone's pose already puts the fork inside the load trigger, so
    // entering the zone starts both stages.
    if (r.ahead > 0.0f) {
      run_to(r.driving);
      drive_on(r.ahead);
    }
    EXPECT_FALSE(active(object("Load_Trigger"))) << "the load trigger fired";
    EXPECT_TRUE(active(object("Sack")));
    EXPECT_TRUE(active(*fork_keys));
    EXPECT_FALSE(controls());
    EXPECT_TRUE(active(object("Upperhand")) && active(object("Down1")) && !active(object("Down2")));
    // By 3 s the zone's half second is long over in every row, so a release that undid the load
    // stage's hold would show here.
    run_to(3);
    EXPECT_TRUE(kinematic(car())) << "the load stage's hold wins";
    // The next row builds a zone and a trigger under the same names, so these must go first. The
    // load stage leaves the car kinematic, and it has to be freed by hand for the next row to show
    // a hold of its own.
    core::destroy(object("Pick_Zone"));
    core::destroy(object("Load_Trigger"));
    leave();
    car().get_component<physics::Rigidbody>()->set_is_kinematic(false);
  }
}

// Raising the fork high enough, or touching the gravel, both end the pick stage with the way on.
TEST_F(ForkLift, RaisingTheLoadOrTouchingGravelHandsDrivingBackAndShowsTheDestination) {
  for (const bool by_gravel : {false, true}) {
    SCOPED_TRACE(by_gravel);
    pick_zone();
    load_trigger(0.0f);
    enter(object("Pick_Zone"));
    if (by_gravel) {
      GameObject& gravel = trigger("Gravel", {0, 3, 30});
      gravel.set_tag("Gravel");
      // The feeler waits 13 metres below the gravel, kinematic so that gravity does not move it.
      // One step passes with the two apart, and the move up then counts as an entry.
      GameObject& feeler = thing("Feeler", {0, -10, 30});
      feeler.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_is_kinematic(true); });
      feeler.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
      feeler.add_component<Gravel_on_off>();
      step();
      feeler.transform().set_position({0, 3, 30});
      step();
    } else {
      input().hold_key(Key::PageUp);
      while (fork_height() < 0.35f - 1e-6f) step();
      step();
      input().release_key(Key::PageUp);
      step();
    }
    EXPECT_FALSE(active(object("Pick_Camera")));
    EXPECT_TRUE(driving_camera());
    EXPECT_TRUE(controls());
    EXPECT_FALSE(active(*fork_keys));
    EXPECT_FALSE(active(object("Upperhand")));
    EXPECT_FALSE(kinematic(car()));
    EXPECT_TRUE(active(object("Finaldest"))) << "the destination shows either way";
    // The gravel and the feeler exist in one of the two rounds only, hence the search that may
    // find nothing.
    for (const char* o : {"Pick_Zone", "Gravel", "Feeler"})
      if (GameObject* found = GameObject::find(o)) core::destroy(*found);
    // Switched off again so that the second round has to show the destination itself.
    object("Finaldest").set_active(false);
    // The load trigger is placed for a fork at 0.5, so the fork goes back to its slot before the
    // next round.
    forks->fork->set_local_position({-0.366f, 0.5f, 2.5f});
    leave();
  }
}

TEST_F(ForkLift, TheDropZoneHoldsTheLifterUntilTheLoweredLoadTouchesTheDropTrigger) {
  drop_trigger();
  drop_zone();
  // At the top the fork's underside is at 0.75, clear of the drop trigger's top at 0.4, so
  // arriving in the zone does not finish the drop.
  fork->transform().set_local_position({-0.366f, 1.0f, 2.5f});
  // The swap is complete when the carried sack is off and the placed one on; the carried one must
  // start active for that change to be seen.
  object("Carried_Sack").set_active(true);
  enter(object("Drop_Zone"));
  // The same probes serve both tables, before and after the drop, so each value can be compared
  // across the two.
  const std::vector<Probe> probes = {
      {"held", [&] { return kinematic(car()); }},
      {"drop camera", [&] { return active(object("Drop_Camera")); }},
      {"driving camera", [&] { return driving_camera(); }},
      {"driving controls", [&] { return controls(); }},
      {"fork keys", [&] { return active(*fork_keys); }},
      {"lowering hint", [&] { return active(object("Lowerhand")); }},
      {"key objects",
       [&] {
         return active(object("Down1b")) && !active(object("Down2b")) && !active(object("Up1")) &&
                active(object("Up2"));
       }},
      {"placed", [&] { return active(object("Placed_Sack")) && !active(object("Carried_Sack")); }},
      {"next zone", [&] { return active(object("Finalpoint")); }}};
  // Unlike the pick zone, this one switches the driving controls off and the fork keys on in the
  // same step as its hold.
  expect_timeline(probes, {{0,
                            {{"held", true},
                             {"drop camera", true},
                             {"driving camera", false},
                             {"driving controls", false},
                             {"fork keys", true},
                             {"lowering hint", true},
                             {"key objects", true},
                             {"placed", false},
                             {"next zone", false}}}});
  run_to(3);
  EXPECT_TRUE(kinematic(car())) << "no release of its own";
  // The loop ends when the trigger switches itself off, or at the lower stop of 0.5 if contact
  // fails to end the stage. A failure then shows in the checks below and not as an endless loop.
  input().hold_key(Key::PageDown);
  while (active(object("Drop_Trigger")) && fork_height() > 0.5f + 1e-6f) step();
  input().release_key(Key::PageDown);
  // The times in the next table count from here, so its row at 0 means the step in which the load
  // touched down.
  mark();
  expect_timeline(probes, {{0,
                            {{"held", false},
                             {"drop camera", false},
                             {"driving camera", true},
                             {"driving controls", true},
                             {"fork keys", false},
                             {"lowering hint", false},
                             {"key objects", true},
                             {"placed", true},
                             {"next zone", true}}}});
  EXPECT_FALSE(active(object("Drop_Trigger")));
}

TEST_F(ForkLift, ALevelWithoutItsPickZoneNamesItWhenTheLoadIsRaised) {
  // Raised to 0.9 by hand, the fork has 0.1 left to the top, five physics steps of 0.02. The
  // missing zone must be reported without stopping that movement.
  fork->transform().set_local_position({-0.366f, 0.9f, 2.5f});
  input().hold_key(Key::PageUp);
  step(10);
  const auto errors = content_errors();
  EXPECT_NE(
      std::find(errors.begin(), errors.end(),
                "scenes/mission.json:Car:ForkController.Camswitch: the level has no pick zone (Camswitch)"),
      errors.end());
  EXPECT_NEAR(fork_height(), 1.0f, 1e-4f) << "the fork still moves";
}

// --- The wheel loader's load.

class FallingLoad : public PartsScene {
 protected:
  // The load hangs on the loader as a child, 2 up and 3 ahead, and moves with it until the parent
  // link is cut. The back mesh starts switched off and appears when the load falls.
  parentTrigger& load_on(GameObject& loader) {
    GameObject& load = GameObject::create("Load", &loader.transform());
    load.transform().set_local_position({0, 2, 3});
    return load.add_component<parentTrigger>([&](parentTrigger& p) {
      p.WheelLoader = &loader;
      p.backmesh = &thing("Back_Mesh", {}, false);
    });
  }
};

// Two conditions have to meet: the direction has turned to reverse and the speed is above 0. The
// first loop's check also covers the step in which the direction flips at a standstill, where the
// load must still hang on.
TEST_F(FallingLoad, FallsOffOnTheFirstReversingStepWithSpeedOnly) {
  parentTrigger& load = load_on(car());
  step();
  EXPECT_TRUE(load.controable);
  input().hold_axis("Brake", 1.0f);  // to a standstill, then reverse
  while (car().get_component<vehicle::VehicleController>()->direction() > 0) {
    step();
    EXPECT_FALSE(load.nullparent) << "reverse engaged at speed 0 does not count";
  }
  while (!load.nullparent && now() < 30) step();
  input().release_axis("Brake");
  EXPECT_GT(load.speed, 0);
  EXPECT_EQ(load.direction, -1);
  EXPECT_EQ(load.transform().parent(), nullptr);
  EXPECT_TRUE(active(object("Back_Mesh")));
  const core::Vec3 left_at = load.transform().position();
  // With the parent link gone, driving the loader forward must leave the load's world position
  // exactly as it was.
  input().hold_axis("Gas", 1.0f);
  step(20);
  EXPECT_EQ(load.transform().position(), left_at) << "it stays where it fell";
}

TEST_F(FallingLoad, ALoaderThatMayNotBeDrivenAtTheStartNeverLetsGo) {
  // Set before the load is built and takes its first step, because controable is settled then.
  // Allowing control afterwards does not change it, so 200 steps of braking and reversing leave
  // the load attached.
  car().get_component<vehicle::VehicleController>()->set_can_control(false);
  parentTrigger& load = load_on(car());
  step();
  car().get_component<vehicle::VehicleController>()->set_can_control(true);
  input().hold_axis("Brake", 1.0f);
  step(200);
  EXPECT_FALSE(load.controable);
  EXPECT_NE(load.transform().parent(), nullptr);
}

}  // namespace
}  // namespace sitework::game::testing

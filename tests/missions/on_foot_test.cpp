// The on-foot level: the worker walks to the truck, drives it, walks to the stones, places the
// bomb and leaves the danger zone in time; and the zones that fail the level.
#include <gtest/gtest.h>

#include <typeindex>

#include "missions/on_foot_steps.hpp"
#include "missions/parts_scene.hpp"
#include "platform/character/third_person_camera.hpp"
#include "platform/character/third_person_controller.hpp"
#include "platform/character/touch_pad.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/vehicle/vehicle_camera.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// As the content sets a platform component's own fields.
template <class V>
void set_field(core::Component& c, const char* field, V value) {
  // typeid on the reference gives the component's actual class, whose registered field is then
  // found by name and written in place. The class and the field must be registered, and V must be
  // exactly the field's type, since the cast checks nothing; that is why callers spell out
  // core::Ref<...> instead of passing a plain pointer.
  const core::ClassInfo* info = core::ClassRegistry::instance().find(std::type_index(typeid(c)));
  *static_cast<V*>(info->find_field(field)->in(c)) = value;
}

// The worker with its controller, camera and pad, all off as the level's content has them; the
// scene's car is the small truck, left standing and silent by the level setup.
class OnFoot : public PartsScene {
 protected:
  OnFoot() {
    // Set after the base constructor has loaded the scene with index -1, so loading does not run
    // the setup row for this level.
    GlobalScripts::CurrLevelIndex = 30;
    setup().DrivingCamera->add_component<vehicle::VehicleCamera>();
    setup().DrivingCamera->set_active(false);
    setup().DrivingControls->set_active(false);
    car().get_component<vehicle::VehicleController>()->set_enabled(false);
    car().find_child("All Audio Sources")->set_active(false);
    // Car and worker wait at z -60, 60 apart in x and clear of the zones the tests build, so
    // neither enters one before a test moves it.
    car().transform().set_position({30, 0.02f, -60});

    worker = &thing("Worker", {-30, 0.02f, -60}, false);
    // The same tag as the car's, so a zone that waits for "Player" hears the worker on foot as
    // well as the truck.
    worker->set_tag("Player");
    worker->add_component<physics::CapsuleCollider>([](physics::CapsuleCollider& c) {
      c.set_radius(0.3f);
      c.set_height(1.8f);
      // Half of the 1.8 height is 0.9, so the capsule's lower end is at the object's origin and a
      // position with y near 0 stands the worker on the ground.
      c.set_center({0, 0.9f, 0});
    });
    // Keeps physics from tipping the upright capsule over, which would also spoil the facing that
    // at_pose() compares.
    worker->add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_freeze_rotation(true); });
    pad = &thing("TouchPad", {}, false);
    pad->add_component<character::TouchPad>();
    walking = &thing("ThirdPersonController", {}, false);
    walking->add_component<character::ThirdPersonController>([&](character::ThirdPersonController& c) {
      set_field(c, "character", core::Ref<GameObject>(worker));
      set_field(c, "touch_pad", core::Ref<character::TouchPad>(pad->get_component<character::TouchPad>()));
    });
    follow = &thing("ThirdPersonCam", {}, false);
    follow->add_component<character::ThirdPersonCamera>(
        [&](character::ThirdPersonCamera& c) { c.set_target(&worker->transform()); });
    black = &thing("BlackScreen", {}, false);
  }

  // The steps are matched by field names alone: a step can be passed here if it has these four
  // fields.
  template <class Step>
  void on_foot(Step& s) {
    s.ThirdPersonCam = follow;
    s.ThirdPersonController = walking;
    s.TouchPad = pad;
    s.Worker = worker;
  }
  template <class Step>
  void with_truck(Step& s, GameObject& next) {
    on_foot(s);
    s.Truck = &car();
    s.DrivingCamera = setup().DrivingCamera;
    s.NextParkingPoint = &next;
    s.BlackScreen = black;
  }

  // The bomb place, its danger zone inside `FailTrigger`, two stones and the countdown objects.
  ParkingPoint31LevelParkingC& bomb_place() {
    GameObject& z = zone("Bomb_Place", {0, 0, 60});
    // Becomes child 2 of the zone, so a test can see both visible markers go off at the entry.
    core::GameObject::create("Second_Marker", &z.transform());
    GameObject& danger = thing("FailTrigger", {0, 0, 60}, false);
    // The trigger sits on a child, so switching the inactive parent on or off takes the danger
    // zone with it. It reaches 10 each way in x and z, well past the bomb place's own trigger, so
    // a worker who has just placed the bomb is already inside when it comes on.
    GameObject& inner = core::GameObject::create("Danger_Zone", &danger.transform());
    inner.add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
      b.set_is_trigger(true);
      b.set_center({0, 1, 0});
      b.set_size({20, 2, 20});
    });
    inner.add_component<FailTriggerLevel31>();
    std::vector<core::Ref<GameObject>> stones;
    for (const char* name : {"Stone1", "Stone2"}) {
      GameObject& stone = thing(name, {0, 0, 66});
      stone.add_component<render::MeshRenderer>();
      // Child 0 of its stone and off at the start; a stone counts as broken once its own renderer
      // is off and this is on.
      core::GameObject::create("Rubble", &stone.transform()).set_active(false);
      stones.emplace_back(stone);
    }
    GameObject& count = thing("CountDown", {}, false);
    ui::add_rect_transform(count);
    count.add_component<ui::Text>().set_text("Run!");
    worker2 = &animated("Worker2", {"PlaceBomb"});
    worker2->set_active(false);
    return z.add_component<ParkingPoint31LevelParkingC>([&](ParkingPoint31LevelParkingC& s) {
      on_foot(s);
      s.Blast = &thing("Blast", {}, false);
      s.BombButton = &thing("BombButton", {}, false);
      // At z 63 the pose is still inside the danger zone, which ends at z 70, so the worker has to
      // be moved out to escape the blast.
      s.Cube = &thing("Bomb_Pose", {0, 0.02f, 63});
      s.Stones = stones;
      s.Warning = &thing("Warning", {}, false);
      s.CountDown = &count;
      s.RedZone = &thing("RedZone", {}, false);
      s.Worker2 = worker2;
      // The first and third bomb objects start on and the second off, the reverse of what is
      // expected one second after the press.
      s.Bomb1 = &thing("Bomb1");
      s.Bomb2 = &thing("Bomb2", {}, false);
      s.Bomb3 = &thing("Bomb3");
      s.FailTrigger = &danger;
    });
  }
  // The worker at the bomb place with the bomb placed: the press is the start of the timeline.
  ParkingPoint31LevelParkingC& press_the_bomb_button() {
    ParkingPoint31LevelParkingC& bomb = bomb_place();
    // Worker and controls are switched on by hand because the step that begins the level on foot
    // is not part of these tests; the frame that follows lets them start before the zone is
    // entered.
    worker->set_active(true);
    walking->set_active(true);
    step();
    enter(object("Bomb_Place"), worker);
    bomb.PlaceBomb();
    // Moves the start of the timeline from the entry to the press, so every later run_to() counts
    // from the button.
    mark();
    return bomb;
  }
  std::string countdown_text() { return object("CountDown").get_component<ui::Text>()->text(); }
  void walk_out() {
    // Far beyond the danger zone, which ends at x -10 and z 50. The frame run afterwards lets
    // physics notice that the worker has left.
    worker->transform().set_position({-40, 0.02f, 0});
    step();
  }

  GameObject* worker = nullptr;
  GameObject* pad = nullptr;
  GameObject* walking = nullptr;
  GameObject* follow = nullptr;
  GameObject* black = nullptr;
  // Null until bomb_place() has run; the constructor fills the other pointers. None of them owns
  // its object.
  GameObject* worker2 = nullptr;
};

TEST_F(OnFoot, TheWorkerReachesTheTruckAndAfter2sOfBlackThePlayerDrivesIt) {
  GameObject& next = thing("Truck_Parking", {}, false);
  GameObject& z = zone("Truck_Zone", {-30, 0, 0});
  z.add_component<ParkingPoint31LevelParkingA>([&](ParkingPoint31LevelParkingA& s) { with_truck(s, next); });
  // The constructor left worker, controls, camera and pad off, so it is the step that brings them
  // up in this one frame.
  step();
  EXPECT_TRUE(active(*worker) && active(*walking) && active(*follow) && active(*pad))
      << "the level begins on foot";
  enter(z, worker);
  // The cue at 2 s is read on the 20 ms frames at 1.98 s and 2.04 s. The zone is off from the
  // entry on and the changes still come at 2 s, so the scheduled call must outlive its own zone.
  expect_timeline({{"black", [&] { return active(*black); }},
                   {"next zone", [&] { return active(next); }},
                   {"zone", [&] { return active(z); }},
                   {"pad", [&] { return active(*pad); }},
                   {"worker", [&] { return active(*worker) && active(*walking) && active(*follow); }},
                   {"truck sounds", [&] { return !muted(car()); }},
                   {"truck driven", [&] { return driven(car()); }},
                   {"driving camera", [&] { return active(*setup().DrivingCamera); }},
                   {"driving controls", [&] { return active(*setup().DrivingControls); }},
                   {"camera on the truck",
                    [&] {
                      return setup().DrivingCamera->get_component<vehicle::VehicleCamera>()->target() ==
                             car().get_component<vehicle::VehicleController>();
                    }}},
                  {{0,
                    {{"black", true},
                     {"next zone", true},
                     {"zone", false},
                     {"pad", false},
                     {"worker", true},
                     {"truck sounds", false},
                     {"truck driven", false},
                     {"driving camera", false},
                     {"driving controls", false},
                     {"camera on the truck", false}}},
                   {2,
                    {{"black", false},
                     {"worker", false},
                     {"truck sounds", true},
                     {"truck driven", true},
                     {"driving camera", true},
                     {"driving controls", true},
                     {"camera on the truck", true}}}});
}

TEST_F(OnFoot, TheTruckIsLeftStandingSilentAndTheWorkerWalksFromBesideItAfter2s) {
  GameObject& next = thing("Bomb_Zone", {}, false);
  GameObject& after = thing("Later_Zone", {}, false);
  GameObject& truck_pose = thing("Cube1", {5, 0.02f, 40});
  // The half turn makes the facing part of at_pose() count: a truck moved to the right spot but
  // left facing its old way would not pass.
  truck_pose.transform().set_euler_angles({0, 180, 0});
  // The worker also carries "Player" and the zone stays on for 2 s, but its trigger ends at x 3,
  // so a worker standing at x 8 does not set it off again.
  GameObject& worker_pose = thing("Cube2", {8, 0.02f, 40});
  GameObject& z = zone("Parking_Zone", {0, 0, 40});
  z.add_component<ParkingPoint31LevelParkingB>([&](ParkingPoint31LevelParkingB& s) {
    with_truck(s, next);
    s.NextParkPoint = &after;
    s.Cube1 = &truck_pose;
    s.Cube2 = &worker_pose;
  });
  // The constructor leaves the truck standing and silent with the driving view off; here it
  // arrives driven, so all four are switched back on, or the cue at 0 would find nothing to have
  // changed.
  car().get_component<vehicle::VehicleController>()->set_enabled(true);
  car().find_child("All Audio Sources")->set_active(true);
  setup().DrivingCamera->set_active(true);
  setup().DrivingControls->set_active(true);
  step();
  enter(z);
  expect_timeline(
      {{"black", [&] { return active(*black); }},
       {"next zone", [&] { return active(next); }},
       {"later zone", [&] { return active(after); }},
       {"zone", [&] { return active(z); }},
       {"truck parked", [&] { return kinematic(car()) && at_pose(car(), truck_pose); }},
       {"truck driven", [&] { return driven(car()); }},
       {"truck sounds", [&] { return !muted(car()); }},
       {"driving", [&] { return active(*setup().DrivingCamera) || active(*setup().DrivingControls); }},
       {"worker beside it", [&] { return active(*worker) && at_pose(*worker, worker_pose); }},
       {"camera and pad", [&] { return active(*follow) && active(*pad); }},
       {"walking", [&] { return active(*walking); }}},
      {{0,
        {{"black", true},
         {"next zone", true},
         {"later zone", false},
         {"zone", true},
         {"truck parked", true},
         {"truck driven", false},
         {"truck sounds", false},
         {"driving", false},
         {"worker beside it", true},
         {"camera and pad", true},
         {"walking", false}}},
       {2, {{"black", false}, {"walking", true}, {"zone", false}, {"later zone", true}}}});
  EXPECT_TRUE(car().get_component<vehicle::VehicleController>()->can_control()) << "the flag is left alone";
  // Long after the last cue the truck must still be held, which shows that no later call hands it
  // back as other steps do.
  run_to(10);
  EXPECT_TRUE(kinematic(car()) && !driven(car()));
}

TEST_F(OnFoot, TheBombCountsDownFrom9To1AndTheBlastComes13sAfterThePress) {
  // Done step by step and not through press_the_bomb_button(), because the state between the entry
  // and the press is checked too.
  ParkingPoint31LevelParkingC& bomb = bomb_place();
  worker->set_active(true);
  walking->set_active(true);
  step();
  enter(object("Bomb_Place"), worker);
  EXPECT_FALSE(active(*worker)) << "the worker placing the bomb is the second figure";
  EXPECT_TRUE(active(*worker2) && active(object("BombButton")));
  EXPECT_FALSE(active(*walking));
  EXPECT_FALSE(active(object("Bomb_Place").child(1)) || active(object("Bomb_Place").child(2)));
  // The worker is switched off but already stands at the pose, so it is there when it comes back
  // on 2 s after the press.
  EXPECT_TRUE(at_pose(*worker, object("Bomb_Pose")));

  bomb.PlaceBomb();
  mark();
  EXPECT_EQ(state_of(*worker2), "PlaceBomb");
  // Every stone has to be hidden and its rubble shown; one stone left whole makes the reading
  // false.
  const auto stones_broken = [&] {
    bool broken = true;
    for (const auto& s : bomb.Stones)
      broken = broken && !s->get_component<render::MeshRenderer>()->enabled() && active(s->child(0));
    return broken;
  };
  // object() also looks through the scene's root objects by name, so the probes can read roots
  // that are still switched off, such as the blast.
  expect_timeline(
      {{"button", [&] { return active(object("BombButton")); }},
       {"bomb down",
        [&] { return !active(object("Bomb1")) && active(object("Bomb2")) && !active(object("Bomb3")); }},
       {"walking",
        [&] {
          return active(*worker) && !active(*worker2) && active(*walking) && active(*pad) && active(*follow);
        }},
       {"red zone", [&] { return active(object("RedZone")); }},
       {"countdown", [&] { return active(object("CountDown")) && active(object("Warning")); }},
       {"danger zone", [&] { return active(object("FailTrigger")); }},
       {"blast", [&] { return active(object("Blast")); }},
       {"stones broken", stones_broken}},
      {{0,
        {{"button", false},
         {"bomb down", false},
         {"walking", false},
         {"red zone", false},
         {"countdown", false},
         {"danger zone", false},
         {"blast", false},
         {"stones broken", false}}},
       {1, {{"bomb down", true}}},
       {2, {{"walking", true}, {"red zone", true}, {"countdown", true}}},
       {3, {{"danger zone", true}}},
       {13, {{"countdown", false}, {"blast", true}, {"stones broken", true}}}});
  EXPECT_FALSE(success_panel()) << "the worker is still in the danger zone";
}

TEST_F(OnFoot, TheCountdownTextTicksEverySecondAndLeavingInTimeSucceeds15sAfterThePress) {
  ParkingPoint31LevelParkingC& bomb = press_the_bomb_button();
  run_to(2.5);
  EXPECT_EQ(countdown_text(), "Run!") << "never \"10\": the content's text until the first tick";
  EXPECT_EQ(bomb.currCountdownValue, 0.0f);
  run_to(3.03);
  // The value becomes 10 at 3 s without being written to the text, which first changes at 4 s with
  // the 9.
  EXPECT_EQ(bomb.currCountdownValue, 10.0f);
  // The danger zone has been on since 3 s with the worker inside, and no failure may come of that:
  // only standing there from the blast on fails the level.
  walk_out();
  // A number `left` is due 13 - left seconds after the press: 9 at 4 s, 1 at 12 s, and the blast
  // follows at 13 s. Reading just before each tick as well proves that no number comes early.
  for (int left = 9; left >= 1; --left) {
    run_to(13.0 - left - 0.03);
    EXPECT_NE(countdown_text(), std::to_string(left));
    run_to(13.0 - left + 0.03);
    EXPECT_EQ(countdown_text(), std::to_string(left));
  }
  run_to(14.97);
  EXPECT_FALSE(success_panel());
  run_to(15.03);
  EXPECT_TRUE(success_panel());
  EXPECT_FALSE(failed_panel());
}

// Staying through the blast fails once, even when the interstitial's dismissal lets time run again
// while the worker is still standing there; the success that comes due later opens nothing.
TEST_F(OnFoot, StayingInTheDangerZoneThroughTheBlastFailsOnceAndSuccessNeverOpens) {
  press_the_bomb_button();
  run_to(13.2);
  EXPECT_TRUE(failed_panel());
  EXPECT_EQ(log_.count("Fail30"), 1);
  core::Time::setTimeScale(1.0f);  // as the interstitial's dismissal does
  run_to(17);
  EXPECT_EQ(log_.count("Fail30"), 1);
  EXPECT_FALSE(success_panel());
  // The second interstitial shows that the success call did run, so the closed success panel means
  // it was turned down and not that it never came.
  EXPECT_EQ(interstitials(), 2) << "the failure, and the success due at 15 s";
}

TEST_F(OnFoot, EnteringTheDangerZoneBetweenTheBlastAndTheSuccessFails) {
  press_the_bomb_button();
  run_to(3.5);
  walk_out();
  // Between the blast at 13 s and the success at 15 s; the two frames below end at about 14.04 s,
  // still before the success is due.
  run_to(14);
  EXPECT_FALSE(failed_panel());
  worker->transform().set_position({0, 0.02f, 60});
  step(2);
  EXPECT_TRUE(failed_panel());
  EXPECT_FALSE(success_panel());
}

TEST_F(OnFoot, AFailZoneFailsAtOnceOnFootOrByTruckAndADangerZoneWithoutABombDoesNothing) {
  GameObject& lonely = thing("Lonely_Danger", {0, 0, -30});
  lonely.add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
    b.set_is_trigger(true);
    b.set_size({6, 3, 6});
  });
  lonely.add_component<FailTriggerLevel31>();
  worker->set_active(true);
  enter(lonely, worker);
  step(10);
  EXPECT_FALSE(failed_panel()) << "no bomb place in the level";

  struct Row {
    const char* who;
    GameObject* mover;
  };
  // The log is kept for the whole test, so the expected count grows by one with each row: 1 for
  // the worker, 2 for the truck. The panel is still open from the first row, which leaves the
  // count to prove the second failure.
  int failures = 0;
  for (const Row& r : {Row{"worker", worker}, Row{"truck", &car()}}) {
    SCOPED_TRACE(r.who);
    // The two zones stand 100 apart, so the worker left in the first has no part in what the truck
    // sets off in the second.
    GameObject& z = zone(std::string("Fail_") + r.who, {r.mover == worker ? -50.0f : 50.0f, 0, 90});
    z.add_component<Fail_Trigger>();
    step();
    enter(z, r.mover);
    EXPECT_EQ(log_.count("Fail30"), ++failures) << "at once";
    EXPECT_TRUE(failed_panel());
    // The failure dialog stopped time; it has to run again, or the next row's entry would not be
    // noticed by physics.
    core::Time::setTimeScale(1.0f);
  }
}

}  // namespace
}  // namespace sitework::game::testing

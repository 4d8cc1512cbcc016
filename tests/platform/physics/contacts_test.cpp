/*
 * Checks which trigger and collision callbacks arrive, on which objects, in what order and how
 * often. Scenes are made of boxes with a ContactLog attached; a test moves or switches something,
 * steps the engine, and compares the recorded lines. Since events are produced by physics steps, a
 * change made between steps is heard in the next one. Several tests use handlers that switch off a
 * collider or an object while events are still being delivered, so the delivery loop has to
 * recheck its state as it goes.
 */
#include <gtest/gtest.h>

#include "platform/core/time.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/physics_world.hpp"

namespace sitework::physics {
namespace {

using testing::body;
using testing::box;
using testing::ContactLog;
using testing::kStepUs;

class Contacts : public ::testing::Test {
 protected:
  void SetUp() override { testing::register_classes(); }
  void step(int frames = 1) { engine.run_frames(frames, kStepUs); }

  core::Engine engine;
};

TEST_F(Contacts, ZoneHearsEnterThenStayEveryStepThenExit) {
  core::GameObject& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto& zone_log = zone.add_component<ContactLog>();
  core::GameObject& car = box("Car", {-3, 0, 0}, {1, 1, 1});
  auto& car_log = car.add_component<ContactLog>();
  body(car).set_velocity({5, 0, 0});  // 0.1 m per step: inside from x = -1.5 to 1.5

  int steps_inside = 0;
  // 80 steps of 0.1 m take the car from x = -3 to about 5, well past the far side, so the exit
  // falls inside the loop. The car has no gravity and keeps its line.
  for (int i = 0; i < 80; ++i) {
    step();
    const float x = car.transform().position().x;
    // The comparison adds 0 or 1. The limit 1.5 is the zone's half size of 1 plus the car's half
    // size of 0.5.
    steps_inside += x > -1.5f && x < 1.5f;
  }
  EXPECT_EQ(zone_log.count("trigger_enter Car"), 1);
  EXPECT_EQ(zone_log.count("trigger_exit Car"), 1);
  // Bullet counts shapes within 2 cm as touching, so the overlap runs a step longer at each end.
  EXPECT_NEAR(zone_log.count("trigger_stay Car"), steps_inside, 2);
  EXPECT_EQ(zone_log.lines.front(), "trigger_enter Car");
  EXPECT_EQ(zone_log.lines.back(), "trigger_exit Car");
  EXPECT_EQ(car_log.count("trigger_enter Zone"), 1);
  EXPECT_EQ(car_log.count("trigger_exit Zone"), 1);
}

TEST_F(Contacts, StayComesOncePerPhysicsStepNotPerFrame) {
  core::GameObject& zone = box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& log = zone.add_component<ContactLog>();
  core::GameObject& car = box("Car", {0, 0, 0}, {1, 1, 1});
  body(car);
  engine.step(kStepUs);      // enter
  // The total of three stays also shows that the step which reports the enter sends no stay of its
  // own; otherwise there would be four.
  engine.step(3 * kStepUs);  // three physics steps in one frame
  EXPECT_EQ(log.count("trigger_enter Car"), 1);
  EXPECT_EQ(log.count("trigger_stay Car"), 3);
}

TEST_F(Contacts, VehicleSideStepHearsOnTheBodyObjectAndTagTestReadsTheColliderObject) {
  core::GameObject& zone = box("ParkZone", {0, 0, 0}, {3, 3, 3}, true);
  zone.set_tag("ParkPoint2");
  auto& zone_log = zone.add_component<ContactLog>();

  // The vehicle: rigid body on the root, the tagged collider on a child.
  core::GameObject& vehicle = core::GameObject::create("Truck");
  vehicle.transform().set_position({10, 0, 0});
  auto& vehicle_log = vehicle.add_component<ContactLog>();
  body(vehicle, true);
  core::GameObject& hull = box("Hull", {0, 0, 0}, {1, 1, 1}, false, &vehicle.transform());
  hull.set_tag("Player");
  auto& hull_log = hull.add_component<ContactLog>();

  // The argument is the collider that touched, so its game_object() is the object holding that
  // collider. For the vehicle this is Hull, not Truck, and a tag set only on the root would not be
  // seen here.
  struct TagCheck : core::Component {
    std::vector<std::string> tags;
    void on_trigger_enter(Collider& other) override { tags.push_back(other.game_object().tag()); }
  };
  auto& zone_tags = zone.add_component<TagCheck>();
  auto& vehicle_tags = vehicle.add_component<TagCheck>();

  // The vehicle is still 10 m away, so this step settles the scene without a contact and the enter
  // can only come from the move below.
  step();
  vehicle.transform().set_position({0, 0, 0});
  step();
  // Both the collider's own object and the body's object hear it, once each.
  EXPECT_EQ(vehicle_log.count("trigger_enter ParkZone"), 1);
  EXPECT_EQ(hull_log.count("trigger_enter ParkZone"), 1);
  EXPECT_EQ(zone_log.count("trigger_enter Hull"), 1);
  EXPECT_EQ(zone_tags.tags, std::vector<std::string>{"Player"});
  EXPECT_EQ(vehicle_tags.tags, std::vector<std::string>{"ParkPoint2"});
}

TEST_F(Contacts, EnterOnTeleportActivationAndReEnable) {
  struct Row {
    const char* name;
    void (*arrange)(core::GameObject& zone, core::GameObject& mover);
    // Run after arrange has separated the pair; it must bring the overlap back so that a single
    // step reports a new enter.
    void (*act)(core::GameObject& zone, core::GameObject& mover);
    // Null means that the zone must hear nothing when the overlap ends.
    const char* heard_on_leaving;
  };
  const Row rows[] = {
      {"kinematic body teleported in",
       [](core::GameObject&, core::GameObject& mover) {
         mover.transform().set_position({30, 0, 0});
       },
       [](core::GameObject&, core::GameObject& mover) {
         mover.transform().set_position({0, 0, 0});
       },
       "trigger_exit Mover"},
      {"zone activated around the body",
       [](core::GameObject& zone, core::GameObject&) { zone.set_active(false); },
       [](core::GameObject& zone, core::GameObject&) { zone.set_active(true); }, nullptr},
      {"zone collider re-enabled",
       [](core::GameObject& zone, core::GameObject&) {
         zone.get_component<BoxCollider>()->set_enabled(false);
       },
       [](core::GameObject& zone, core::GameObject&) {
         zone.get_component<BoxCollider>()->set_enabled(true);
       },
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    core::Engine local;
    core::GameObject& zone = box("Zone", {0, 0, 0}, {3, 3, 3}, true);
    auto& log = zone.add_component<ContactLog>();
    core::GameObject& mover = box("Mover", {0, 0, 0}, {1, 1, 1});
    body(mover, true);
    local.step(kStepUs);
    // The first step has already reported an enter, because the mover starts inside the zone. It
    // is dropped so that only the lines caused by arrange are compared.
    log.lines.clear();
    row.arrange(zone, mover);
    // An exit that came a step or two late, or came twice, would still be caught within three
    // frames.
    local.run_frames(3, kStepUs);
    // Moving out is an exit; switching off says nothing.
    const std::vector<std::string> leaving =
        row.heard_on_leaving ? std::vector<std::string>{row.heard_on_leaving} : std::vector<std::string>{};
    EXPECT_EQ(log.lines, leaving);
    log.lines.clear();
    row.act(zone, mover);
    local.step(kStepUs);
    // Comparing the whole list, not a count, also excludes a leftover exit or a stay in the same
    // step. For the two rows that switch the zone off, it shows that the old overlap was forgotten
    // and is not continued as a stay.
    EXPECT_EQ(log.lines, std::vector<std::string>{"trigger_enter Mover"});
  }
}

TEST_F(Contacts, DisabledComponentOnActiveObjectStillHears) {
  core::GameObject& zone = box("Zone", {0, 0, 0}, {3, 3, 3}, true);
  auto& log = zone.add_component<ContactLog>();
  // Only the component is disabled; its object stays active, and that alone decides whether
  // contact callbacks arrive.
  log.set_enabled(false);
  body(box("Car", {0, 0, 0}, {1, 1, 1}));
  step();
  EXPECT_EQ(log.count("trigger_enter Car"), 1);
}

TEST_F(Contacts, NothingWhileTimeStandsStill) {
  core::GameObject& zone = box("Zone", {0, 0, 0}, {3, 3, 3}, true);
  auto& log = zone.add_component<ContactLog>();
  core::GameObject& car = box("Car", {20, 0, 0}, {1, 1, 1});
  body(car, true);
  step();
  // With a scale of 0 the frames still run but add no physics time, so the move below goes
  // unnoticed for ten frames.
  core::Time::setTimeScale(0.0f);
  car.transform().set_position({0, 0, 0});
  step(10);
  EXPECT_TRUE(log.lines.empty());
  // The scale is set through a static call and not on the engine, so it has to be put back by hand
  // before physics can step again.
  core::Time::setTimeScale(1.0f);
  step();
  EXPECT_EQ(log.lines, std::vector<std::string>{"trigger_enter Car"});
}

// None of the three boxes has a rigid body. They overlap as trigger with solid and as trigger with
// trigger, and neither pairing may be reported or even kept as a contact pair.
TEST_F(Contacts, TwoStaticCollidersNeverReport) {
  core::GameObject& zone = box("Zone", {0, 0, 0}, {3, 3, 3}, true);
  auto& zone_log = zone.add_component<ContactLog>();
  core::GameObject& wall = box("Wall", {0, 0, 0}, {1, 1, 1});
  auto& wall_log = wall.add_component<ContactLog>();
  core::GameObject& other_zone = box("OtherZone", {0.5f, 0, 0}, {1, 1, 1}, true);
  other_zone.add_component<ContactLog>();
  step(5);
  EXPECT_TRUE(zone_log.lines.empty());
  EXPECT_TRUE(wall_log.lines.empty());
  EXPECT_EQ(PhysicsWorld::current().contact_pair_count(), 0u);
}

TEST_F(Contacts, HandlerThatDisablesTheZoneHearsNoSecondColliderInThatStep) {
  // A zone that disarms itself on the first entry, as the mission steps do.
  struct Disarm : core::Component {
    std::vector<std::string> heard;
    void on_trigger_enter(Collider& other) override {
      heard.push_back(other.game_object().name());
      // Changes the collider while the contacts of this step are still being handed out. The
      // remaining contact was found before the change, so it has to be checked again just before
      // delivery.
      game_object().get_component<BoxCollider>()->set_enabled(false);
    }
  };
  core::GameObject& zone = box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& disarm = zone.add_component<Disarm>();
  core::GameObject& vehicle = core::GameObject::create("Vehicle");
  vehicle.transform().set_position({20, 0, 0});
  body(vehicle, true);
  box("Front", {0.5f, 0, 0}, {1, 1, 1}, false, &vehicle.transform());
  box("Back", {-0.5f, 0, 0}, {1, 1, 1}, false, &vehicle.transform());
  step();
  vehicle.transform().set_position({0, 0, 0});  // both colliders enter in the same step
  step(3);
  // Front and Back may arrive in either order, so only the number is checked. The two further
  // steps would reveal an entry that had merely been put off.
  EXPECT_EQ(disarm.heard.size(), 1u);
}

TEST_F(Contacts, HandlerThatDeactivatesTheVehicleStopsItsOtherContacts) {
  // Sits on the moving car rather than on a zone, so switching its object off ends two pairs at
  // once, one with each zone.
  struct Vanish : core::Component {
    int heard = 0;
    void on_trigger_enter(Collider&) override {
      ++heard;
      game_object().set_active(false);
    }
  };
  core::GameObject& zone_a = box("ZoneA", {0, 0, 0}, {4, 4, 4}, true);
  core::GameObject& zone_b = box("ZoneB", {0, 0, 0}, {4, 4, 4}, true);
  auto& log_a = zone_a.add_component<ContactLog>();
  auto& log_b = zone_b.add_component<ContactLog>();
  core::GameObject& car = box("Car", {0, 0, 0}, {1, 1, 1});
  body(car);
  auto& vanish = car.add_component<Vanish>();
  // If the first pair tells its zone first, that zone logs one line and the car then vanishes; if
  // the car is told first, neither zone logs anything. The second pair must stay silent in both
  // cases, for the zone and for the car.
  step();
  EXPECT_EQ(vanish.heard, 1);
  // One zone may hear the car before the car's handler runs; never both.
  EXPECT_LE(log_a.lines.size() + log_b.lines.size(), 1u);
}

TEST_F(Contacts, CollisionReportsOtherSideContactAndImpactVelocity) {
  core::GameObject& floor = testing::ground();
  auto& floor_log = floor.add_component<ContactLog>();
  core::GameObject& crate = box("Crate", {0, 2, 0}, {1, 1, 1});
  auto& crate_log = crate.add_component<ContactLog>();
  body(crate, false, true);
  // The crate's underside starts 1.5 m up, so it lands after about 0.55 s, near step 28 of 60.
  // That leaves some thirty steps of resting contact for the stay count.
  step(60);
  // Stops the test on failure, because last_collision is filled in only by an enter and would hold
  // nothing useful without one.
  ASSERT_EQ(crate_log.count("collision_enter Ground"), 1);
  EXPECT_EQ(floor_log.count("collision_enter Crate"), 1);
  EXPECT_GT(crate_log.count("collision_stay Ground"), 10);
  const Collision& c = crate_log.last_collision;
  EXPECT_EQ(&c.game_object(), &floor);
  // The ground has no rigid body, so the collision offers only its collider and object; code that
  // reads rigidbody has to expect null.
  EXPECT_EQ(c.rigidbody, nullptr);
  // The velocity is that of the other side relative to the listener: 0 - (-5.4) is about +5.4 m/s
  // after a fall of 1.5 m. It must be the speed before the impact was resolved, since the crate
  // has almost stopped afterwards.
  EXPECT_GT(c.relative_velocity.y, 3.0f);  // the ground comes up at the falling crate
  // Guards the contact(0) reads below, which need at least one point.
  ASSERT_GT(c.contact_count, 0);
  EXPECT_NEAR(c.contact(0).normal.y, 1.0f, 1e-3f);  // from the ground toward the crate
  EXPECT_NEAR(c.contact(0).point.y, 0.0f, 0.05f);

  // A teleport ends the contact without any separating motion, and both sides must still get their
  // exit in the next step.
  crate.transform().set_position({0, 5, 0});
  step();
  EXPECT_EQ(crate_log.count("collision_exit Ground"), 1);
  EXPECT_EQ(floor_log.count("collision_exit Crate"), 1);
}

TEST_F(Contacts, KinematicAgainstStaticMakesNoCollisionButTriggersStillFire) {
  testing::ground();
  core::GameObject& zone = box("Zone", {0, 0.5f, 0}, {3, 3, 3}, true);
  auto& zone_log = zone.add_component<ContactLog>();
  // Its lower face is at 0.4 - 0.5 = -0.1, so the slab really does cut 0.1 m into the ground, and
  // the missing collision is not a matter of distance.
  core::GameObject& slab = box("Slab", {0, 0.4f, 0}, {1, 1, 1});
  auto& slab_log = slab.add_component<ContactLog>();
  body(slab, true);
  step(3);
  EXPECT_EQ(slab_log.count("collision_enter Ground"), 0);
  EXPECT_EQ(slab_log.count("trigger_enter Zone"), 1);
  EXPECT_EQ(zone_log.count("trigger_enter Slab"), 1);
}

TEST_F(Contacts, RunsRepeat) {
  // Builds the same scene from nothing in an engine of its own and returns the end state as plain
  // numbers, so the two runs share no objects.
  const auto run = [] {
    core::Engine local;
    testing::ground();
    std::vector<core::GameObject*> crates;
    // The crates are 1.1 m apart in height and 1 m tall, so none overlap at the start. The
    // sideways shift makes them land off centre and knock into each other, which lets small
    // differences in solving order grow.
    for (int i = 0; i < 12; ++i) {
      core::GameObject& c =
          box("Crate" + std::to_string(i), {0.3f * i, 1.0f + 1.1f * i, 0.1f * i}, {1, 1, 1});
      body(c, false, true);
      crates.push_back(&c);
    }
    core::GameObject& zone = box("Zone", {0, 1, 0}, {3, 2, 3}, true);
    auto& log = zone.add_component<ContactLog>();
    local.run_frames(150, kStepUs);
    std::vector<float> out;
    for (core::GameObject* c : crates) {
      const core::Vec3 p = c->transform().position();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
    // The number of zone events goes in as a 37th value after 12 * 3 coordinates, so contact
    // reporting has to repeat as well as the motion.
    out.push_back(static_cast<float>(log.lines.size()));
    return out;
  };
  // Compares floats exactly. A tolerance would hide the start of a divergence, and a NaN in the
  // result would fail the comparison too.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace sitework::physics

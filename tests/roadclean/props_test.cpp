/*
 * Tries out the scenery spawners, the trap props and the timed removal of objects inside the
 * loaded road-clean scene. Each test calls start() first, then adds prefabs or bare objects and
 * either drives the car into them, toggles them or calls their trigger handler directly. Time
 * moves in frames of 20 ms, so the frame counts stand for exact delays. Objects expected to vanish
 * are watched through a core::Ref, which turns false once its object is destroyed.
 */
#include <memory>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/copy.hpp"
#include "road_clean_scene.hpp"
#include "roadclean/destroy_over_time.hpp"
#include "roadclean/scenery_spawners.hpp"
#include "roadclean/trap_props.hpp"

namespace sitework::roadclean::testing {
namespace {

using core::GameObject;

class Props : public RoadCleanScene {
 protected:
  // The level is built, the car waits at z = 0; a template stands on the road in front of it.
  GameObject& put_on_road(const char* prefab, float z, float x = 0) {
    // Problems with the content are collected here and fail the test with its own expectation. The
    // rotation given below is the identity, with w first.
    scene::ContentErrors errors;
    GameObject* tmpl = engine.service<scene::Assets>().prefab(prefab, errors);
    EXPECT_TRUE(errors.empty());
    return scene::instantiate(*tmpl, {x, 0, z}, core::Quat(1, 0, 0, 0));
  }
  // The frame after loading lets the scene's objects start before a test adds its own.
  void start() {
    load();
    step();
  }
};

TEST_F(Props, ScenerySpawnersFillEveryPointEachTimeTheyAreEnabled) {
  start();
  // The spawners are given plain pointers to these templates and use them again when the block is
  // re-enabled, so the templates must live to the end of the test.
  const auto tree = std::make_unique<GameObject>("Tree");
  const auto house = std::make_unique<GameObject>("House");
  GameObject& block = GameObject::create("Block");
  block.transform().set_position({-12, 0, 40});
  // The half turn makes local and world positions differ: the point at local (-1.5, 0, -3) stands
  // at world (-10.5, 0, 43). A piece placed by local position, or one that took over the block's
  // turn, would fail the checks below.
  block.transform().set_euler_angles({0, 180, 0});
  std::vector<core::Ref<core::Transform>> points;
  for (const float z : {-3.0f, 3.0f}) {
    GameObject& point = GameObject::create("Point", &block.transform());
    point.transform().set_local_position({-1.5f, 0, z});
    points.push_back(&point.transform());
  }
  // The fields are set in the callback because the spawner places its pieces while it is being
  // added; set afterwards, they would come too late for the first filling.
  block.add_component<EvirmentBlock>([&](EvirmentBlock& b) {
    b.points = points;
    b.templates = {tree.get(), house.get()};
  });
  GameObject& spot = GameObject::create("Spot");
  spot.transform().set_position({12, 0, 8});
  // With a single template the random choice is certain, so the name can be checked.
  spot.add_component<SpawnRandom>([&](SpawnRandom& s) { s.templates = {tree.get()}; });

  ASSERT_EQ(block.child_count(), 4u);  // the two points and what stands on them
  // Children 0 and 1 are the points themselves; the placed pieces follow in the order of the
  // points.
  for (std::size_t i = 2; i < 4; ++i) {
    const core::Transform& placed = block.child(i).transform();
    EXPECT_NEAR(glm::distance(placed.position(), points[i - 2]->position()), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(placed.rotation(), core::Quat(1, 0, 0, 0))), 1.0f, 1e-6f)
        << "upright, unturned";
  }
  ASSERT_EQ(spot.child_count(), 1u);
  EXPECT_EQ(spot.child(0).name(), "Tree");
  EXPECT_EQ(spot.child(0).transform().position(), core::Vec3(12, 0, 8));

  block.set_active(false);
  block.set_active(true);
  // Disabling does not take the earlier pieces away, so the second filling adds to them: 2 points
  // + 2 + 2 = 6.
  EXPECT_EQ(block.child_count(), 6u);
}

TEST_F(Props, SpawnersWithNothingToPlacePlaceNothingAndSaySoOnce) {
  start();
  // Drops what loading may have logged, so that the counts below belong to the spawners alone.
  log.clear();
  GameObject& block = GameObject::create("Bare Block");
  GameObject& point = GameObject::create("Point", &block.transform());
  block.add_component<EvirmentBlock>([&](EvirmentBlock& b) { b.points = {&point.transform()}; });
  GameObject& spot = GameObject::create("Bare Spot");
  spot.add_component<SpawnRandom>();
  spot.set_active(false);
  spot.set_active(true);
  EXPECT_EQ(block.child_count(), 1u);
  EXPECT_EQ(spot.child_count(), 0u);
  // One error for each spawner, although the spot was enabled twice.
  EXPECT_EQ(log.count(core::LogLevel::Error), 2);
  EXPECT_TRUE(log.contains_substring(":Bare Block:EvirmentBlock.templates: the list is empty"));
  EXPECT_TRUE(log.contains_substring(":Bare Spot:SpawnRandom.templates: the list is empty"));
  // A block without points is fine as it is.
  GameObject::create("Empty Block").add_component<EvirmentBlock>();
  // This block has no templates either, but with no point to fill the empty list is not reported.
  EXPECT_EQ(log.count(core::LogLevel::Error), 2);
}

// Driving through a row of cones: each bursts with a hit sound and an effect, and is gone a
// moment later; the effect clears itself after its life time.
TEST_F(Props, ConesBreakWhenTheCarDrivesThroughThem) {
  start();
  GameObject& cones = put_on_road("prefabs/roadclean/trap_cones.json", 12);
  // Held as a Ref so that it can still be asked after the cone is destroyed.
  const core::Ref<GameObject> middle = cones.find_child("Cone Middle");
  run().StartGame();
  // Stops in the very frame in which the effect appears, so the checks that follow see the moment
  // of the hit.
  ASSERT_TRUE(run_until([&] { return GameObject::find("Break Effect") != nullptr; }, 3));
  EXPECT_TRUE(sound().SFX->is_playing());
  EXPECT_TRUE(middle) << "still there in the frame it was hit";
  EXPECT_EQ(GameObject::find("Break Effect")->transform().position(), core::Vec3(0, 0.5f, 14));
  // The effect has no parent, so it does not go away together with the cone that made it.
  EXPECT_EQ(GameObject::find("Break Effect")->parent(), nullptr);
  // Three frames are 0.06 s, just past the cone's delay of 0.05 s.
  step(3);
  EXPECT_FALSE(middle) << "gone 0.05 s after the hit";
  EXPECT_TRUE(cones.find_child("Cone Left")) << "the car passed it by";
  step(75);
  EXPECT_EQ(GameObject::find("Break Effect"), nullptr);
}

TEST_F(Props, TheWreckSpringsItsLightsAndSoundsTheCrash) {
  start();
  GameObject& trap = put_on_road("prefabs/roadclean/trap_wreck.json", 24);
  anim::Animator& lights = *trap.find_child("Wreck")->get_component<anim::Animator>();
  run().StartGame();
  // The lights must come on while the run is still going; the crash is waited for separately,
  // which proves the order of the two.
  ASSERT_TRUE(run_until([&] { return lights.is_in_state("Active"); }, 2));
  EXPECT_FALSE(run().playerLost);
  ASSERT_TRUE(run_until([&] { return run().playerLost; }, 2));
  EXPECT_TRUE(sound().SFX->is_playing());
  EXPECT_TRUE(shown(hud().lostPanel));
}

// The push is one continuous force along -z in the next physics step, for the player car only.
TEST_F(Props, TheRamPushesOnlyThePlayerCarBack) {
  start();
  GameObject& zone = *put_on_road("prefabs/roadclean/trap_ram.json", 40).find_child("Push Zone");
  ApplyForceOnHit& ram = *zone.get_component<ApplyForceOnHit>();
  GameObject& other = GameObject::create("Traffic");
  // The tag alone must not be enough to get pushed.
  other.set_tag("Car");
  other.transform().set_position({0, 0.75f, -30});
  auto& other_body = other.add_component<physics::Rigidbody>();
  other_body.set_use_gravity(false);
  auto& other_box = other.add_component<physics::BoxCollider>();

  // The handler is called by hand, as the car at z = 0 is far from the zone at z = 40. The force
  // takes effect in the step below.
  ram.on_trigger_enter(*car().get_component<physics::Collider>());
  ram.on_trigger_enter(other_box);
  car().set_enabled(false);  // nothing else moves the car in this step
  step();
  // A continuous force changes the velocity by force / mass * time, with 0.02 s for one step: a
  // mass of 1 would give -0.4. An impulse of the same size would give -20.
  EXPECT_NEAR(car().rb->velocity().z, -20.0f / car().rb->mass() * 0.02f, 1e-4f);
  EXPECT_FLOAT_EQ(other_body.velocity().z, 0);
}

TEST_F(Props, DestroyOverTimeCountsScaledTime) {
  start();
  GameObject& smoke = GameObject::create("Smoke");
  smoke.add_component<DestroyOverTime>([](DestroyOverTime& d) { d.lifeTime = 0.5f; });
  const core::Ref<GameObject> handle = &smoke;
  core::Time::setTimeScale(0);
  // Two seconds of frames, four times the life time, but none of it is scaled time.
  step(100);
  EXPECT_TRUE(handle) << "stopped time holds it";
  core::Time::setTimeScale(1);
  // 24 frames are 0.48 s; the 25th reaches 0.5 s and removes the object.
  step(24);
  EXPECT_TRUE(handle);
  step(1);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace sitework::roadclean::testing

/*
 * Tests ray queries against a fixed scene with a box on a body, a trigger box, a static box, a
 * sphere and a capsule. A table of rays states which object is hit first and how far away, and two
 * further tests cover moved objects and the ignored body. The engine is never stepped here, so a
 * query has to see new and moved colliders by itself.
 */
#include "platform/physics/raycast.hpp"

#include <gtest/gtest.h>

#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace sitework::physics {
namespace {

using testing::body;
using testing::box;

class Raycasts : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::register_classes();
    // Along +x: a crate on a body, a trigger zone, then a wall.
    body(box("Crate", {0, 0, 0}, {2, 2, 2}));
    // The boxes are 2 m wide, so along x the crate fills -1 to 1, the zone 4 to 6 and the wall 9
    // to 11. Expected distances run to the near faces.
    box("Zone", {5, 0, 0}, {2, 2, 2}, true);
    box("Wall", {10, 0, 0}, {2, 2, 2});
    core::GameObject& ball = core::GameObject::create("Ball");
    ball.transform().set_position({0, 0, 10});
    ball.add_component<SphereCollider>().set_radius(1.0f);
    core::GameObject& pill = core::GameObject::create("Pill");
    pill.transform().set_position({0, 0, -10});
    pill.add_component<CapsuleCollider>().set_direction(0);
  }

  core::Engine engine;
};

TEST_F(Raycasts, NearestHitByTheRules) {
  struct Row {
    const char* name;
    core::Vec3 origin;
    core::Vec3 direction;
    float max_distance;
    RaycastOptions options;
    const char* expected;  // null: no hit
    float distance;
  };
  // A collider that contains the origin is skipped, so a ray from the centre of the crate reports
  // the zone at 4 and one from the centre of the ball goes on to the crate, 10 - 1 = 9 away.
  // Distance is in metres whatever the length of the direction: (20, 0, 0) from x = -5 still gives
  // 4. The limits 1.9 and 2.1 lie on either side of the zone's face, 2 m from the origin.
  const Row rows[] = {
      {"from outside the crate", {-5, 0, 0}, {1, 0, 0}, kInfiniteDistance, {}, "Crate", 4},
      {"direction need not be unit", {-5, 0, 0}, {20, 0, 0}, kInfiniteDistance, {}, "Crate", 4},
      {"origin inside the crate skips it", {0, 0, 0}, {1, 0, 0}, kInfiniteDistance, {}, "Zone", 4},
      {"triggers are hit", {2, 0, 0}, {1, 0, 0}, kInfiniteDistance, {}, "Zone", 2},
      {"triggers can be left out", {2, 0, 0}, {1, 0, 0}, kInfiniteDistance, {nullptr, false}, "Wall", 7},
      {"origin inside the zone skips it", {5, 0, 0}, {1, 0, 0}, kInfiniteDistance, {}, "Wall", 4},
      {"short of the zone", {2, 0, 0}, {1, 0, 0}, 1.9f, {}, nullptr, 0},
      {"just reaching the zone", {2, 0, 0}, {1, 0, 0}, 2.1f, {}, "Zone", 2},
      {"the sphere", {0, 0, 5}, {0, 0, 1}, kInfiniteDistance, {}, "Ball", 4},
      {"origin inside the sphere", {0, 0, 10}, {0, 0, -1}, kInfiniteDistance, {}, "Crate", 9},
      {"origin inside the capsule", {0, 0, -10}, {0, 0, 1}, kInfiniteDistance, {}, "Crate", 9},
      {"nothing that way", {-5, 0, 0}, {0, 1, 0}, kInfiniteDistance, {}, nullptr, 0},
      {"zero direction", {-5, 0, 0}, {0, 0, 0}, kInfiniteDistance, {}, nullptr, 0},
      {"negative distance", {-5, 0, 0}, {1, 0, 0}, -1.0f, {}, nullptr, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RaycastHit hit;
    const bool any = raycast(row.origin, row.direction, hit, row.max_distance, row.options);
    EXPECT_EQ(any, row.expected != nullptr);
    // The overload without a hit result has to agree with the one that fills it in, for misses and
    // bad input too.
    EXPECT_EQ(raycast(row.origin, row.direction, row.max_distance, row.options), any);
    // Beyond this point the hit must be filled in, and normalising the direction would give NaN
    // for the zero direction row.
    if (!row.expected || !any) continue;
    EXPECT_EQ(hit.collider->game_object().name(), row.expected);
    EXPECT_NEAR(hit.distance, row.distance, 0.02f);
    const core::Vec3 unit = glm::normalize(row.direction);
    // The distance may be off by up to 2 cm, but point and distance must describe the same spot on
    // the ray far more closely.
    EXPECT_NEAR(glm::length(hit.point - (row.origin + unit * hit.distance)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(hit.normal, -unit), 1.0f, 1e-3f);  // every face here faces the ray
  }
}

TEST_F(Raycasts, SeesWhereGameCodeMovedThingsBeforeTheNextStep) {
  core::GameObject* wall = core::GameObject::find("Wall");
  // The wall's near face is now at x = 2, half a metre from the origin, while its old one was at
  // 9. A query using the pose from before the move would report 7.5.
  wall->transform().set_position({3, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(raycast({1.5f, 0, 0}, {1, 0, 0}, hit, kInfiniteDistance, {nullptr, false}));
  EXPECT_EQ(hit.collider->game_object().name(), "Wall");
  EXPECT_NEAR(hit.distance, 0.5f, 0.02f);
}

TEST_F(Raycasts, HitTellsTheBodyAndItsTransform) {
  RaycastHit hit;
  ASSERT_TRUE(raycast({-5, 0, 0}, {1, 0, 0}, hit));
  ASSERT_NE(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), &hit.rigidbody()->transform());
  // Taken out of the hit before the next query overwrites it; the zone has no body, so rigidbody()
  // is null afterwards.
  const Rigidbody* crate = hit.rigidbody();
  ASSERT_TRUE(raycast({-5, 0, 0}, {1, 0, 0}, hit, kInfiniteDistance, {crate, true}));
  EXPECT_EQ(hit.collider->game_object().name(), "Zone");  // the ignored body is looked through
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

}  // namespace
}  // namespace sitework::physics

/*
 * Exercises rigid bodies and their colliders in small scenes built in code: motion, forces,
 * constraints, explosions, bounds, refused input and convex meshes. A typical test makes objects
 * with box() and body(), writes to the Rigidbody or transform, runs frames of one 20 ms physics
 * step, then reads the pose or velocity back. Tests with a table of rows build a separate engine
 * for each row, so no object or warning from one row reaches the next. Log capture ties refused
 * values to their exact text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/render_classes.hpp"

namespace sitework::physics {
namespace {

using testing::body;
using testing::box;
using testing::kStepUs;

// NaN is unequal even to itself, so the tests look for it with core::is_finite and never by
// comparison.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class Bodies : public ::testing::Test {
 protected:
  void SetUp() override { testing::register_classes(); }
  void step(int frames = 1) { engine.run_frames(frames, kStepUs); }

  core::Engine engine;
};

// While the body is kinematic, the velocity writes and the impulse have to be dropped, not stored:
// velocity reads zero afterwards, and nothing held back may show up once the body is released.
TEST_F(Bodies, KinematicBodyIgnoresVelocityAndForces) {
  core::GameObject& slab = box("Slab", {0, 3, 0}, {1, 1, 1});
  Rigidbody& rb = body(slab, true, true);
  rb.set_velocity({5, 5, 5});
  rb.set_angular_velocity({1, 1, 1});
  rb.add_force({100, 0, 0}, ForceMode::Impulse);
  step(20);
  EXPECT_EQ(slab.transform().position(), core::Vec3(0, 3, 0));
  EXPECT_EQ(rb.velocity(), core::Vec3(0.0f));

  // Released, it falls under gravity and takes velocity writes again.
  rb.set_is_kinematic(false);
  step();
  // Overwrites the fall speed gained in the step above as well. From here 2 m/s over 10 steps of
  // 0.02 s carries the slab about 0.4 m, so the 0.3 m limit below leaves some margin.
  rb.set_velocity({2, 0, 0});
  step(10);
  EXPECT_LT(slab.transform().position().y, 3.0f);
  EXPECT_GT(slab.transform().position().x, 0.3f);
}

TEST_F(Bodies, ConstraintsTenFreezeOnlyXAndZ) {
  core::GameObject& crate = box("Crate", {1, 5, 2}, {1, 1, 1});
  Rigidbody& rb = body(crate, false, true);
  rb.set_constraints(constraints::kFreezePositionX | constraints::kFreezePositionZ);
  ASSERT_EQ(rb.constraints(), 10);
  // Both ways of gaining speed are tried on the frozen axes, a direct velocity write and a force.
  // Over the 20 steps (0.4 s) an unfrozen crate would travel more than a metre in x and z, while
  // free fall alone takes y down by about 0.8 m from 5.
  rb.set_velocity({3, 0, 4});
  rb.add_force({50, 0, 50}, ForceMode::VelocityChange);
  rb.add_torque({0, 5, 0}, ForceMode::VelocityChange);
  step(20);
  const core::Vec3 p = crate.transform().position();
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.z, 2.0f);
  EXPECT_LT(p.y, 4.5f);                                           // Y stays free
  EXPECT_GT(std::abs(crate.transform().euler_angles().y), 1.0f);  // and so do the rotations

  // Clearing the mask has to free the axis at once: 3 m/s for 5 steps is 0.3 m, from x = 1 to
  // about 1.3.
  rb.set_constraints(constraints::kNone);
  rb.set_velocity({3, 0, 0});
  step(5);
  EXPECT_GT(crate.transform().position().x, 1.2f);
}

TEST_F(Bodies, ForceModesChangeVelocityByTheirRules) {
  struct Row {
    ForceMode mode;
    float mass;
    float expected_speed;  // after one 20 ms step, for a push of 10 along x
  };
  // A mass of 2 separates the modes that divide by mass from those that do not, and the 0.02
  // factor separates pushes spread over a step from instant ones. The expected speeds are 0.1,
  // 0.2, 5 and 10, so no two modes can be mistaken for each other.
  const Row rows[] = {
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
      {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    // Objects are created without naming an engine, so the local one must exist before box() is
    // called; the crate then belongs to the engine that is stepped below.
    core::Engine local;
    core::GameObject& crate = box("Crate", {0, 0, 0}, {1, 1, 1});
    Rigidbody& rb = body(crate);
    rb.set_mass(row.mass);
    rb.set_angular_drag(0);
    rb.add_force({10, 0, 0}, row.mode);
    local.step(kStepUs);
    EXPECT_NEAR(rb.velocity().x, row.expected_speed, 1e-4f);
  }
}

TEST_F(Bodies, ExplosionScattersPiecesAwayEvenWhenTheirPivotIsAtTheBlast) {
  const core::Vec3 blast(0, 0, 0);
  const core::Vec3 offsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0.5f, 0.5f, -0.5f}};
  std::vector<core::GameObject*> pieces;
  for (const core::Vec3& offset : offsets) {
    // The pivot sits on the blast; the collider (and so the centre of mass) does not.
    core::GameObject& piece = core::GameObject::create("Tri");
    auto& collider = piece.add_component<BoxCollider>();
    collider.set_center(offset);
    collider.set_size({0.2f, 0.2f, 0.2f});
    // Direction and fall-off have to be taken from the centre of mass. Measured from the pivot,
    // the distance would be zero for these pieces and there would be no direction to push in.
    body(piece).add_explosion_force(100, blast, 100);
    pieces.push_back(&piece);
  }
  // At 150 m this piece lies beyond the radius of 100, where the fall-off 1 - 150 / 100 would turn
  // negative and pull it in if it were not cut off.
  core::GameObject& far_piece = box("Far", {0, 0, 150}, {0.2f, 0.2f, 0.2f});
  Rigidbody& far_body = body(far_piece);
  far_body.add_explosion_force(100, blast, 100);
  step();
  // For the last offset the distance is about 0.866, so the speed should be 2 * (1 - 0.00866), or
  // about 1.983 m/s. The three unit offsets give 1.98.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const core::Vec3 v = pieces[i]->get_component<Rigidbody>()->velocity();
    EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(offsets[i])), 0.999f) << i;
    // Force mode: 100 N on 1 kg for one step, less the fall-off over the distance.
    EXPECT_NEAR(glm::length(v), 100 * 0.02f * (1 - glm::length(offsets[i]) / 100), 1e-3f) << i;
  }
  EXPECT_EQ(far_body.velocity(), core::Vec3(0.0f));  // outside the radius
}

TEST_F(Bodies, ExplosionUpwardsModifierLifts) {
  core::GameObject& rock = box("Rock", {3, 0, 0}, {1, 1, 1});
  Rigidbody& rb = body(rock);
  // The blast is level with the rock, so without the upwards modifier of 2 the push would have no
  // y part. Impulse mode changes the velocity inside the call, which is why it is read without a
  // step.
  rb.add_explosion_force(500, {0, 0, 0}, 10, 2.0f, ForceMode::Impulse);
  EXPECT_GT(rb.velocity().x, 0.0f);
  EXPECT_GT(rb.velocity().y, 0.0f);
}

TEST_F(Bodies, AddedAtRunTimeFallsOntoTheGround) {
  testing::ground();
  core::GameObject& rock = box("Rock", {0, 3, 0}, {1, 1, 1});
  step(5);
  EXPECT_FLOAT_EQ(rock.transform().position().y, 3.0f);  // static so far
  // The same object goes from static collider to moving body and back. With gravity on, the drop
  // of 2.5 m takes about 0.7 s of the 2 s run, and the unit cube comes to rest with its centre 0.5
  // above the ground.
  Rigidbody& rb = add_rigidbody(rock);
  rb.set_use_gravity(true);
  EXPECT_EQ(&add_rigidbody(rock), &rb);  // a second add finds the first
  step(100);
  EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.05f);

  // Without its body the rock is a static collider again, and stays where it lies.
  engine.destroy(rb);
  step();
  rock.transform().set_position({0, 2, 0});
  // A body that was still attached would fall about 0.8 m in these 20 steps, so an unchanged
  // height shows that the collider really went back to static.
  step(20);
  EXPECT_FLOAT_EQ(rock.transform().position().y, 2.0f);
}

TEST_F(Bodies, ChildColliderAttachedLaterMovesWithTheBody) {
  core::GameObject& truck = box("Truck", {0, 0, 0}, {2, 1, 4});
  Rigidbody& rb = body(truck);
  core::GameObject& stone = box("Stone", {5, 0, 0}, {1, 1, 1});
  step();
  // The stone has been simulated as a static box of its own by now. Reparenting must move its
  // collider over to the truck's body, which is found through the parent since the stone has none.
  stone.transform().set_parent(&truck.transform());
  rb.set_velocity({0, 0, 3});
  // 3 m/s over 50 steps of 0.02 s is 3 m, and the stone has to cover the same way as the truck.
  step(50);
  EXPECT_NEAR(stone.transform().position().z, 3.0f, 0.1f);
  EXPECT_EQ(stone.get_component<BoxCollider>()->attached_rigidbody(), &rb);
}

TEST_F(Bodies, BoundsFollowSizeCentreAndPose) {
  core::GameObject& zone = box("Zone", {10, 0, 0}, {2, 4, 6});
  zone.transform().set_local_scale({2, 1, 1});
  // The centre is in local space and therefore scaled: 10 + 1 * 2 = 12. Extents are half sizes
  // after scaling, so x gives 2 * 2 / 2 = 2, y gives 4 / 2 and z gives 6 / 2. Bounds are read
  // before any step has run.
  zone.get_component<BoxCollider>()->set_center({1, 0, 0});
  const Bounds b = zone.get_component<BoxCollider>()->bounds();
  EXPECT_NEAR(b.center.x, 12.0f, 1e-5f);
  EXPECT_NEAR(b.extents.x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.extents.y, 2.0f, 1e-5f);
  EXPECT_NEAR(b.extents.z, 3.0f, 1e-5f);
}

TEST_F(Bodies, BadValuesAreRefusedWithALineAndNothingGoesNaN) {
  struct Row {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; they reach
    // the scene only through their two arguments.
    void (*act)(core::GameObject& crate, Rigidbody& rb);
    const char* line;
  };
  const Row rows[] = {
      {"zero mass", [](core::GameObject&, Rigidbody& rb) { rb.set_mass(0); },
       "Rigidbody on \"Crate\": refused mass 0 (it must be a positive number); keeping 1"},
      {"negative mass", [](core::GameObject&, Rigidbody& rb) { rb.set_mass(-3); },
       "Rigidbody on \"Crate\": refused mass -3 (it must be a positive number); keeping 1"},
      {"non-finite force",
       [](core::GameObject&, Rigidbody& rb) {
         rb.add_force({kInf, 0, 0});
       },
       "Rigidbody on \"Crate\": refused non-finite force (inf, 0, 0)"},
      {"non-finite velocity",
       [](core::GameObject&, Rigidbody& rb) {
         rb.set_velocity({0, kNaN, 0});
       },
       "Rigidbody on \"Crate\": refused non-finite velocity (0, nan, 0)"},
      {"non-finite pose",
       [](core::GameObject& crate, Rigidbody&) {
         // The NaN goes into the transform, not through a Rigidbody setter, so the body can only
         // notice it when it picks up the pose. The transform must be finite again at the end,
         // which requires the last good pose to be written back.
         crate.transform().set_position({kNaN, 0, 0});
       },
       "Rigidbody on \"Crate\": refused non-finite pose (nan, 0, 0); the body stays at (0, 2, 0)"},
      {"non-finite explosion",
       [](core::GameObject&, Rigidbody& rb) {
         rb.add_explosion_force(kNaN, {0, 0, 0}, 5);
       },
       "Rigidbody on \"Crate\": refused explosion force nan at (0, 0, 0) with radius 5 and upwards modifier "
       "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    core::Engine local;
    core::LogCapture log;
    testing::ground();
    core::GameObject& crate = box("Crate", {0, 2, 0}, {1, 1, 1});
    Rigidbody& rb = body(crate, false, true);
    row.act(crate, rb);
    local.run_frames(50, kStepUs);
    EXPECT_TRUE(log.contains(row.line)) << (log.texts().empty() ? "" : log.texts().front());
    // One warning over 50 frames: the bad value is reported when it is refused and not again on
    // later steps. The exact count also rules out a second complaint from some value derived from
    // it.
    EXPECT_EQ(log.count(core::LogLevel::Warning), 1);
    EXPECT_TRUE(core::is_finite(crate.transform().position()));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);  // and it still fell and landed
  }
}

TEST_F(Bodies, ContentMassOfZeroBecomesOne) {
  core::LogCapture log;
  core::GameObject& crate = core::GameObject::create("Crate");
  // The object is inactive while it is put together, so the mass is not examined until
  // set_active(true) below.
  crate.set_active(false);
  crate.add_component<BoxCollider>();
  auto& rb = crate.add_component<Rigidbody>();
  // Writing through the field's address goes around the check in set_mass. There is no earlier
  // good value to fall back on in this case, so the expected text says "using 1" where the setter
  // says "keeping 1".
  const core::ClassInfo* info = core::ClassRegistry::instance().find<Rigidbody>();
  *static_cast<float*>(info->find_field("mass")->in(rb)) = 0.0f;
  crate.set_active(true);
  EXPECT_TRUE(log.contains("Rigidbody on \"Crate\": refused mass 0 (it must be a positive number); using 1"));
  EXPECT_EQ(rb.mass(), 1.0f);
}

// Adds the render classes on top of the base registration, because these tests use Mesh and
// MeshFilter.
class MeshColliders : public Bodies {
 protected:
  void SetUp() override {
    Bodies::SetUp();
    render::register_render_classes();
  }
  // A mesh asset owned by the test.
  render::Mesh& mesh(std::vector<core::Vec3> points) {
    // The vector holds pointers, so a mesh keeps its address when the vector grows and the
    // references handed out earlier stay valid.
    meshes_.push_back(std::make_unique<render::Mesh>());
    meshes_.back()->set_name("rock");
    meshes_.back()->set_vertices(std::move(points));
    return *meshes_.back();
  }
  std::vector<std::unique_ptr<render::Mesh>> meshes_;
};

TEST_F(MeshColliders, ConvexMeshAddedAtRunTimeTakesTheObjectsMeshAndFalls) {
  testing::ground();
  std::vector<core::Vec3> corners;
  // The three low bits of i choose the signs of x, y and z. For example i = 5 is binary 101 and
  // gives (0.5, -0.5, 0.5); the eight values cover the corners of a unit cube.
  for (int i = 0; i < 8; ++i)
    corners.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
  render::Mesh& rock = mesh(corners);
  core::GameObject& stone = core::GameObject::create("Stone");
  stone.transform().set_position({0, 3, 0});
  stone.add_component<render::MeshFilter>().set_shared_mesh(&rock);
  Rigidbody& rb = body(stone, false, true);
  rb.set_mass(0.5f);
  // No mesh is set on the collider, so it has to take the one from the MeshFilter. It also arrives
  // after the body, which must accept a shape late; without one the stone would fall through the
  // ground.
  stone.add_component<MeshCollider>().set_convex(true);
  step(100);
  EXPECT_NEAR(stone.transform().position().y, 0.5f, 0.05f);  // resting on the ground
}

TEST_F(MeshColliders, MeshThatCannotMakeAConvexShapeIsRefusedOnce) {
  struct Row {
    const char* name;
    std::vector<core::Vec3> points;
    const char* reason;
  };
  // The reasons overlap and the more specific one must win: three points always share a plane, and
  // points on a line do too, yet each row expects its own wording.
  const Row rows[] = {
      {"three points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, "3 points"},
      {"flat", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, "all points in one plane"},
      {"on a line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, "all points on one line"},
      {"non-finite", {{0, 0, 0}, {1, 0, 0}, {0, kNaN, 0}, {0, 0, 1}}, "a non-finite point (0, nan, 0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    core::Engine local;
    core::LogCapture log;
    render::Mesh& bad = mesh(row.points);
    core::GameObject& stone = core::GameObject::create("Stone");
    stone.transform().set_position({0, 3, 0});
    auto& collider = stone.add_component<MeshCollider>();
    // Convex is not switched on here, but the collider sits on a moving body, and the expected
    // message shows that a convex shape is tried anyway.
    collider.set_shared_mesh(&bad);
    Rigidbody& rb = body(stone, false, true);
    local.run_frames(20, kStepUs);
    // Moving the stone by hand gives the collider another chance to be rebuilt. The message must
    // still have been logged exactly once after these frames.
    stone.transform().set_position({0, 2, 0});
    local.run_frames(5, kStepUs);
    EXPECT_EQ(log.count("MeshCollider on \"Stone\": mesh \"rock\" cannot make a convex shape (" +
                        std::string(row.reason) + "); the collider stays out of the simulation"),
              1);
    EXPECT_LT(stone.transform().position().y, 2.0f);  // the body still moves, without a shape
    EXPECT_TRUE(core::is_finite(rb.velocity()));
  }
}

}  // namespace
}  // namespace sitework::physics

/*
 * Checks the life of a particle system over simulated time, and meshes that are built in code and
 * shared through a MeshFilter. Time passes only through engine.run_for, so each state is read
 * right after a known number of seconds. Meshes come from RuntimeAssets and not from the test
 * itself.
 */
#include <gtest/gtest.h>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_classes.hpp"
#include "platform/render/runtime_assets.hpp"

namespace sitework::render {
namespace {

class RenderObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::register_core_classes();
    register_render_classes();
  }
  core::Engine engine;
};

TEST_F(RenderObjectsTest, ParticleSystemPlaysStopsAndEndsByItself) {
  core::GameObject& snow = core::GameObject::create("Snow");
  auto& p = snow.add_component<ParticleSystem>();
  EXPECT_TRUE(p.is_playing());  // plays when switched on
  p.stop();
  EXPECT_TRUE(p.is_stopped());
  EXPECT_FALSE(p.is_emitting());
  EXPECT_TRUE(p.is_alive());    // what was out lives on
  // The second argument is the step in microseconds, so 5.1 s runs as 255 steps of 0.02 s.
  engine.run_for(5.1, 20'000);  // the default lifetime is 5 s
  EXPECT_FALSE(p.is_alive());
  p.play();
  EXPECT_TRUE(p.is_emitting());

  // A burst that does not loop stops by itself after its duration and the particles' lifetime.
  core::GameObject& burst = core::GameObject::create("End_Particles");
  auto& b = burst.add_component<ParticleSystem>();
  b.set_looping(false);
  b.set_duration(1.0f);
  engine.run_for(1.1, 20'000);
  EXPECT_TRUE(b.is_playing());
  EXPECT_FALSE(b.is_emitting());
  // At 6.1 s in all, the last particles, emitted by about 1 s, have outlived their 5 s.
  engine.run_for(5.0, 20'000);
  EXPECT_TRUE(b.is_stopped());

  burst.set_active(false);
  burst.set_active(true);
  EXPECT_TRUE(b.is_playing());
}

TEST_F(RenderObjectsTest, MeshBuiltAtRunTimeRefusesBadTrianglesAndFilterCopiesOnRead) {
  Mesh& road = RuntimeAssets::current().new_mesh("Road");
  road.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_TRUE(road.set_triangles({0, 1, 2}, 0));
  EXPECT_TRUE(road.set_triangles({1, 3, 2}, 1));
  EXPECT_EQ(road.sub_mesh_count(), 2);
  EXPECT_EQ(road.triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
  core::LogCapture capture;
  // Index 9 is past the four vertices, and two indices do not make a triangle. Each refusal warns
  // once and leaves the sub-mesh as it was.
  EXPECT_FALSE(road.set_triangles({0, 1, 9}, 0));
  EXPECT_FALSE(road.set_triangles({0, 1}, 0));
  EXPECT_EQ(capture.count(core::LogLevel::Warning), 2);
  EXPECT_EQ(road.triangles(0), (std::vector<int>{0, 1, 2}));
  road.recalculate_normals();
  // For the triangle 0, 1, 2 the edges are (0, 1, 0) and (1, 0, 0), and their cross product is (0,
  // 0, -1).
  EXPECT_EQ(road.normals()[0], core::Vec3(0, 0, -1));  // clockwise faces the viewer at -z

  auto& filter = core::GameObject::create("Road").add_component<MeshFilter>();
  filter.set_shared_mesh(&road);
  Mesh* own = filter.mesh();
  EXPECT_NE(own, &road);
  EXPECT_EQ(filter.mesh(), own);
  // Emptying the filter's copy must leave the four vertices of road alone.
  own->set_vertices({});
  EXPECT_EQ(road.vertex_count(), 4u);
  Mesh& modified = RuntimeAssets::current().new_mesh("Road_Modified");
  // A mesh given through set_mesh comes back from mesh() as it is, with no further copy.
  filter.set_mesh(&modified);
  EXPECT_EQ(filter.mesh(), &modified);
}

}  // namespace
}  // namespace sitework::render

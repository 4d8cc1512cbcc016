// A physics step of 500 dynamic boxes resting on a ground plane among 100 trigger zones, through the
// engine (pose sync, Bullet, pose write-back, contact reports to every component), against Bullet
// stepping the very same world bare. The figure is what our layer adds to Bullet's own work.
#include <btBulletDynamicsCommon.h>

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_classes.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ratio_report.hpp"

namespace {

using namespace sitework;

constexpr std::int64_t kStepUs = 20'000;
constexpr int kColumns = 25;
constexpr int kRows = 20;          // 500 boxes
constexpr int kZonesPerSide = 10;  // 100 zones

core::GameObject& box(const std::string& name, const core::Vec3& at, const core::Vec3& size, bool trigger) {
  core::GameObject& go = core::GameObject::create(name);
  go.transform().set_position(at);
  auto& collider = go.add_component<physics::BoxCollider>();
  collider.set_size(size);
  collider.set_is_trigger(trigger);
  return go;
}

struct World {
  World() {
    core::register_core_classes();
    physics::register_physics_classes();
    box("Ground", {0, -0.5f, 0}, {400, 1, 400}, false);
    for (int x = 0; x < kColumns; ++x) {
      for (int z = 0; z < kRows; ++z) {
        core::GameObject& crate = box("Crate", {x * 2.5f, 0.5f, z * 2.5f}, {1, 1, 1}, false);
        crate.add_component<physics::Rigidbody>().set_mass(10);
      }
    }
    for (int x = 0; x < kZonesPerSide; ++x)
      for (int z = 0; z < kZonesPerSide; ++z) box("Zone", {x * 6.25f, 1, z * 6.25f}, {4, 2, 4}, true);
    // Settled: every crate resting, every overlap found.
    engine.run_frames(100, kStepUs);
  }
  core::Engine engine;
};

World& world() {
  static World w;
  return w;
}

void BM_PhysicsStepWithContacts(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) w.engine.step(kStepUs);
  state.counters["pairs"] = static_cast<double>(physics::PhysicsWorld::current().contact_pair_count());
}
BENCHMARK(BM_PhysicsStepWithContacts);

void BM_BulletStepAlone(benchmark::State& state) {
  World& w = world();
  btDiscreteDynamicsWorld& bullet = physics::PhysicsWorld::current().bullet_world();
  for (auto _ : state)
    bullet.stepSimulation(static_cast<btScalar>(kStepUs) / 1e6f, 0, static_cast<btScalar>(kStepUs) / 1e6f);
  benchmark::DoNotOptimize(&w);
}
BENCHMARK(BM_BulletStepAlone);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "physics step, 500 boxes and 100 trigger zones",
                             "BM_PhysicsStepWithContacts", "BM_BulletStepAlone", 1.3);
}

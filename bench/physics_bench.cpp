// Kinematic bodies moved by writing their transforms every physics step, running in and out of
// trigger zones, through the engine (the pose sync of what was written, Bullet, contact reports to
// a component on every zone), against Bullet alone doing the same moves and keeping the same
// enter, stay and exit book of the zones. The figure is what our layer adds to Bullet's own work.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
constexpr float kStepSeconds = 0.02f;
constexpr int kColumns = 20;
constexpr int kRows = 10;  // 200 bodies, each on its own lane with a zone on it
constexpr float kSpacing = 8.0f;
// Each body runs 6 units along its lane, through its zone, in 60 steps and then starts again.
constexpr int kStepsPerRun = 60;
constexpr float kRun = 6.0f;
constexpr float kZoneAt = 3.0f;
// Static scenery that no body reaches, as a level has plenty of.
constexpr int kScenery = 400;

float lane_offset(std::int64_t step, int body) {
  return kRun * static_cast<float>((step + body) % kStepsPerRun) / kStepsPerRun;
}

core::Vec3 lane_start(int body) {
  return {static_cast<float>(body % kColumns) * kSpacing, 0.5f,
          static_cast<float>(body / kColumns) * kSpacing};
}

// Counts what a zone hears.
class Zone : public core::Component {
 public:
  long long events = 0;
  void on_trigger_enter(physics::Collider&) override { ++events; }
  void on_trigger_stay(physics::Collider&) override { ++events; }
  void on_trigger_exit(physics::Collider&) override { ++events; }
};

struct EngineWorld {
  EngineWorld() {
    core::register_core_classes();
    physics::register_physics_classes();
    core::ClassRegistry::instance().add<Zone>("BenchZone");
    for (int i = 0; i < kColumns * kRows; ++i) {
      core::GameObject& body = core::GameObject::create("Body");
      body.transform().set_position(lane_start(i));
      body.add_component<physics::BoxCollider>().set_size({1, 1, 1});
      body.add_component<physics::Rigidbody>().set_is_kinematic(true);
      bodies.push_back(&body.transform());

      core::GameObject& zone = core::GameObject::create("Zone");
      zone.transform().set_position(lane_start(i) + core::Vec3(kZoneAt, 0, 0));
      auto& box = zone.add_component<physics::BoxCollider>();
      box.set_size({2, 2, 2});
      box.set_is_trigger(true);
      zone.add_component<Zone>();
    }
    for (int i = 0; i < kScenery; ++i) {
      core::GameObject& rock = core::GameObject::create("Rock");
      rock.transform().set_position(
          {static_cast<float>(i % 20) * kSpacing, -5.0f, static_cast<float>(i / 20) * kSpacing});
      rock.add_component<physics::BoxCollider>().set_size({2, 2, 2});
    }
    engine.step(kStepUs);
  }
  void step() {
    ++steps;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const int body = static_cast<int>(i);
      bodies[i]->set_position(lane_start(body) + core::Vec3(lane_offset(steps, body), 0, 0));
    }
    engine.step(kStepUs);
  }
  core::Engine engine;
  std::vector<core::Transform*> bodies;
  std::int64_t steps = 0;
};

// The same world in Bullet alone, with its own book of which body is in which zone.
struct BareWorld {
  struct Counter {
    long long events = 0;
  };
  BareWorld() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    body_shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    zone_shape = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    for (int i = 0; i < kColumns * kRows; ++i) {
      const core::Vec3 at = lane_start(i);
      auto body = std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(0, nullptr, body_shape.get()));
      // Kinematic, not static (which a body of no mass starts as), so that Bullet pairs it with
      // the zones and moves it as a kinematic body.
      body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
      body->forceActivationState(DISABLE_DEACTIVATION);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      bodies.push_back(std::move(body));

      auto zone = std::make_unique<btCollisionObject>();
      zone->setCollisionShape(zone_shape.get());
      zone->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
      zone->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(at.x + kZoneAt, at.y, at.z)));
      zone->setUserIndex(i);
      world.addCollisionObject(zone.get());
      zones.push_back(std::move(zone));
    }
    for (int i = 0; i < kScenery; ++i) {
      auto rock = std::make_unique<btCollisionObject>();
      rock->setCollisionShape(zone_shape.get());
      rock->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      rock->setWorldTransform(btTransform(
          btQuaternion::getIdentity(),
          btVector3(static_cast<float>(i % 20) * kSpacing, -5.0f, static_cast<float>(i / 20) * kSpacing)));
      rock->setUserIndex(-1);
      world.addCollisionObject(rock.get());
      scenery.push_back(std::move(rock));
    }
    counters.resize(zones.size());
  }
  ~BareWorld() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& z : zones) world.removeCollisionObject(z.get());
    for (auto& r : scenery) world.removeCollisionObject(r.get());
  }
  void step() {
    ++steps;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const int body = static_cast<int>(i);
      const core::Vec3 at = lane_start(body) + core::Vec3(lane_offset(steps, body), 0, 0);
      bodies[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    }
    world.stepSimulation(kStepSeconds, 0, kStepSeconds);
    // Enter or stay for every touching pair, exit for the pairs that were and are no more.
    now.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0) continue;
      const btCollisionObject* a = m->getBody0();
      const btCollisionObject* b = m->getBody1();
      const btCollisionObject* zone = a->getUserIndex() >= 0 && !a->isKinematicObject() ? a : b;
      if (zone->getUserIndex() < 0 || zone->isKinematicObject()) continue;
      now.emplace(std::min(a, b), std::max(a, b));
      ++counters[static_cast<std::size_t>(zone->getUserIndex())].events;
    }
    for (const auto& pair : before)
      if (!now.count(pair)) {
        const btCollisionObject* zone = pair.first->isKinematicObject() ? pair.second : pair.first;
        ++counters[static_cast<std::size_t>(zone->getUserIndex())].events;
      }
    std::swap(before, now);
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  std::unique_ptr<btCollisionShape> body_shape;
  std::unique_ptr<btCollisionShape> zone_shape;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btCollisionObject>> zones;
  std::vector<std::unique_ptr<btCollisionObject>> scenery;
  std::vector<Counter> counters;
  std::set<std::pair<const btCollisionObject*, const btCollisionObject*>> before;
  std::set<std::pair<const btCollisionObject*, const btCollisionObject*>> now;
  std::int64_t steps = 0;
};

void BM_KinematicMovesThroughZones(benchmark::State& state) {
  static EngineWorld w;
  for (auto _ : state) w.step();
  state.counters["pairs"] = static_cast<double>(physics::PhysicsWorld::current().contact_pair_count());
}
BENCHMARK(BM_KinematicMovesThroughZones)->Unit(benchmark::kMicrosecond);

void BM_BulletAloneSameMoves(benchmark::State& state) {
  static BareWorld w;
  for (auto _ : state) w.step();
  state.counters["pairs"] = static_cast<double>(w.before.size());
}
BENCHMARK(BM_BulletAloneSameMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "physics step, 200 kinematic bodies moved through trigger zones",
                             "BM_KinematicMovesThroughZones", "BM_BulletAloneSameMoves", 1.3);
}

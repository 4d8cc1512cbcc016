/*
 * Breaks tagged stones in two stages and counts them towards the level's end. A trigger contact
 * makes the stone solid and gives it a body, so that the drill can then collide with it. The
 * collision queues the stone and schedules Stone_Break, which takes one stone from the queue,
 * hides the whole shape, shows the pieces and, once enough have been counted, schedules Success.
 */
#include "tasks/stone_break_drill.hpp"

#include "flow/global_scripts.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/renderer.hpp"
#include "tasks/percent_task.hpp"

namespace sitework::game {

namespace {

constexpr std::string_view kStonesTag = "stones";
// A stone the drill has reached is heavy enough not to be knocked away.
constexpr float kStoneMass = 50.0f;

// The level with many small stones: they break at once, and it takes 26 of them.
constexpr int kManyStonesLevel = 31;
constexpr int kManyStones = 26;
constexpr int kFewStones = 4;

}  // namespace

void StoneBreakDrill::bind(core::ClassBuilder<StoneBreakDrill>& c) {
  c.field("Stone", &StoneBreakDrill::Stone).field("count", &StoneBreakDrill::count);
  c.method("Stone_Break", &StoneBreakDrill::Stone_Break).method("Success", &StoneBreakDrill::Success);
}

void StoneBreakDrill::check_content() const {
  zone_child(0, "drilling effect");
  for_each_in_level(game_object(), kStonesTag, [&](core::GameObject& stone) {
    part_of<physics::MeshCollider>(&stone, "stones", "mesh collider");
    part_of<render::MeshRenderer>(&stone, "stones", "mesh renderer");
    child_of(&stone, 1, "stones");
  });
  shared(&ConstructionManager::Excavator, "Excavator");
  dialogs();
}

void StoneBreakDrill::on_trigger_enter(physics::Collider& other) {
  core::GameObject& stone = other.game_object();
  if (!stone.compare_tag(kStonesTag)) return;
  // While the collider is a trigger it causes no collision events, so on_collision_enter depends
  // on this switch.
  if (auto* shape = part_of<physics::MeshCollider>(&stone, "stones", "mesh collider"))
    shape->set_is_trigger(false);
  physics::add_rigidbody(stone).set_mass(kStoneMass);
}

void StoneBreakDrill::on_collision_enter(const physics::Collision& collision) {
  core::GameObject& stone = collision.game_object();
  if (!stone.compare_tag(kStonesTag)) return;
  Stone = &stone;
  set_active(zone_child(0, "drilling effect"), true);
  // Without its tag the stone fails the test above at any further contact, so it is queued and
  // counted once.
  stone.set_tag("Untagged");
  breaking_.emplace_back(&stone);
  // The delay is the same for every hit within a level, so the breaks fall due in the order in
  // which the stones were queued.
  invoke("Stone_Break", GlobalScripts::CurrLevelIndex == kManyStonesLevel ? 0.2f : 1.0f);
}

void StoneBreakDrill::Stone_Break() {
  // Stone, the last one hit, serves only when the queue is empty, as when Stone_Break is called
  // without a hit before it.
  core::Ref<core::GameObject> next = Stone;
  if (!breaking_.empty()) {
    next = breaking_.front();
    breaking_.pop_front();
  }
  set_active(zone_child(0, "drilling effect"), false);
  core::GameObject* stone = next.get();
  if (!stone) return;
  auto* shape = part_of<physics::MeshCollider>(stone, "stones", "mesh collider");
  if (shape) shape->set_enabled(false);
  if (auto* look = part_of<render::MeshRenderer>(stone, "stones", "mesh renderer")) look->set_enabled(false);
  if (auto* body = stone->get_component<physics::Rigidbody>()) core::destroy(*body);
  set_active(child_of(stone, 0, "stones"), true);
  set_active(child_of(stone, 1, "stones"), true);
  // A stone without a mesh collider still shows its pieces but does not count towards the total.
  if (shape && !shape->enabled()) ++count;
  const int needed = GlobalScripts::CurrLevelIndex == kManyStonesLevel ? kManyStones : kFewStones;
  // Again for every further stone; the dialogs open the result only once.
  if (count >= needed) invoke("Success", 3.0f);
}

void StoneBreakDrill::Success() {
  set_active(shared(&ConstructionManager::Excavator, "Excavator"), false);
  success_end();
}

}  // namespace sitework::game

/*
 * Builds the scenes that the physics tests step and inspect. box() makes a static collider, body()
 * turns such an object into a moving one, and ground() is a large box whose top lies at y = 0.
 * Objects are created without an engine argument, so a test must have its engine in place first.
 * ContactLog turns callbacks into text lines that tests count or compare exactly.
 */
#pragma once

// Small builders for physics tests: boxes, zones and bodies made in code, and a component that
// writes down every contact it hears.

#include <string>
#include <vector>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_classes.hpp"
#include "platform/physics/rigidbody.hpp"

namespace sitework::physics::testing {

// In microseconds. A frame of this length runs one physics step at normal time scale, and a frame
// three times as long runs three.
inline constexpr std::int64_t kStepUs = 20'000;

// Lines such as "trigger_enter Zone" or "collision_stay Ground" (the other collider's object).
class ContactLog : public core::Component {
 public:
  std::vector<std::string> lines;

  void on_trigger_enter(Collider& other) override { note("trigger_enter", other); }
  void on_trigger_stay(Collider& other) override { note("trigger_stay", other); }
  void on_trigger_exit(Collider& other) override { note("trigger_exit", other); }
  void on_collision_enter(const Collision& c) override {
    note("collision_enter", *c.collider);
    // Kept from the latest enter only; stay and exit leave it alone. The copy refers to the other
    // collider by pointer, so read it while that object exists.
    last_collision = c;
  }
  void on_collision_stay(const Collision& c) override { note("collision_stay", *c.collider); }
  void on_collision_exit(const Collision& c) override { note("collision_exit", *c.collider); }

  int count(const std::string& line) const {
    int n = 0;
    // Counts whole-line matches, so "trigger_enter Car" does not count "trigger_enter Car2".
    for (const auto& l : lines) n += l == line;
    return n;
  }
  Collision last_collision;

 private:
  void note(const char* what, Collider& other) {
    lines.push_back(std::string(what) + " " + other.game_object().name());
  }
};

inline void register_classes() {
  core::register_core_classes();
  register_physics_classes();
}

// The position is local when a parent is given and in world space otherwise. The size is the full
// edge length, not half of it.
inline core::GameObject& box(const std::string& name, const core::Vec3& position, const core::Vec3& size,
                             bool trigger = false, core::Transform* parent = nullptr) {
  core::GameObject& go = core::GameObject::create(name, parent);
  if (parent) {
    go.transform().set_local_position(position);
  } else {
    go.transform().set_position(position);
  }
  auto& collider = go.add_component<BoxCollider>();
  collider.set_size(size);
  collider.set_is_trigger(trigger);
  return go;
}

// Gravity is off unless asked for, so a plain body keeps the velocity it is given.
inline Rigidbody& body(core::GameObject& go, bool kinematic = false, bool gravity = false) {
  auto& rb = go.add_component<Rigidbody>();
  rb.set_is_kinematic(kinematic);
  rb.set_use_gravity(gravity);
  return rb;
}

inline core::GameObject& ground() { return box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

}  // namespace sitework::physics::testing

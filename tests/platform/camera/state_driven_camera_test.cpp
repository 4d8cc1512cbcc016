/*
 * Checks that a camera rig picks its live view from the state of the animator it watches and moves
 * the output transform to that view. The rig maps state names to child objects, and the test fires
 * triggers, steps the engine once and reads the result. Swapping the watched animator must switch
 * the rig to the new machine's state.
 */
#include "platform/camera/state_driven_camera.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/camera/camera_classes.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"

namespace sitework::camera {
namespace {

// Builds the small state machine that both cars share; each animator keeps its own current state
// in it.
std::unique_ptr<anim::AnimatorController> car_states() {
  auto c = std::make_unique<anim::AnimatorController>();
  c->add_parameter({"Start", anim::ParameterType::Trigger, 0.0f});
  c->add_parameter({"Won", anim::ParameterType::Trigger, 0.0f});
  for (const char* name : {"Idle", "Drive", "Won"}) {
    anim::AnimatorState s;
    s.name = name;
    s.loop = true;
    c->add_state(s);
  }
  c->add_transition({"Idle", "Drive", {{"Start", anim::ConditionMode::If, 0.0f}}, false, 1.0f});
  // The empty source name lets this transition leave from any state, which is how the second car
  // gets from "Idle" straight to "Won".
  c->add_transition({"", "Won", {{"Won", anim::ConditionMode::If, 0.0f}}, false, 1.0f});
  return c;
}

TEST(StateDrivenCamera, LiveViewFollowsTheWatchedStateMachineWhichCanBeSwapped) {
  core::register_core_classes();
  register_camera_classes();
  core::Engine engine;
  const auto states = car_states();

  core::GameObject& rig = core::GameObject::create("CameraState");
  // Created first and not passed to add_view, so it can only become live as the fallback.
  core::GameObject& menu_view = core::GameObject::create("MenuView", &rig.transform());
  core::GameObject& drive_view = core::GameObject::create("DriveView", &rig.transform());
  core::GameObject& won_view = core::GameObject::create("WonView", &rig.transform());
  // The two views stand at different places, so the output's position shows which one was applied.
  drive_view.transform().set_position({0, 5, -10});
  won_view.transform().set_position({3, 2, 3});
  core::GameObject& main_camera = core::GameObject::create("Main Camera");
  auto& cam = rig.add_component<StateDrivenCamera>();
  cam.add_view("Drive", drive_view);
  cam.add_view("Won", won_view);
  cam.set_output(&main_camera.transform());

  auto make_car = [&](const char* name) -> anim::Animator& {
    auto& a = core::GameObject::create(name).add_component<anim::Animator>();
    a.set_controller(states.get());
    return a;
  };
  anim::Animator& first = make_car("default");
  cam.set_animated_target(&first);
  engine.step(20'000);
  EXPECT_EQ(cam.live_view(), &menu_view);  // no view for "Idle": the first child

  first.set_trigger("Start");
  engine.step(20'000);
  EXPECT_EQ(cam.live_view(), &drive_view);
  EXPECT_EQ(main_camera.transform().position(), core::Vec3(0, 5, -10));

  // A new car model: the rig now watches its machine, which starts in "Idle".
  anim::Animator& second = make_car("truck");
  cam.set_animated_target(&second);
  engine.step(20'000);
  // The first car is still in "Drive", so falling back to the menu view proves that its state no
  // longer counts.
  EXPECT_EQ(cam.live_view(), &menu_view);
  second.set_trigger("Won");
  engine.step(20'000);
  EXPECT_EQ(cam.live_view(), &won_view);
  EXPECT_EQ(main_camera.transform().position(), core::Vec3(3, 2, 3));
}

}  // namespace
}  // namespace sitework::camera

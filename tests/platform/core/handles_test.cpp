/*
 * Follows core::Ref handles through the life of what they point to: empty, alive, destroyed and
 * replaced. The tests take handles to objects or components on the engine fixture, destroy the
 * targets at once or at the end of a step, and read the handles again. An empty handle and one
 * whose target is gone both equal nullptr; assigned() tells them apart.
 */
#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

using HandleTest = EngineTest;

TEST_F(HandleTest, EmptyHandleReadsAbsentAndWasNeverAssigned) {
  const core::Ref<Recorder> none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_FALSE(none.assigned());
  EXPECT_TRUE(none == nullptr);
}

TEST_F(HandleTest, DeferredDestroyEmptiesTheHandlesOfTheObjectItsChildrenAndComponentsAtTheEndOfTheStep) {
  core::GameObject& parent = make("P");
  core::GameObject& child = make("C", &parent);
  const core::Ref<core::GameObject> parent_ref = &parent;
  const core::Ref<core::GameObject> child_ref = &child;
  // The component sits on the child, so destroying the parent must reach it two levels down.
  const core::Ref<Recorder> component_ref = &add(child);
  engine.destroy(parent);
  EXPECT_TRUE(parent_ref && child_ref && component_ref) << "still there until the step ends";
  step();
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_TRUE(component_ref.assigned()) << "a handle remembers that it once pointed somewhere";
  EXPECT_TRUE(component_ref == nullptr);
}

TEST_F(HandleTest, ImmediateDestroyEmptiesTheHandleAtOnce) {
  core::GameObject& object = make("O");
  const core::Ref<Recorder> component_ref = &add(object);
  const core::Ref<core::GameObject> object_ref = &object;
  engine.destroy_immediate(*component_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_TRUE(object_ref);
  engine.destroy_immediate(object);
  EXPECT_FALSE(object_ref);
}

TEST_F(HandleTest, ReusedSlotDoesNotReviveAnOldHandle) {
  core::GameObject& object = make("O");
  Recorder& old_one = add(object, "Old");
  const core::Ref<Recorder> old_ref = &old_one;
  // Read before the destroy, since old_one refers to nothing valid afterwards.
  const std::uint32_t slot = old_one.slot();
  engine.destroy_immediate(old_one);

  Recorder& new_one = add(object, "New");
  // If the slot were not reused, the checks below would pass without testing anything, so the test
  // stops here.
  ASSERT_EQ(new_one.slot(), slot) << "the freed slot is taken by the next object";
  EXPECT_FALSE(old_ref);
  EXPECT_FALSE(old_ref == core::Ref<Recorder>(&new_one));
  EXPECT_EQ(core::Ref<Recorder>(&new_one).get(), &new_one);
}

TEST_F(HandleTest, HandleToADerivedClassConvertsToTheBaseAndBackByAs) {
  core::GameObject& object = make("O");
  FrameRecorder& frame_recorder = add<FrameRecorder>(object);
  Recorder& plain = add(object);

  const core::Ref<FrameRecorder> derived = &frame_recorder;
  const core::Ref<Recorder> as_recorder = derived;
  const core::Ref<core::Component> as_component = derived;
  EXPECT_EQ(as_recorder.get(), &frame_recorder);
  EXPECT_EQ(as_component.get(), &frame_recorder);

  EXPECT_EQ(as_component.as<FrameRecorder>().get(), &frame_recorder);
  EXPECT_FALSE(core::Ref<core::Component>(&plain).as<FrameRecorder>()) << "not one: empty";
  EXPECT_EQ(core::Ref<core::Component>(&plain).as<Recorder>().get(), &plain);

  engine.destroy_immediate(frame_recorder);
  // Recorder is a base of the target's class, so this conversion would succeed on a live target;
  // only the destruction makes it empty.
  EXPECT_FALSE(as_component.as<Recorder>()) << "a destroyed target converts to empty";
}

}  // namespace
}  // namespace sitework::core_test

/*
 * Checks which lifecycle calls components get, in what order and in which step, as objects are
 * activated, disabled, moved and destroyed. Recorder components log entries such as A.create, and
 * FrameRecorder ones also log fixed, update and late; take() returns what was logged since the
 * last take(), so many tests call it just to drop the setup calls. create and enable are logged
 * inside the call that causes them, while start, the per-frame calls and deferred destruction
 * belong to step(). Hooks set with when() make a change in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/object.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ActivatingATreeCreatesAndEnablesParentFirstThenStartsOnceInTheNextStep) {
  // The tree is built under an inactive root so that one call activates all of it. Components
  // added without a label log the name of their object, such as Child.
  core::GameObject& root = make_inactive("Root");
  add(root, "R1");
  add(root, "R2");
  core::GameObject& child = make("Child", &root);
  add(child);
  add(make("Grandchild", &child));
  core::GameObject& off = make_inactive("Off", &root);
  add(off);
  EXPECT_EQ(take(), Calls{}) << "nothing runs on an object that is not active in the scene";

  root.set_active(true);
  // Each component is created and enabled before the next one is created, and an object's
  // components are done before its children. Off stays silent because its own flag is off.
  EXPECT_EQ(take(), (Calls{"R1.create", "R1.enable", "R2.create", "R2.enable", "Child.create", "Child.enable",
                           "Grandchild.create", "Grandchild.enable"}));
  step();
  EXPECT_EQ(take(), (Calls{"R1.start", "R2.start", "Child.start", "Grandchild.start"}));

  root.set_active(false);
  EXPECT_EQ(take(), (Calls{"R1.disable", "R2.disable", "Child.disable", "Grandchild.disable"}));
  EXPECT_FALSE(child.active_in_hierarchy());
  // active_self is the object's own flag, which deactivating the root leaves alone;
  // active_in_hierarchy also depends on the parents.
  EXPECT_TRUE(child.active_self());

  // Back on: enabled again, but created and started only once, and "Off" keeps its own flag.
  root.set_active(true);
  EXPECT_EQ(take(), (Calls{"R1.enable", "R2.enable", "Child.enable", "Grandchild.enable"}));
  step();
  EXPECT_EQ(take(), Calls{});

  off.set_active(true);
  EXPECT_EQ(take(), (Calls{"Off.create", "Off.enable"}));
}

TEST_F(LifecycleTest, ComponentAddedToAnActiveObjectIsCreatedAndEnabledInsideTheCall) {
  core::GameObject& object = make("A");
  Recorder& first = add(object, "First");
  EXPECT_EQ(take(), (Calls{"First.create", "First.enable"}));
  EXPECT_TRUE(first.is_active_and_enabled());

  // One that arrives switched off is created, and enabled only when it is switched on.
  Recorder::next_label() = "Off";
  auto owned = std::make_unique<Recorder>();
  // Switched off while still unattached, so add_component finds it disabled and logs create alone.
  owned->set_enabled(false);
  Recorder& late = static_cast<Recorder&>(object.add_component(std::move(owned)));
  EXPECT_EQ(take(), (Calls{"Off.create"}));
  late.set_enabled(true);
  EXPECT_EQ(take(), (Calls{"Off.enable"}));
}

TEST_F(LifecycleTest, ComponentHandedOverAsAnObjectStillGetsItsPerFrameCalls) {
  // The path a caller takes when it built the component itself rather than through the registry.
  core::GameObject& object = make("A");
  Recorder::next_label() = "Handed";
  object.add_component(std::make_unique<FrameRecorder>());
  step();
  EXPECT_EQ(take_with("Handed."), (Calls{"Handed.create", "Handed.enable", "Handed.start", "Handed.fixed",
                                         "Handed.update", "Handed.late"}));
}

TEST_F(LifecycleTest, BeforeFirstFrameRunsAtTheNextStepInEnablingOrderAheadOfPhysicsAndFrameCalls) {
  core::GameObject& object = make_inactive("O");
  FrameRecorder& x = add<FrameRecorder>(object, "X");
  // X keeps its place as first created but misses the enabling that comes with activation. The
  // start order below is Y, X, so it follows enabling, not creation.
  x.set_enabled(false);
  FrameRecorder& y = add<FrameRecorder>(object, "Y");
  object.set_active(true);
  x.set_enabled(true);  // created first, enabled second
  EXPECT_EQ(take(), (Calls{"X.create", "Y.create", "Y.enable", "X.enable"}));

  // Y adds Z during the per-frame pass: Z is created and enabled there, but starts and runs its
  // per-frame calls only from the next step.
  y.when("update", [this](Recorder& self) {
    add<FrameRecorder>(self.game_object(), "Z");
    // Without this, Y would add another Z in the second step as well.
    self.when("update", nullptr);
  });
  step();
  EXPECT_EQ(take(), (Calls{"Y.start", "X.start", "Y.fixed", "X.fixed", "Y.update", "Z.create", "Z.enable",
                           "X.update", "Y.late", "X.late"}));
  step();
  EXPECT_EQ(take(), (Calls{"Z.start", "Y.fixed", "X.fixed", "Z.fixed", "Y.update", "X.update", "Z.update",
                           "Y.late", "X.late", "Z.late"}));
}

TEST_F(LifecycleTest, ComponentSwitchedOffBeforeItsFirstStepStartsWhenSwitchedOnAgain) {
  core::GameObject& object = make("A");
  Recorder& r = add(object);
  r.set_enabled(false);
  step();
  EXPECT_EQ(take(), (Calls{"A.create", "A.enable", "A.disable"}));
  r.set_enabled(true);
  // The second step shows that start is not repeated.
  step(2);
  EXPECT_EQ(take(), (Calls{"A.enable", "A.start"}));
}

TEST_F(LifecycleTest, PerFrameCallsKeepTheOrderOfFirstEnablingAcrossDisableAndDeactivation) {
  core::GameObject& a = make("A");
  FrameRecorder& ra = add<FrameRecorder>(a);
  core::GameObject& b = make("B");
  FrameRecorder& rb = add<FrameRecorder>(b);
  add<FrameRecorder>(make("C"));
  step();
  EXPECT_EQ(take_with(".update"), (Calls{"A.update", "B.update", "C.update"}));

  a.set_active(false);
  rb.set_enabled(false);
  step();
  EXPECT_EQ(take_with(".update"), (Calls{"C.update"}));

  // B comes back before A here, yet the order stays A, B, C. Ordering by latest enabling would
  // give C, B, A.
  rb.set_enabled(true);
  a.set_active(true);
  step();
  EXPECT_EQ(take_with(".update"), (Calls{"A.update", "B.update", "C.update"}));
  EXPECT_TRUE(ra.is_active_and_enabled());
}

TEST_F(LifecycleTest, DisablingDuringThePerFrameCallsTakesEffectAtOnce) {
  struct Row {
    const char* actor;
    const char* target;
    Calls frame;
  };
  const Row rows[] = {
      {"A", "C", {"A.update", "C.disable", "B.update", "A.late", "B.late"}},  // a later one is skipped
      {"C", "A", {"A.update", "B.update", "C.update", "A.disable", "B.late", "C.late"}},  // already called
      {"B", "B", {"A.update", "B.update", "B.disable", "C.update", "A.late", "C.late"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.actor) + " disables " + row.target);
    core::GameObject& object = make("O");
    std::map<std::string, FrameRecorder*> by_label;
    for (const char* label : {"A", "B", "C"}) by_label[label] = &add<FrameRecorder>(object, label);
    step();
    take();
    FrameRecorder* target = by_label[row.target];
    by_label[row.actor]->when("update", [target](Recorder&) { target->set_enabled(false); });
    step();
    Calls frame = take();
    // The fixed calls come before the update pass, so the disabling cannot change them in this
    // step.
    std::erase_if(frame, [](const std::string& c) { return c.ends_with(".fixed"); });
    EXPECT_EQ(frame, row.frame);
    // Removes A, B and C before the next row builds its own; the take() after it drops the calls
    // this causes.
    engine.destroy_immediate(object);
    take();
  }
}

TEST_F(LifecycleTest, DestroyingWaitsForTheEndOfTheStepThenDisablesAndDestroysTheTree) {
  core::GameObject& a = make("A");
  core::Ref<Recorder> ra = &add<FrameRecorder>(a);
  core::Ref<Recorder> rb = &add<FrameRecorder>(make("B", &a));
  core::Ref<core::GameObject> object = &a;
  FrameRecorder& killer = add<FrameRecorder>(make("K"));
  step();
  take();

  killer.when("update", [&](Recorder& self) {
    engine.destroy(a);
    EXPECT_TRUE(ra) << "the handle reads alive until the end of the step";
    EXPECT_TRUE(a.pending_destroy());
    // The hook must run only once: in the next step, a would refer to an object that is gone.
    self.when("update", nullptr);
  });
  step();
  // A and B still get late in this step. Then the whole tree is disabled before any of it is
  // destroyed.
  EXPECT_EQ(take(), (Calls{"A.fixed", "B.fixed", "K.fixed", "A.update", "B.update", "K.update", "A.late",
                           "B.late", "K.late", "A.disable", "B.disable", "A.destroy", "B.destroy"}));
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(object);
  step();
  EXPECT_EQ(take(), (Calls{"K.fixed", "K.update", "K.late"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObjectAndNeighbours) {
  core::GameObject& object = make("O");
  Recorder& stays = add(object, "Stays");
  core::Ref<Recorder> goes = &add(object, "Goes");
  take();
  // Asked for before the first step, so Goes has not started yet and never will.
  engine.destroy(*goes);
  EXPECT_EQ(take(), Calls{});
  step();
  // A component on its way out is not started any more.
  EXPECT_EQ(take(), (Calls{"Stays.start", "Goes.disable", "Goes.destroy"}));
  EXPECT_FALSE(goes);
  EXPECT_EQ(object.components().size(), 1u);
  EXPECT_TRUE(stays.is_active_and_enabled());
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectCallsDestroyedOnlyOnWhatWasCreated) {
  core::GameObject& was_on = make("WasOn");
  add(was_on);
  // This logs the disable now, so the later destruction logs WasOn.destroy with no second disable.
  was_on.set_active(false);
  core::GameObject& never_on = make_inactive("NeverOn");
  add(never_on);
  take();
  engine.destroy(was_on);
  engine.destroy(never_on);
  step();
  EXPECT_EQ(take(), (Calls{"WasOn.destroy"}));
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentSwitchesOffAndMovingBackSwitchesOn) {
  core::GameObject& shelf = make_inactive("Shelf");
  core::GameObject& item = make("Item");
  add(item);
  step();
  take();
  core::GameObject& table = make("Table");
  item.transform().set_parent(&table.transform());
  EXPECT_EQ(take(), Calls{}) << "from one active place to another: no calls";
  item.transform().set_parent(&shelf.transform());
  EXPECT_EQ(take(), (Calls{"Item.disable"}));
  EXPECT_FALSE(item.active_in_hierarchy());
  // With no parent, only the item's own flag counts, and that was never switched off.
  item.transform().set_parent(nullptr);
  EXPECT_EQ(take(), (Calls{"Item.enable"}));
  EXPECT_TRUE(item.active_in_hierarchy());
}

TEST_F(LifecycleTest, EachStepCountsOneFrameAndAdvancesTheClock) {
  step(3);
  EXPECT_EQ(engine.clock().frame_count(), 3);
  EXPECT_EQ(engine.clock().scaled_us(), 3 * kFrameUs);
  // The fixture's frame yields exactly one physics step, which is why the other tests expect one
  // fixed call per step.
  EXPECT_EQ(engine.clock().physics_step_count(), 3);
}

}  // namespace
}  // namespace sitework::core_test

namespace sitework::core_test {
namespace {

TEST_F(LifecycleTest, AnObjectOnItsWayOutIsNotStarted) {
  core::GameObject& root = make("Root");
  add(make("Child", &root));
  // Only the root is destroyed, but the component sits on its child, so the rule against starting
  // must cover the whole tree.
  core::Engine::current().destroy(root);  // before the step that would start it
  step();
  EXPECT_EQ(take(), (Calls{"Child.create", "Child.enable", "Child.disable", "Child.destroy"}));
}

TEST_F(LifecycleTest, TimedDestroyWaitsForScaledTime) {
  core::GameObject& object = make("Timed");
  add(object);
  core::Ref<core::GameObject> ref(object);
  core::destroy(object, 0.1f);
  // Four steps fall short of 0.1 seconds of scaled time. The ten at scale 0 add nothing, and one
  // more step at normal scale reaches the limit.
  step(4);
  EXPECT_TRUE(ref);
  engine.clock().set_time_scale(0.0f);
  step(10);
  EXPECT_TRUE(ref) << "time scale 0 holds a timed destroy";
  engine.clock().set_time_scale(1.0f);
  step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace sitework::core_test

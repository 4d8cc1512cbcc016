#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

// With 20 ms frames a delay of 0.1 s comes due in frame 5 and one of 1 s in frame 50.
using DelayedCallTest = EngineTest;

TEST_F(DelayedCallTest, CallStaysScheduledWhenSwitchedOffAndRunsOnTheInactiveComponent) {
  struct Row {
    const char* name;
    std::function<void(core::GameObject& parent, core::GameObject& own, Recorder&)> switch_off;
  };
  const Row rows[] = {
      {"Disabled", [](core::GameObject&, core::GameObject&, Recorder& r) { r.set_enabled(false); }},
      {"OwnObjectOff", [](core::GameObject&, core::GameObject& own, Recorder&) { own.set_active(false); }},
      {"ParentOff", [](core::GameObject& parent, core::GameObject&, Recorder&) { parent.set_active(false); }},
  };
  std::vector<Recorder*> recorders;
  for (const Row& row : rows) {
    core::GameObject& parent = make(std::string(row.name) + "Parent");
    core::GameObject& own = make(row.name, &parent);
    Recorder& r = add(own);
    r.invoke("Ping", 0.1f);
    row.switch_off(parent, own, r);
    EXPECT_TRUE(r.is_invoking("Ping")) << row.name;
    recorders.push_back(&r);
  }
  step(10);
  EXPECT_EQ(take_with("@"), (Calls{"Disabled.Ping@5", "OwnObjectOff.Ping@5", "ParentOff.Ping@5"}));
  for (Recorder* r : recorders) {
    EXPECT_FALSE(r->is_active_and_enabled()) << r->label();
    EXPECT_FALSE(r->is_invoking()) << r->label();
  }
}

TEST_F(DelayedCallTest, StepThatSwitchesItselfOffAndThenSchedulesStillGetsTheCall) {
  // The cancel on disable runs when the object goes off, before the new call is scheduled.
  const bool through_parent[] = {false, true};  // its own object, or a parent of it
  for (const bool parent_off : through_parent) {
    SCOPED_TRACE(parent_off ? "parent" : "own object");
    core::GameObject& parent = make("Zone");
    Recorder& r = add(make("Step", &parent));
    r.cancel_on_disable = true;
    r.invoke("Tick", 2.0f);  // pending when the object goes off: dropped by the cancel
    r.when("Ping", [parent_off](Recorder& self) {
      core::GameObject& own = self.game_object();
      (parent_off ? *own.parent() : own).set_active(false);
      self.invoke("Pong", 1.0f);
    });
    const std::int64_t start = frame();
    r.invoke("Ping", 0.1f);
    step(200);
    EXPECT_EQ(take_with("@"),
              (Calls{"Step.Ping@" + std::to_string(start + 5), "Step.Pong@" + std::to_string(start + 55)}));

    // A button handler of the inactive step schedules as usual too.
    r.invoke("Tick", 0.1f);
    step(10);
    EXPECT_EQ(take_with("@"), (Calls{"Step.Tick@" + std::to_string(start + 205)}));
    engine.destroy_immediate(parent);
  }
}

TEST_F(DelayedCallTest, DelayCountsFromTheGameTimeOfThePhysicsStepThatSchedulesIt) {
  // With 30 ms frames the first physics step (game time 20 ms) runs in frame 1, whose own time is
  // 30 ms. Mission steps schedule their timelines from trigger contacts, inside physics steps.
  FrameRecorder& r = add<FrameRecorder>(make("R"));
  float scheduled_at = -1.0f;
  float ran_at = -1.0f;
  r.when("fixed", [&scheduled_at](Recorder& self) {
    scheduled_at = core::Time::time();
    self.invoke("Ping", 0.1f);
    self.when("fixed", nullptr);
  });
  r.when("Ping", [&ran_at](Recorder&) { ran_at = core::Time::time(); });
  engine.run_frames(6, 30'000);
  EXPECT_FLOAT_EQ(scheduled_at, 0.02f);
  EXPECT_EQ(take_with("@"), (Calls{"R.Ping@4"})) << "the first frame whose time reaches 20 ms + 100 ms";
  EXPECT_FLOAT_EQ(ran_at, 0.12f);
}

TEST_F(DelayedCallTest, CancelRemovesEveryPendingCallOfThatComponentOnly) {
  Recorder& a = add(make("A"));
  Recorder& b = add(make("B"));
  a.invoke("Ping", 0.1f);
  a.invoke("Pong", 0.2f);
  a.invoke_repeating("Tick", 0.0f, 0.04f);
  b.invoke("Ping", 0.1f);
  a.cancel_invoke();
  EXPECT_FALSE(a.is_invoking());
  EXPECT_TRUE(b.is_invoking());
  step(20);
  EXPECT_EQ(take_with("@"), (Calls{"B.Ping@5"}));

  // Scheduling again after a cancel works as before.
  a.invoke("Pong", 0.1f);
  step(10);
  EXPECT_EQ(take_with("@"), (Calls{"A.Pong@25"}));
}

TEST_F(DelayedCallTest, CancelFromACallDropsTheCallsDueLaterInTheSameStep) {
  Recorder& a = add(make("A"));
  a.when("Ping", [](Recorder& self) { self.cancel_invoke(); });
  a.invoke("Ping", 0.1f);
  a.invoke("Pong", 0.1f);
  a.invoke_repeating("Tick", 0.1f, 0.02f);
  step(10);
  EXPECT_EQ(take_with("@"), (Calls{"A.Ping@5"}));
}

TEST_F(DelayedCallTest, CancelByNameRemovesEveryCallOfThatNameOnly) {
  Recorder& a = add(make("A"));
  a.invoke("Ping", 0.1f);
  a.invoke("Ping", 0.2f);
  a.invoke("Pong", 0.1f);
  a.cancel_invoke("Ping");
  EXPECT_FALSE(a.is_invoking("Ping"));
  EXPECT_TRUE(a.is_invoking("Pong"));
  step(20);
  EXPECT_EQ(take_with("@"), (Calls{"A.Pong@5"}));
  EXPECT_FALSE(a.is_invoking());
}

TEST_F(DelayedCallTest, SchedulingAPendingNameAgainAddsACall) {
  Recorder& a = add(make("A"));
  a.invoke("Ping", 0.1f);
  a.invoke("Ping", 0.1f);
  a.invoke("Ping", 0.2f);
  step(5);
  EXPECT_TRUE(a.is_invoking("Ping")) << "one of three is still to come";
  step(5);
  EXPECT_EQ(take_with("@"), (Calls{"A.Ping@5", "A.Ping@5", "A.Ping@10"}));
  EXPECT_FALSE(a.is_invoking("Ping"));
}

TEST_F(DelayedCallTest, CallsRunByDueTimeAndTiesInSchedulingOrder) {
  Recorder& a = add(make("A"));
  Recorder& b = add(make("B"));
  Recorder& c = add(make("C"));
  // Scheduled together: the order of the delays.
  c.invoke("Pong", 0.3f);
  c.invoke("Tick", 0.1f);
  c.invoke("Ping", 0.2f);
  a.invoke("Ping", 0.1f);  // due at 100 ms
  step(2);
  b.invoke("Ping", 0.06f);  // also due at 100 ms, scheduled later
  c.invoke("Add", 0.0f);    // not callable by delay: ignored
  a.invoke("Pong", 0.05f);  // due at 90 ms: comes due in the same frame, runs first
  step(20);
  EXPECT_EQ(take_with("@"),
            (Calls{"A.Pong@5", "C.Tick@5", "A.Ping@5", "B.Ping@5", "C.Ping@10", "C.Pong@15"}));
}

TEST_F(DelayedCallTest, NothingComesDueWhileTimeStandsStillAndPendingCallsRunWhenItMovesAgain) {
  Recorder& a = add(make("A"));
  a.invoke("Ping", 0.1f);  // due at 100 ms of game time
  step(2);                 // 40 ms
  core::Time::setTimeScale(0.0f);
  a.invoke("Pong", 0.0f);  // due now, but now does not move
  step(100);
  EXPECT_EQ(take_with("@"), Calls{});
  EXPECT_TRUE(a.is_invoking("Pong"));

  // At half speed each 20 ms frame is 10 ms of game time.
  core::Time::setTimeScale(0.5f);
  step(10);
  EXPECT_EQ(take_with("@"), (Calls{"A.Pong@103", "A.Ping@108"}));
}

TEST_F(DelayedCallTest, DestroyingTheComponentRemovesItsCalls) {
  core::GameObject& object = make("O");
  Recorder& deferred = add(object, "Deferred");
  deferred.invoke("Ping", 0.1f);
  engine.destroy(deferred);

  Recorder& immediate = add(object, "Immediate");
  immediate.invoke("Ping", 0.1f);
  const std::uint32_t slot = immediate.slot();
  engine.destroy_immediate(immediate);
  // The next object takes the freed slot; the old calls must not reach it.
  Recorder& heir = add(object, "Heir");
  EXPECT_EQ(heir.slot(), slot);
  step(20);
  EXPECT_EQ(take_with("@"), Calls{});
  EXPECT_FALSE(heir.is_invoking());
}

TEST_F(DelayedCallTest, DestroyingTheObjectRemovesTheCallsOfItsWholeTree) {
  core::GameObject& parent = make("P");
  Recorder& on_parent = add(parent);
  Recorder& on_child = add(make("C", &parent));
  on_parent.invoke("Ping", 0.1f);
  on_child.invoke_repeating("Tick", 0.0f, 0.02f);
  step();
  engine.destroy_immediate(parent);
  step(10);
  EXPECT_EQ(take_with("@"), (Calls{"C.Tick@1"}));
}

TEST_F(DelayedCallTest, RepeatingCallFiresAtMostOncePerStep) {
  struct Row {
    float delay;
    float rate;
    Calls expected;
  };
  const Row rows[] = {
      {0.0f,
       0.005f,
       {"R.Tick@1", "R.Tick@2", "R.Tick@3", "R.Tick@4", "R.Tick@5", "R.Tick@6"}},  // four owed per step
      {0.02f, 0.04f, {"R.Tick@1", "R.Tick@3", "R.Tick@5"}},
      {0.0f, 0.0f, {"R.Tick@1", "R.Tick@2", "R.Tick@3", "R.Tick@4", "R.Tick@5", "R.Tick@6"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "delay " << row.delay << " rate " << row.rate);
    core::GameObject& object = make("R");
    Recorder& r = add(object);
    const std::int64_t start = frame();
    r.invoke_repeating("Tick", row.delay, row.rate);
    step(6);
    Calls expected;
    for (const std::string& call : row.expected) {
      const auto at = call.find('@');
      expected.push_back(call.substr(0, at + 1) + std::to_string(start + std::stoi(call.substr(at + 1))));
    }
    EXPECT_EQ(take_with("@"), expected);
    engine.destroy_immediate(object);
  }
}

TEST_F(DelayedCallTest, CallThatSchedulesItselfWithNoDelayRunsOncePerStep) {
  Recorder& r = add(make("R"));
  r.when("Ping", [](Recorder& self) { self.invoke("Ping", 0.0f); });
  r.invoke("Ping", 0.0f);
  step(3);
  EXPECT_EQ(take_with("@"), (Calls{"R.Ping@1", "R.Ping@2", "R.Ping@3"}));
}

TEST_F(DelayedCallTest, MethodTheClassCannotCallByDelayGivesAWarningAndSchedulesNothing) {
  const char* const names[] = {"Nope", "ping", "Add"};  // unknown, wrong case, takes an argument
  Recorder& r = add(make("R"));
  for (const char* name : names) {
    SCOPED_TRACE(name);
    core::LogCapture log_lines;
    r.invoke(name, 0.1f);
    r.invoke_repeating(name, 0.1f, 0.1f);
    const std::string line =
        std::string("Trying to Invoke method: CoreTestRecorder.") + name + " couldn't be called.";
    EXPECT_EQ(log_lines.count(line), 2) << testing::PrintToString(log_lines.texts());
    EXPECT_EQ(log_lines.count(core::LogLevel::Warning), 2);
    EXPECT_FALSE(r.is_invoking());
  }
  step(20);
  EXPECT_EQ(take_with("@"), Calls{});
}

}  // namespace
}  // namespace sitework::core_test

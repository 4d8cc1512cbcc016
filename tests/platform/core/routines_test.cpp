/*
 * Checks how routines, which are C++ coroutines started on a component, are resumed frame by frame
 * and what ends them. The small coroutines at the top log entries of the form text@frame through
 * note; the tests start them, advance the engine and compare the log. start_routine runs a
 * coroutine up to its first wait before it returns, so entries can appear before any step. Reading
 * the log also uses up the entries it returns, so an expectation covers what was logged since the
 * previous one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/async_operation.hpp"
#include "platform/core/log.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/time.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

void note(const std::string& what) { CallLog::current().add(at_frame(what)); }

// The name is taken by value because a coroutine keeps its own copy of a value parameter across
// suspensions; a reference to the caller's temporary would dangle after the first wait. The loop
// has no exit, so this routine ends only when something stops it.
core::Routine ticker(std::string name) {
  for (;;) {
    note(name);
    co_await core::next_frame();
  }
}

core::Routine after_seconds(bool scaled, float seconds) {
  if (scaled) {
    co_await core::wait_seconds(seconds);
  } else {
    co_await core::wait_unscaled(seconds);
  }
  note("done");
}

core::Routine three_frames() {
  note("a");
  co_await core::next_frame();
  note("b");
  co_await core::next_frame();
  note("c");
}

core::Routine after_physics_step() {
  co_await core::next_physics_step();
  note("physics");
}

// The coroutine holds a reference, not a copy, so that the test can change the flag between
// frames. The flag must therefore outlive the wait.
core::Routine until(const bool& flag) {
  co_await core::wait_until([&flag] { return flag; });
  note("done");
}

core::Routine after_operation(std::shared_ptr<core::AsyncOperation> operation) {
  co_await core::wait_for(std::move(operation));
  note("done");
}

core::Routine inner(bool waits) {
  note("inner.begin");
  if (waits) co_await core::next_frame();
  note("inner.end");
}

core::Routine outer(bool inner_waits) {
  note("outer.begin");
  co_await inner(inner_waits);
  note("outer.end");
  co_await core::next_frame();
  note("outer.last");
}

core::Routine switches_itself_off(core::Component& owner) {
  note("before");
  owner.game_object().set_active(false);
  note("after");  // the step in progress runs to its end
  co_await core::next_frame();
  note("resumed");
}

using RoutineTest = EngineTest;

struct WaitRow {
  const char* name;
  float time_scale;
  bool scaled;
  float seconds;
  std::int64_t expected_frame;  // 0: not within 300 frames
};

class RoutineWaitTest : public EngineTest, public ::testing::WithParamInterface<WaitRow> {};

TEST_P(RoutineWaitTest, ResumesInTheFrameWhereItsClockReachesTheWait) {
  const WaitRow& row = GetParam();
  Recorder& r = add(make("R"));
  core::Time::setTimeScale(row.time_scale);
  r.start_routine(after_seconds(row.scaled, row.seconds));
  step(300);
  // A row with frame 0 turns into an empty log, so the wait must not end anywhere in the 300
  // frames. The other rows also prove that done is logged just once.
  const Calls expected = row.expected_frame ? Calls{"done@" + std::to_string(row.expected_frame)} : Calls{};
  EXPECT_EQ(take_with("@"), expected);
}

// A frame of step lasts 20 ms, so one second takes 1.0 / 0.02 = 50 frames. At half speed a frame
// adds only 10 ms of game time, so the scaled wait takes 100 frames while the unscaled one still
// takes 50. At scale 0 game time never reaches the end of the wait. A wait of zero seconds still
// gives up the current frame and resumes in frame 1.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitRow{"Scaled", 1.0f, true, 1.0f, 50},
                                           WaitRow{"ScaledAtHalfSpeed", 0.5f, true, 1.0f, 100},
                                           WaitRow{"UnscaledAtHalfSpeed", 0.5f, false, 1.0f, 50},
                                           WaitRow{"UnscaledWhileTimeStandsStill", 0.0f, false, 1.0f, 50},
                                           WaitRow{"ScaledWhileTimeStandsStill", 0.0f, true, 1.0f, 0},
                                           WaitRow{"ZeroSecondsIsTheNextFrame", 1.0f, true, 0.0f, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOneStepPerFrame) {
  Recorder& r = add(make("R"));
  r.start_routine(three_frames());
  EXPECT_EQ(take_with("@"), (Calls{"a@0"}));
  step(5);
  EXPECT_EQ(take_with("@"), (Calls{"b@1", "c@2"}));

  // Started from a per-frame call, the next frame is the next step.
  FrameRecorder& f = add<FrameRecorder>(make("F"));
  // The handler clears itself on its first call; otherwise every later update would start another
  // routine. Five frames have run by now, so a is logged during the update of frame 6.
  f.when("update", [](Recorder& self) {
    self.start_routine(three_frames());
    self.when("update", nullptr);
  });
  step(3);
  EXPECT_EQ(take_with("@"), (Calls{"a@6", "b@7", "c@8"}));
}

TEST_F(RoutineTest, WaitStartedInAPhysicsStepCountsFromThatStepsGameTime) {
  // 30 ms frames: the first physics step (game time 20 ms) runs in frame 1, whose time is 30 ms.
  FrameRecorder& r = add<FrameRecorder>(make("R"));
  r.when("fixed", [](Recorder& self) {
    self.start_routine(after_seconds(true, 0.1f));
    self.when("fixed", nullptr);
  });
  // The frame times are 30, 60, 90 and 120 ms, so 120 ms is reached in frame 4. Counting from the
  // frame's own time of 30 ms would give 130 ms and frame 5.
  engine.run_frames(6, 30'000);
  EXPECT_EQ(take_with("@"), (Calls{"done@4"})) << "the first frame whose time reaches 20 ms + 100 ms";
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterThePhysicsStepBeforeThePerFrameCalls) {
  FrameRecorder& r = add<FrameRecorder>(make("R"));
  r.start_routine(after_physics_step());
  step();
  // The lifecycle calls are compared too, which pins the resume between R.fixed and R.update of
  // the same frame.
  EXPECT_EQ(take(), (Calls{"R.create", "R.enable", "R.start", "R.fixed", "physics@1", "R.update", "R.late"}));
}

TEST_F(RoutineTest, PhysicsStepWaitFollowsScaledTime) {
  Recorder& r = add(make("R"));
  core::Time::setTimeScale(0.5f);  // a physics step every second frame
  r.start_routine(after_physics_step());
  step(3);
  EXPECT_EQ(take_with("@"), (Calls{"physics@2"}));

  // With game time standing still no physics step comes, so this wait stays pending through all 50
  // frames.
  core::Time::setTimeScale(0.0f);
  r.start_routine(after_physics_step());
  step(50);
  EXPECT_EQ(take_with("@"), Calls{});
}

TEST_F(RoutineTest, ConditionIsCheckedOncePerFrame) {
  Recorder& r = add(make("R"));
  bool ready = false;
  r.start_routine(until(ready));
  step(3);
  EXPECT_EQ(take_with("@"), Calls{});
  // Setting the flag resumes nothing by itself; the check in frame 4, the next one to run, does.
  ready = true;
  step(2);
  EXPECT_EQ(take_with("@"), (Calls{"done@4"}));
}

TEST_F(RoutineTest, AsyncOperationWaitResumesOnceTheOperationIsDone) {
  Recorder& r = add(make("R"));
  auto operation = std::make_shared<core::AsyncOperation>();
  r.start_routine(after_operation(operation));
  step(2);
  operation->set_progress(0.5f);
  step(2);
  EXPECT_EQ(take_with("@"), Calls{});
  // Half progress did not wake the waiter in frames 3 and 4. Completion after frame 4 lets it
  // resume in frame 5.
  operation->complete();
  step(2);
  EXPECT_EQ(take_with("@"), (Calls{"done@5"}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheOuterOneGoesOn) {
  Recorder& r = add(make("R"));
  r.start_routine(outer(true));
  EXPECT_EQ(take_with("@"), (Calls{"outer.begin@0", "inner.begin@0"}));
  step(3);
  // The end of the inner routine hands control straight back: outer.end falls in frame 1 together
  // with inner.end, with no extra frame between them.
  EXPECT_EQ(take_with("@"), (Calls{"inner.end@1", "outer.end@1", "outer.last@2"}));

  // An inner routine that never waits runs straight through.
  r.start_routine(outer(false));
  EXPECT_EQ(take_with("@"), (Calls{"outer.begin@3", "inner.begin@3", "inner.end@3", "outer.end@3"}));
  step(2);
  EXPECT_EQ(take_with("@"), (Calls{"outer.last@4"}));
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, StoppingWhileInsideAnAwaitedRoutineEndsBoth) {
  Recorder& r = add(make("R"));
  const core::RoutineId id = r.start_routine(outer(true));
  take();
  // The id belongs to the outer routine, although it is the inner one that is waiting at this
  // moment. Neither inner.end nor outer.end may appear afterwards.
  r.stop_routine(id);
  step(3);
  EXPECT_EQ(take_with("@"), Calls{});
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, RoutineThatSwitchesItsObjectOffFinishesItsStepAndEndsForGood) {
  core::GameObject& object = make("R");
  Recorder& r = add(object);
  const core::RoutineId id = r.start_routine(switches_itself_off(r));
  EXPECT_EQ(take_with("@"), (Calls{"before@0", "after@0"}));
  // The object went inactive while start_routine was still running the first step, so the returned
  // id is already dead here.
  EXPECT_FALSE(engine.routines().is_running(id));
  object.set_active(true);
  step(5);
  EXPECT_EQ(take_with("@"), Calls{});
}

TEST_F(RoutineTest, DeactivatingAParentEndsTheRoutineEvenAfterReactivation) {
  core::GameObject& parent = make("P");
  Recorder& r = add(make("C", &parent));
  r.start_routine(ticker("tick"));
  step(2);
  parent.set_active(false);
  step(2);
  parent.set_active(true);
  step(2);
  EXPECT_EQ(take_with("@"), (Calls{"tick@0", "tick@1", "tick@2"}));
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneDoesNotStopIt) {
  Recorder& r = add(make("R"));
  r.start_routine(ticker("tick"));
  r.set_enabled(false);
  step(2);
  EXPECT_EQ(take_with("@"), (Calls{"tick@0", "tick@1", "tick@2"}));
}

TEST_F(RoutineTest, DestroyingTheComponentEndsItsRoutines) {
  Recorder& r = add(make("R"));
  r.start_routine(ticker("tick"));
  engine.destroy(r);
  step(3);
  EXPECT_EQ(take_with("@"), (Calls{"tick@0", "tick@1"})) << "the frame of the destroy call still runs it";
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, StopEndsOneRoutineAndStopAllEndsEveryRoutineOfThatComponent) {
  Recorder& a = add(make("A"));
  Recorder& b = add(make("B"));
  const core::RoutineId first = a.start_routine(ticker("a1"));
  const core::RoutineId second = a.start_routine(ticker("a2"));
  b.start_routine(ticker("b"));
  take();
  a.stop_routine(first);
  EXPECT_FALSE(engine.routines().is_running(first));
  EXPECT_TRUE(engine.routines().is_running(second));
  step();
  EXPECT_EQ(take_with("@"), (Calls{"a2@1", "b@1"}));
  a.stop_all_routines();
  step();
  EXPECT_EQ(take_with("@"), (Calls{"b@2"}));
  // The one routine left is the ticker of b; stopping all of a's routines must not touch it.
  EXPECT_EQ(engine.routines().size(), 1u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAnErrorAndRunsNothing) {
  core::GameObject& object = make_inactive("Idle");
  Recorder& r = add(object);
  core::LogCapture log_lines;
  // Calling three_frames() only builds the coroutine; its body waits for start_routine. As the
  // start is refused with id 0, not even the first entry a is logged, and activating the object
  // later does not make up for it.
  EXPECT_EQ(r.start_routine(three_frames()), core::RoutineId{0});
  EXPECT_EQ(log_lines.texts(),
            std::vector<std::string>{
                "Coroutine couldn't be started because the the game object 'Idle' is inactive!"});
  EXPECT_EQ(log_lines.count(core::LogLevel::Error), 1);
  object.set_active(true);
  step(3);
  EXPECT_EQ(take_with("@"), Calls{});
}

}  // namespace
}  // namespace sitework::core_test

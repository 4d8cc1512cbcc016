/*
 * Runs the Animator frame by frame on a small controller with a one-shot state, "Arm", and a
 * looping one, "Idle", and checks where it stands after each script. Rig ties the parts together:
 * it registers the classes, creates the animated object with its event receiver and hands the
 * controller to the animator. Tests that compare many cases build a fresh Rig for each row, while
 * the others share one through the fixture. The classes must be registered before objects and
 * controllers use them by name.
 */
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/anim_classes.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"

namespace sitework::anim {
namespace {

// One frame in microseconds, 0.1 s, so ten frames make a second.
constexpr std::int64_t kTenth = 100'000;

// Receives the animation events of the tests.
class EventLog : public core::Component {
 public:
  // Keeps the calls in order, so a test can see repeats as well as missing events.
  std::vector<std::string> calls;
  void Hit() { calls.push_back("Hit"); }
  // Writes down the number the event carries: the event {1.0f, "Take", 7} gives "Take 7".
  void Take(int n) { calls.push_back("Take " + std::to_string(n)); }
  // Events name their method as text, so only methods bound here can receive one.
  static void bind(core::ClassBuilder<EventLog>& c) {
    c.method("Hit", &EventLog::Hit).method("Take", &EventLog::Take);
  }
};

// "Arm" does not loop and runs at the speed of "Direction"; "Idle" loops.
std::unique_ptr<AnimatorController> make_controller() {
  auto owned = std::make_unique<AnimatorController>();
  AnimatorController& c = *owned;
  // The default of 1 makes "Arm" run forwards at normal speed until a test changes it.
  c.add_parameter({"Direction", ParameterType::Float, 1.0f});
  c.add_parameter({"Go", ParameterType::Trigger, 0.0f});
  AnimatorState arm;
  arm.name = "Arm";
  arm.length = 1.0f;
  arm.speed_parameter = "Direction";
  // "Take" sits exactly at the end of the state, which tests that an event on the last moment
  // still fires, and only once.
  arm.events = {{0.5f, "Hit", 0}, {1.0f, "Take", 7}};
  arm.tracks = {
      {"", TrackProperty::LocalPosition, {0.0f, 1.0f}, {core::Vec3(0.0f), core::Vec3(10.0f, 0.0f, 0.0f)}}};
  c.add_state(arm);
  AnimatorState idle;
  idle.name = "Idle";
  // Two seconds long, so that the fraction of the state and the seconds played differ: after 0.5 s
  // the time is 0.25.
  idle.length = 2.0f;
  idle.loop = true;
  c.add_state(idle);
  // "Go" is enough to leave "Idle": the table below takes this transition 0.3 s into a state of 2
  // s, without waiting for its end.
  c.add_transition({"Idle", "Arm", {{"Go", ConditionMode::If, 0.0f}}, false, 1.0f});
  c.set_default_state("Arm");
  return owned;
}

// Runs again for each Rig, so registering a class has to bear repetition. The name given here is
// the one that tracks use to switch the component.
void register_classes() {
  core::register_core_classes();
  register_anim_classes();
  core::ClassRegistry::instance().add<EventLog>("AnimTestEventLog");
}

// An engine with one animated object "Loader_Arm" that also receives the events.
struct Rig {
  // The engine member is built before this body runs, so objects can be created here. The animator
  // gets a plain pointer to the controller, which the Rig goes on owning.
  Rig() {
    register_classes();
    object = &core::GameObject::create("Loader_Arm");
    log = &object->add_component<EventLog>();
    animator = &object->add_component<Animator>();
    animator->set_controller(controller.get());
  }
  // Adding 0.5 before the cut to int rounds to the nearest frame, so a product just below a whole
  // number loses none: 0.7 s gives 7.5 and so 7 frames.
  void run(double seconds) { engine.run_frames(static_cast<int>(seconds * 10.0 + 0.5), kTenth); }

  core::Engine engine;
  std::unique_ptr<AnimatorController> controller = make_controller();
  core::GameObject* object = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
};

class AnimatorTest : public ::testing::Test, public Rig {};

// Times are fractions of the state's length. They equal seconds for "Arm", which is 1 s long, and
// half the seconds for "Idle".
TEST(Animator, StateAndTimeFollowTheRules) {
  struct Row {
    const char* name;
    std::function<void(Rig&)> script;
    std::string state;
    float time;
  };
  const std::vector<Row> rows = {
      {"enabled: the default state plays from its start", [](Rig& t) { t.run(0.4); }, "Arm", 0.4f},
      {"a state that does not loop stops at its end", [](Rig& t) { t.run(1.5); }, "Arm", 1.0f},
      {"disabled: it keeps its state and time",
       [](Rig& t) {
         t.run(0.3);
         t.animator->set_enabled(false);
         t.run(0.5);
       },
       "Arm", 0.3f},
      {"enabled after a disable: the default state from its start",
       [](Rig& t) {
         // Leaves the default state first, to show that enabling goes back to "Arm" and does not
         // resume "Idle".
         t.animator->play("Idle");
         t.run(0.6);
         t.animator->set_enabled(false);
         t.animator->set_enabled(true);
         t.run(0.2);
       },
       "Arm", 0.2f},
      {"object switched off and on: the same as a disable",
       [](Rig& t) {
         t.run(0.6);
         t.object->set_active(false);
         // No frame runs after this, so the time is exactly the start.
         t.object->set_active(true);
       },
       "Arm", 0.0f},
      {"enabling an enabled machine changes nothing",
       [](Rig& t) {
         t.run(0.5);
         t.animator->set_enabled(true);
         t.run(0.1);
       },
       "Arm", 0.6f},
      {"Direction -1 plays on backwards from the current point",
       [](Rig& t) {
         t.run(0.7);
         t.animator->set_float("Direction", -1.0f);
         // Playing the state it is already in does not restart it: 0.7 - 0.2 leaves 0.5.
         t.animator->play("Arm");
         t.run(0.2);
       },
       "Arm", 0.5f},
      {"backwards it stops at the start",
       [](Rig& t) {
         t.run(0.3);
         t.animator->set_float("Direction", -1.0f);
         t.animator->play("Arm");
         // One second backwards from 0.3 would end at -0.7, but the time stops at 0.
         t.run(1.0);
       },
       "Arm", 0.0f},
      {"play with a time starts there",
       [](Rig& t) {
         t.run(0.7);
         // With a time given, even the current state jumps: 0 + 0.1 and not 0.8.
         t.animator->play("Arm", 0.0f);
         t.run(0.1);
       },
       "Arm", 0.1f},
      {"another state starts from its start",
       [](Rig& t) {
         t.run(0.7);
         t.animator->play("Idle");
         t.run(0.5);
       },
       "Idle", 0.25f},
      {"a looping state wraps",
       [](Rig& t) {
         t.animator->play("Idle");
         // 2.5 s of a 2 s state is 1.25 lengths, and the whole one is dropped.
         t.run(2.5);
       },
       "Idle", 0.25f},
      {"a trigger takes its transition and is used up",
       [](Rig& t) {
         t.animator->play("Idle");
         t.run(0.2);
         t.animator->set_trigger("Go");
         t.run(0.1);  // the transition is taken at the end of this step
         // "Arm" starts at 0 after the step above, so these three frames alone make up the 0.3.
         t.run(0.3);
       },
       "Arm", 0.3f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new Rig for each row keeps the state, time and parameters of one script out of the next.
    Rig rig;
    row.script(rig);
    EXPECT_EQ(rig.animator->current_state(), row.state);
    EXPECT_NEAR(rig.animator->normalized_time(), row.time, 1e-4f);
  }
}

// What it moves is on its way while a state that does not loop has not reached its end (its start
// when played backwards).
TEST(Animator, AOneShotIsOnItsWayUntilItsEnd) {
  struct Row {
    const char* name;
    std::function<void(Rig&)> script;
    bool on_its_way;
  };
  // Sets only the direction and does not call play. From 0.5, running 0.3 leaves 0.2, still on its
  // way; running 0.6 stops at 0, which is the end of the backwards run.
  const auto backwards = [](Rig& t) { t.animator->set_float("Direction", -1.0f); };
  const std::vector<Row> rows = {
      {"half way", [](Rig& t) { t.run(0.5); }, true},
      {"at its end", [](Rig& t) { t.run(1.2); }, false},
      {"backwards, before its start", [&](Rig& t) { t.run(0.5), backwards(t), t.run(0.3); }, true},
      {"backwards, at its start", [&](Rig& t) { t.run(0.5), backwards(t), t.run(0.6); }, false},
      {"held at speed 0", [](Rig& t) { t.run(0.3), t.animator->set_float("Direction", 0.0f); }, false},
      {"a looping state", [](Rig& t) { t.animator->play("Idle"), t.run(0.5); }, false},
      {"disabled half way", [](Rig& t) { t.run(0.5), t.animator->set_enabled(false); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    row.script(rig);
    // Speed 0, a looping state and a disabled machine count as not on its way, even when the time
    // lies between the ends.
    EXPECT_EQ(rig.animator->in_one_shot(), row.on_its_way);
  }
}

TEST_F(AnimatorTest, DisabledMachineKeepsItsPose) {
  run(0.5);
  // The track leads x from 0 to 10 in one second, so half way it is 5.
  EXPECT_NEAR(object->transform().local_position().x, 5.0f, 1e-3f);
  animator->set_enabled(false);
  // Moved by hand to a place the track would not give; a machine that still wrote its pose would
  // overwrite it.
  object->transform().set_local_position(core::Vec3(2.0f, 0.0f, 0.0f));
  run(0.5);
  EXPECT_FLOAT_EQ(object->transform().local_position().x, 2.0f);
}

TEST(Animator, ATrackSwitchesAComponentAndStepsAtItsTimes) {
  register_classes();
  core::Engine engine;
  AnimatorController controller;
  AnimatorState dig;
  dig.name = "Dig";
  dig.length = 1.0f;
  // Off from the start, on again from the last fifth, on the animator's object and on a child's.
  dig.tracks = {
      {"", TrackProperty::Enabled, {0.0f, 0.8f}, {core::Vec3(0.0f), core::Vec3(1.0f)}, "AnimTestEventLog"},
      {"Tip",
       TrackProperty::Enabled,
       {0.0f, 0.5f},
       {core::Vec3(1.0f), core::Vec3(0.0f)},
       "AnimTestEventLog"}};
  controller.add_state(dig);
  ASSERT_EQ(controller.check(), "");
  core::GameObject& bucket = core::GameObject::create("Bucket");
  auto& own = bucket.add_component<EventLog>();
  // The track finds this child by its name below the animated object, so the name must match the
  // track's path.
  auto& tip = core::GameObject::create("Tip", &bucket.transform()).add_component<EventLog>();
  bucket.add_component<Animator>().set_controller(&controller);
  std::string seen;
  // Tip's key at 0.5 takes effect in the sixth frame, as the fifth only just reaches it. The
  // object's own key at 0.8 takes effect in the ninth in the same way.
  for (int i = 0; i < 10; ++i) {
    engine.step(kTenth);
    seen += own.enabled() ? 'o' : '.';
    seen += tip.enabled() ? 't' : '.';
    seen += ' ';
  }
  // The machine starts in the first frame; a key takes over once its time has been passed.
  EXPECT_EQ(seen, ".t .t .t .t .t .. .. .. o. o. ");

  // Only the class name is changed, so the text that check() returns can come from nothing else.
  dig.tracks[0].component = "NoSuchThing";
  AnimatorController broken;
  broken.add_state(dig);
  EXPECT_EQ(broken.check(),
            "state \"Dig\": track \"\" switches \"NoSuchThing\", which is no component class");
}

TEST_F(AnimatorTest, EventsFireOnceWhenTheirTimeIsPassedEitherWay) {
  run(0.4);
  EXPECT_TRUE(log->calls.empty());
  run(0.2);
  EXPECT_EQ(log->calls, std::vector<std::string>{"Hit"});
  // The time stops at 1.0 here, so the second run passes no event and "Take 7" appears once.
  run(1.0);  // reaches the end and stays there
  run(1.0);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit", "Take 7"}));
  animator->set_float("Direction", -1.0f);
  animator->play("Arm");
  // Goes back from 1.0 to 0.4 and passes 0.5 again, so "Hit" fires a second time. "Take" lies at
  // the point where the run turns and does not fire again.
  run(0.6);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit", "Take 7", "Hit"}));
}

TEST_F(AnimatorTest, EventsReachDisabledComponentsAndAWarningNamesAMissingReceiver) {
  log->set_enabled(false);
  run(0.6);
  EXPECT_EQ(log->calls, std::vector<std::string>{"Hit"});

  // The second object needs a controller that outlives the run, so the test holds it. The object
  // has no EventLog, which leaves "Hit" without a receiver.
  const std::unique_ptr<AnimatorController> lonely = make_controller();
  core::GameObject& other = core::GameObject::create("Bucket");
  auto& a = other.add_component<Animator>();
  a.set_controller(lonely.get());
  core::LogCapture capture;
  run(0.6);
  EXPECT_TRUE(capture.contains("Animator on \"Bucket\": event \"Hit\" has no receiver"));
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
  // Moves off the start, so that a call which restarted the state would show.
  run(0.3);
  struct Row {
    const char* name;
    std::function<void(Animator&)> call;
    std::string warning;
  };
  const std::vector<Row> rows = {
      {"state", [](Animator& a) { a.play("Sand 0"); }, "Animator on \"Loader_Arm\": no state \"Sand 0\""},
      {"state with a time", [](Animator& a) { a.play("Sand 0", 0.0f); },
       "Animator on \"Loader_Arm\": no state \"Sand 0\""},
      {"float", [](Animator& a) { a.set_float("Turn", 1.0f); },
       "Animator on \"Loader_Arm\": no parameter \"Turn\""},
      {"trigger", [](Animator& a) { a.set_trigger("Won"); },
       "Animator on \"Loader_Arm\": no parameter \"Won\""},
      {"bool", [](Animator& a) { a.set_bool("Open", true); },
       "Animator on \"Loader_Arm\": no parameter \"Open\""},
      {"wrong kind", [](Animator& a) { a.set_bool("Direction", true); },
       "Animator on \"Loader_Arm\": cannot set \"Direction\": it is a Float parameter, not a Bool one"},
  };
  // The rows share one animator on purpose: no call may change anything, so 0.3 and the direction
  // 1 must hold after each of them.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new capture for each row, so that a warning from an earlier row cannot satisfy this one.
    core::LogCapture capture;
    row.call(*animator);
    EXPECT_TRUE(capture.contains(row.warning)) << (capture.texts().empty() ? "" : capture.texts().front());
    EXPECT_EQ(animator->current_state(), "Arm");
    EXPECT_NEAR(animator->normalized_time(), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->get_float("Direction"), 1.0f);
  }
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroUnlessUnscaled) {
  core::Time::setTimeScale(0.0f);
  run(0.5);
  EXPECT_FLOAT_EQ(animator->normalized_time(), 0.0f);
  // The scale is still 0, so the progress that follows can come only from unscaled time.
  animator->set_update_mode(UpdateMode::UnscaledTime);
  run(0.5);
  EXPECT_NEAR(animator->normalized_time(), 0.5f, 1e-4f);
  // The scale is global and would keep later tests standing still.
  core::Time::setTimeScale(1.0f);
}

}  // namespace
}  // namespace sitework::anim

/*
 * Runs tweens through a real engine in steps of 1/8 s and compares positions, scales, alpha and
 * callback counts with values worked out by hand. The fixture supplies the engine, one object and
 * a linear default ease, so a 0.25 s tween is exactly halfway after one frame and done after two.
 * A test builds its tweens first, often changes the object afterwards to show when start values
 * are read, then steps frames. Tweens are reached through their handle or through the transform
 * they act on.
 */
#include "platform/tween/tweens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_classes.hpp"

namespace sitework::tween {
namespace {

// Frames of 1/8 s keep every time in these tests exact in binary.
constexpr std::int64_t kFrame = 125'000;

class TweenTest : public ::testing::Test {
 protected:
  // The engine member is already built when this runs, so the runner is there to take the linear
  // ease. With another default ease the halfway values expected below would not hold.
  void SetUp() override {
    ui::register_ui_classes();
    TweenRunner::current().set_default_ease(Ease::Linear);
    object = &core::GameObject::create("Piece");
  }
  void frames(int n) { engine.run_frames(n, kFrame); }
  float x() const { return object->transform().local_position().x; }
  float scale_x() const { return object->transform().local_scale().x; }

  core::Engine engine;
  core::GameObject* object = nullptr;
};

TEST_F(TweenTest, SequenceRunsInOrderWithJoinsAndCallbacks) {
  std::vector<std::string> events;
  core::Transform& t = object->transform();
  Sequence s = sequence();
  // The join starts the scale together with the move before it, and what is appended next waits
  // for the longer of the two. That puts the callback at 0.5 s and the second move from 0.5 s to
  // 0.75 s, which is the duration checked below.
  s.append(local_move(t, {1, 0, 0}, 0.25f))
      .join(scale(t, 2.0f, 0.5f))
      .append_callback([&] { events.push_back("callback at " + std::to_string(x())); })
      .append(local_move(t, {2, 0, 0}, 0.25f));
  s.on_complete([&] { events.push_back("complete"); });
  EXPECT_FLOAT_EQ(s.duration(), 0.75f);

  struct Row {
    float x, scale;
  };
  // x moves 0 -> 1 over the first 0.25 s, waits while the joined scale finishes at 0.5 s, then
  // moves on to 2 by 0.75 s.
  const std::vector<Row> rows = {{0.5f, 1.25f}, {1.0f, 1.5f}, {1.0f, 1.75f},
                                 {1.0f, 2.0f},  {1.5f, 2.0f}, {2.0f, 2.0f}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    frames(1);
    EXPECT_FLOAT_EQ(x(), rows[i].x);
    EXPECT_FLOAT_EQ(scale_x(), rows[i].scale);
    // The fourth frame ends at 0.5 s, exactly where the joined scale ends. The callback has run by
    // then and saw x before the second move changed it; std::to_string writes that 1 with six
    // decimals.
    if (i == 3) {
      EXPECT_EQ(events, std::vector<std::string>{"callback at 1.000000"});
    }
  }
  EXPECT_EQ(events.back(), "complete");
  EXPECT_FALSE(s.is_active());
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheSequenceReachesTheTween) {
  core::Transform& t = object->transform();
  Sequence s = sequence();
  s.append(scale(t, 1.5f, 0.25f)).append(scale(t, 1.0f, 0.25f));
  // The scale changes after the sequence is built but before it runs, so the first tween goes from
  // 0 to 1.5 and the second from 1.5 to 1, passing 1.25 halfway. Had the second start been read
  // while building, it would run from 1 to 1 and the last check would see 1.
  t.set_local_scale(core::Vec3(0.0f));
  frames(2);
  EXPECT_FLOAT_EQ(scale_x(), 1.5f);
  frames(1);
  EXPECT_FLOAT_EQ(scale_x(), 1.25f);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
  int steps = 0;
  int completions = 0;
  scale(object->transform(), 1.0f, 0.25f)
      .set_loops(3, LoopType::Yoyo)
      .on_step_complete([&] { ++steps; })
      .on_complete([&] { ++completions; });
  object->transform().set_local_scale(core::Vec3(0.0f));
  // Two frames make one loop: up to 1, back to 0, up to 1 again. An odd number of loops ends on
  // the target value, and the seventh frame shows that the finished tween leaves it there.
  const std::vector<float> want = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    frames(1);
    EXPECT_FLOAT_EQ(scale_x(), want[i]);
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, InfiniteYoyoPulseRunsUntilKilledOnItsTarget) {
  scale(object->transform(), 2.0f, 0.25f).set_loops(-1, LoopType::Yoyo);
  // Nine frames are four whole loops and one frame more. The fifth loop runs forward from 1 to 2,
  // so its first frame shows 1.5.
  frames(9);
  EXPECT_FLOAT_EQ(scale_x(), 1.5f);
  EXPECT_TRUE(is_tweening(object->transform()));
  // Killing by target returns how many tweens it ended. The value stays where the last frame left
  // it.
  EXPECT_EQ(kill(object->transform()), 1);
  frames(1);
  EXPECT_FLOAT_EQ(scale_x(), 1.5f);
  EXPECT_FALSE(is_tweening(object->transform()));
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
  int completions = 0;
  Tween a = local_move(object->transform(), {4, 0, 0}, 0.5f).on_complete([&] { ++completions; });
  frames(1);
  // One frame of four has brought x from 0 to 1. A plain kill keeps that value and skips the
  // completion callback.
  a.kill();
  frames(4);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_EQ(completions, 0);
  a.kill(true);  // a killed tween stays killed
  EXPECT_FLOAT_EQ(x(), 1.0f);

  Tween b = local_move(object->transform(), {8, 0, 0}, 0.5f).on_complete([&] { ++completions; });
  frames(1);
  // With true the tween jumps to its end value and runs its completion callback inside this call,
  // without waiting for a frame.
  b.kill(true);
  EXPECT_FLOAT_EQ(x(), 8.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PauseByTargetHoldsEveryTweenOnIt) {
  core::GameObject& other = core::GameObject::create("Other");
  local_move(object->transform(), {1, 0, 0}, 0.5f);
  scale(object->transform(), 3.0f, 0.5f);
  local_move(other.transform(), {1, 0, 0}, 0.5f);
  frames(1);
  // Both tweens on this transform stop after one frame of four, at 0.25 and 1.5, while the one on
  // the other object goes on to three quarters.
  EXPECT_EQ(pause(object->transform()), 2);
  frames(2);
  EXPECT_FLOAT_EQ(x(), 0.25f);
  EXPECT_FLOAT_EQ(scale_x(), 1.5f);
  EXPECT_FLOAT_EQ(other.transform().local_position().x, 0.75f);
  play(object->transform());
  // The time spent paused is not caught up: one frame after play x is at 0.5, the second quarter
  // of its way.
  frames(1);
  EXPECT_FLOAT_EQ(x(), 0.5f);
}

TEST_F(TweenTest, ScaledTweensWaitWhileTimeStandsStillUnscaledOnesDoNot) {
  auto& group = object->add_component<ui::CanvasGroup>();
  group.set_alpha(0.0f);
  local_move(object->transform(), {1, 0, 0}, 0.5f);
  fade(group, 1.0f, 0.5f).set_ignore_time_scale();
  int calls = 0;
  // Without the last argument a delayed call counts unscaled time, so it fires while the scale is
  // 0. Passing false, as the second call does, ties it to scaled time.
  delayed_call(0.25f, [&] { ++calls; });
  int scaled_calls = 0;
  delayed_call(
      0.25f, [&] { ++scaled_calls; }, false);
  core::Time::setTimeScale(0.0f);
  frames(2);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scaled_calls, 0);
  core::Time::setTimeScale(1.0f);
  // Scaled time starts from nothing here. These two frames add 0.25 s, half of the move and just
  // enough for the scaled call.
  frames(2);
  EXPECT_FLOAT_EQ(x(), 0.5f);
  EXPECT_EQ(scaled_calls, 1);
}

TEST_F(TweenTest, ATweenMadeInACompletionStartsWithTheNextFrame) {
  core::GameObject& second = core::GameObject::create("Second");
  Tween next;
  local_move(object->transform(), {1, 0, 0}, 0.25f).on_complete([&] {
    next = local_move(second.transform(), {1, 0, 0}, 0.25f);
  });
  // The first move ends in the second frame, and its callback creates the next tween while the
  // runner is at work. That tween is active at once but gets no time from this frame, so the
  // second object is still at 0.
  frames(2);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_TRUE(next.is_active());
  EXPECT_FLOAT_EQ(second.transform().local_position().x, 0.0f);
  frames(1);
  EXPECT_FLOAT_EQ(second.transform().local_position().x, 0.5f);

  // One made before the tween phase moves in that same frame.
  core::GameObject& third = core::GameObject::create("Third");
  local_move(third.transform(), {1, 0, 0}, 0.25f);
  frames(1);
  EXPECT_FLOAT_EQ(third.transform().local_position().x, 0.5f);
}

TEST_F(TweenTest, RotationTakesTheShorterWayAndEasesApply) {
  // From 350 to 10 degrees the short way is 20 degrees through 360, so halfway is 0. Plain
  // interpolation of the numbers would pass 180.
  object->transform().set_local_euler_angles({0, 350, 0});
  local_rotate(object->transform(), {0, 10, 0}, 0.25f);
  frames(1);
  EXPECT_NEAR(object->transform().local_euler_angles().y, 0.0f, 1e-3f);

  core::GameObject& other = core::GameObject::create("Other");
  local_move(other.transform(), {1, 0, 0}, 0.25f).set_ease(Ease::OutBack);
  frames(1);
  EXPECT_NEAR(other.transform().local_position().x, evaluate(Ease::OutBack, 0.5f), 1e-5f);
  // OutBack overshoots its target before settling, so an eased value may exceed 1 and must not be
  // clamped.
  EXPECT_GT(evaluate(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_NEAR(evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
}

TEST_F(TweenTest, DelayWaitsBeforeTheStartValueIsTaken) {
  local_move(object->transform(), {2, 0, 0}, 0.25f).set_delay(0.25f);
  frames(1);
  // The object moves during the first of two delay frames. The third frame is halfway through the
  // move from 1 to 2, giving 1.5; a start read at creation would give 1.
  object->transform().set_local_position({1, 0, 0});
  frames(2);
  EXPECT_FLOAT_EQ(x(), 1.5f);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectEndsQuietly) {
  int completions = 0;
  local_move(object->transform(), {1, 0, 0}, 0.5f).on_complete([&] { ++completions; });
  frames(1);
  // Destroying the target drops its tween from the runner without running the completion callback,
  // even though the frames that follow go past the tween's end.
  engine.destroy(*object);
  frames(5);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(TweenRunner::current().count(), 0);
}

}  // namespace
}  // namespace sitework::tween

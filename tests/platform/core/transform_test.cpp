/*
 * Checks the rotation conventions and the transform hierarchy: Euler conversion both ways, local
 * against world pose, reparenting, change notices, aiming, turning and lookup by name. The helpers
 * at the top compare vectors, rotations and angles within a tolerance and print both sides on
 * failure. Rotations are compared as quaternions where several sets of angles describe the same
 * turn. The hierarchy tests build their objects with place, which sets the pose relative to the
 * parent, and then mostly read world values, so the expected numbers come from composing the chain
 * of parents.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

using core::Quat;
using core::Vec3;

constexpr float kNear = 1e-4f;

std::string show(const Vec3& v) { return testing::PrintToString(std::vector<float>{v.x, v.y, v.z}); }

::testing::AssertionResult near(const Vec3& actual, const Vec3& expected, float tolerance = kNear) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << show(actual) << " is not " << show(expected);
}

// Same rotation (q and -q are one rotation).
::testing::AssertionResult same_rotation(const Quat& actual, const Quat& expected) {
  // For unit quaternions the dot product is the cosine of half the angle between the rotations,
  // and its sign only tells q from -q. The limit of 1 - 1e-5 lets through a difference of about
  // half a degree.
  if (std::abs(glm::dot(actual, expected)) >= 1.0f - 1e-5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ: " << show(core::quat_to_euler(actual)) << " vs "
                                       << show(core::quat_to_euler(expected));
}

float angle_gap(float a, float b) {
  // fmod removes whole turns and the smaller arc is taken: 359.999 against 0 gives min(359.999,
  // 0.001) = 0.001, and 370 against 10 gives 0.
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

// Euler angles equal up to whole turns, so that 359.999 and 0 read as the same angle.
::testing::AssertionResult same_angles(const Vec3& actual, const Vec3& expected) {
  for (int i = 0; i < 3; ++i)
    if (angle_gap(actual[i], expected[i]) > 1e-2f)
      return ::testing::AssertionFailure() << show(actual) << " is not " << show(expected);
  return ::testing::AssertionSuccess();
}

struct EulerTurnRow {
  Vec3 euler;
  Vec3 in;
  Vec3 out;
};

TEST(EulerAngles, AreAppliedZThenXThenYWithPositiveYawTurningForwardTowardRight) {
  const Vec3 forward(0, 0, 1);
  const Vec3 right(1, 0, 0);
  // The rows with two angles tell the orders apart. For {90, 90, 0}, pitching first sends forward
  // to -y, which yaw leaves alone; yawing first would send it to +x, which pitch leaves alone. In
  // the last row roll does not move forward, pitch gives (0, -sin 30, cos 30), and yaw then
  // spreads the cos 30 part over x and z.
  const EulerTurnRow rows[] = {
      {{0, 90, 0}, forward, {1, 0, 0}},    // yaw: +z toward +x
      {{90, 0, 0}, forward, {0, -1, 0}},   // pitch: nose down
      {{0, 0, 90}, right, {0, 1, 0}},      // roll: +x toward +y
      {{90, 90, 0}, forward, {0, -1, 0}},  // x before y
      {{90, 90, 0}, right, {0, 0, -1}},
      {{0, 90, 90}, right, {0, 1, 0}},  // z before y
      {{90, 0, 90}, right, {0, 0, 1}},  // z before x
      {{30, 45, 60},
       forward,
       {std::sin(45 * core::kDegToRad) * std::cos(30 * core::kDegToRad), -std::sin(30 * core::kDegToRad),
        std::cos(45 * core::kDegToRad) * std::cos(30 * core::kDegToRad)}},
  };
  for (const EulerTurnRow& row : rows) {
    SCOPED_TRACE(show(row.euler) + " turning " + show(row.in));
    EXPECT_TRUE(near(core::euler_to_quat(row.euler) * row.in, row.out));
  }
}

struct EulerReadRow {
  Vec3 written;
  Vec3 read;
};

TEST(EulerAngles, ReadBackEachAngleIn0To360) {
  // The angles read back need not be those written, only the same rotation. A pitch of 120 goes
  // past straight down and reads as 60 with yaw and roll turned by 180, and 400 and -45 wrap to 40
  // and 315.
  const EulerReadRow rows[] = {
      {{0, 0, 0}, {0, 0, 0}},        {{10, 20, 30}, {10, 20, 30}},     {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},    {{0, 0, 370}, {0, 0, 10}},        {{45, 400, -45}, {45, 40, 315}},
      {{120, 0, 0}, {60, 180, 180}}, {{0, 180, 0}, {0, 180, 0}},       {{-10, -20, -30}, {350, 340, 330}},
      {{89, 10, 0}, {89, 10, 0}},    {{0, 359.5f, 0}, {0, 359.5f, 0}},
  };
  for (const EulerReadRow& row : rows) {
    SCOPED_TRACE(show(row.written));
    const Vec3 read = core::quat_to_euler(core::euler_to_quat(row.written));
    // same_angles treats 360 and 0 as equal, so the half-open range has to be checked separately.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f) << show(read);
      EXPECT_LT(read[i], 360.0f) << show(read);
    }
    EXPECT_TRUE(same_angles(read, row.read));
  }
}

TEST(EulerAngles, StraightUpOrDownReadsBackTheSameRotation) {
  // At a pitch of 90 yaw and roll turn about the same line and only their difference counts: (90,
  // 30, 0) and (90, 0, 330) are one rotation. The angles therefore cannot be compared, only the
  // rotations they produce.
  for (const Vec3 written : {Vec3(90, 30, 0), Vec3(-90, 30, 0), Vec3(90, 0, 40), Vec3(270, 10, 20)}) {
    SCOPED_TRACE(show(written));
    const Vec3 read = core::quat_to_euler(core::euler_to_quat(written));
    EXPECT_TRUE(same_rotation(core::euler_to_quat(read), core::euler_to_quat(written))) << show(read);
  }
}

class TransformTest : public EngineTest {
 protected:
  // Position, angles and scale are local values, so with a parent they are relative to it.
  core::Transform& place(const char* name, Vec3 position, Vec3 euler, Vec3 scale = Vec3(1),
                         core::GameObject* parent = nullptr) {
    core::Transform& t = make(name, parent).transform();
    t.set_local_position(position);
    t.set_local_euler_angles(euler);
    t.set_local_scale(scale);
    return t;
  }
};

TEST_F(TransformTest, EulerAnglesOfAChildReadTheWorldRotation) {
  core::Transform& parent = place("P", {0, 0, 0}, {0, 90, 0});
  core::Transform& child = place("C", {0, 0, 1}, {0, 30, 0}, Vec3(1), &parent.game_object());
  EXPECT_TRUE(same_angles(child.local_euler_angles(), {0, 30, 0}));
  EXPECT_TRUE(same_angles(child.euler_angles(), {0, 120, 0}));
  // The parent's yaw of 90 carries the child's offset from +z to +x, and the two yaws add up to 90
  // + 30 = 120.
  EXPECT_TRUE(near(child.position(), {1, 0, 0}));
  EXPECT_TRUE(near(child.forward(), core::euler_to_quat({0, 120, 0}) * Vec3(0, 0, 1)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
  core::Transform& parent = place("P", {1, 2, 3}, {0, 90, 0}, Vec3(2));
  core::Transform& item = place("Item", {5, 0, 0}, {10, 20, 30});
  const Quat world_rotation = item.rotation();

  item.set_parent(&parent);
  EXPECT_EQ(item.parent(), &parent);
  EXPECT_TRUE(near(item.position(), {5, 0, 0}));
  EXPECT_TRUE(same_rotation(item.rotation(), world_rotation));
  EXPECT_TRUE(near(item.lossy_scale(), Vec3(1)));
  // The parent's scale of 2 has to be cancelled to keep a world scale of 1, hence 0.5.
  EXPECT_TRUE(near(item.local_scale(), Vec3(0.5f)));

  item.set_parent(nullptr);
  EXPECT_EQ(item.parent(), nullptr);
  EXPECT_TRUE(near(item.position(), {5, 0, 0}));
  EXPECT_TRUE(same_rotation(item.rotation(), world_rotation));
  EXPECT_TRUE(near(item.local_scale(), Vec3(1)));

  // Keeping the local pose instead: the same local values, now relative to the parent.
  item.set_parent(&parent, false);
  EXPECT_TRUE(near(item.local_position(), {5, 0, 0}));
  EXPECT_TRUE(near(item.position(), parent.transform_point({5, 0, 0})));
  // The offset (5, 0, 0) is scaled by 2 to (10, 0, 0), turned by the yaw of 90 to (0, 0, -10) and
  // added to (1, 2, 3).
  EXPECT_TRUE(near(item.position(), {1, 2, -7}));
}

TEST_F(TransformTest, SettingPositionAndRotationTogetherUnderAMovedParent) {
  core::Transform& parent = place("P", {4, 0, -2}, {0, 45, 10}, Vec3(3));
  core::Transform& child = place("C", {1, 1, 1}, {5, 5, 5}, Vec3(1), &parent.game_object());
  const Quat wanted = core::euler_to_quat({0, 200, 0});
  // Both arguments are world values, so the resulting local pose has to undo the parent's offset,
  // turn and scale of 3.
  child.set_position_and_rotation({7, 8, 9}, wanted);
  EXPECT_TRUE(near(child.position(), {7, 8, 9}, 1e-3f));
  EXPECT_TRUE(same_rotation(child.rotation(), wanted));
  EXPECT_TRUE(same_angles(child.euler_angles(), {0, 200, 0}));
}

// Hears which transforms said their world pose may have changed.
class MoveLog : public core::PoseWatcher {
 public:
  void pose_may_have_changed(core::Transform& t) override { told.push_back(t.game_object().name()); }
  std::vector<std::string> take() {
    // A transform reports once and then stays silent until its change is noticed. Acknowledging
    // every watched transform here rearms them all, so the next write is heard again.
    for (core::Transform* t : watched) t->pose_noticed();
    return std::exchange(told, {});
  }
  void watch(std::initializer_list<core::Transform*> transforms) {
    for (core::Transform* t : transforms) {
      t->watch_pose(*this);
      watched.push_back(t);
    }
  }
  std::vector<std::string> told;
  std::vector<core::Transform*> watched;
};

TEST_F(TransformTest, AWriteStalesTheWrittenSubtreeAndNothingElse) {
  core::Transform& root = place("Root", {0, 0, 0}, {0, 0, 0});
  core::Transform& arm = place("Arm", {1, 0, 0}, {0, 90, 0}, Vec3(1), &root.game_object());
  core::Transform& hand = place("Hand", {0, 0, 2}, {0, 0, 0}, Vec3(1), &arm.game_object());
  core::Transform& finger = place("Finger", {0, 1, 0}, {0, 0, 0}, Vec3(1), &hand.game_object());
  core::Transform& leg = place("Leg", {-1, 0, 0}, {0, 0, 0}, Vec3(1), &root.game_object());
  MoveLog moves;
  moves.watch({&root, &arm, &hand, &finger, &leg});
  // Arm's yaw turns Hand's offset (0, 0, 2) into (2, 0, 0), giving 1 + 2 = 3 on x. Reading the
  // pose before the write matters: a stale cached value would show up in the checks below.
  EXPECT_TRUE(near(finger.position(), {3, 1, 0}));

  arm.set_local_position({1, 5, 0});
  EXPECT_EQ(moves.take(), (std::vector<std::string>{"Arm", "Hand", "Finger"}));
  EXPECT_TRUE(near(finger.position(), {3, 6, 0})) << "the cached pose below follows the write";
  EXPECT_TRUE(near(leg.position(), {-1, 0, 0}));

  hand.set_local_euler_angles({0, 0, 90});
  hand.set_local_scale(Vec3(2));  // told once until noticed
  EXPECT_EQ(moves.take(), (std::vector<std::string>{"Hand", "Finger"}));
  // Finger's offset (0, 1, 0) is doubled by Hand's scale, rolled to (-2, 0, 0) and turned by Arm's
  // yaw to (0, 0, 2). Hand itself is at (3, 5, 0).
  EXPECT_TRUE(near(finger.position(), {3, 5, 2}));
  EXPECT_TRUE(same_rotation(finger.rotation(), core::euler_to_quat({0, 90, 90})));

  leg.set_parent(&hand);  // the world pose kept, but it now moves with the hand
  EXPECT_EQ(moves.take(), (std::vector<std::string>{"Leg"}));
  root.set_local_position({0, 0, 10});
  // Leg hangs below Hand by now, and it is still reported just once.
  EXPECT_EQ(moves.take(), (std::vector<std::string>{"Root", "Arm", "Hand", "Finger", "Leg"}));
  EXPECT_TRUE(near(leg.position(), {-1, 0, 10}));
  // The log is a local of this test, so the transforms must let go of it before it is destroyed.
  for (core::Transform* t : moves.watched) t->unwatch_pose();
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetWithoutRoll) {
  struct Row {
    Vec3 target;
    Vec3 euler;
  };
  const Row rows[] = {
      {{0, 0, 5}, {0, 0, 0}},    {{3, 0, 3}, {0, 45, 0}},  {{-1, 0, 0}, {0, 270, 0}},
      {{0, 0, -2}, {0, 180, 0}}, {{0, 1, 1}, {315, 0, 0}}, {{0, -1, 1}, {45, 0, 0}},
  };
  core::Transform& t = place("Looker", {0, 0, 0}, {0, 0, 0});
  // The same transform is used for all rows, so each look_at starts from the previous row's
  // rotation and must replace it completely. It stands at the origin, which makes the normalized
  // target the expected forward direction.
  for (const Row& row : rows) {
    SCOPED_TRACE(show(row.target));
    t.look_at(row.target);
    EXPECT_TRUE(near(t.forward(), glm::normalize(row.target)));
    EXPECT_NEAR(t.right().y, 0.0f, kNear) << "no roll";
    EXPECT_TRUE(same_angles(t.euler_angles(), row.euler));
  }
}

TEST_F(TransformTest, LookAtUnderATurnedParentAimsInTheWorld) {
  core::Transform& parent = place("P", {10, 0, 0}, {0, 90, 20});
  core::Transform& child = place("C", {0, 0, 2}, {0, 0, 0}, Vec3(1), &parent.game_object());
  const Vec3 target(0, 5, 0);
  child.look_at(target);
  // The child stands at (12, 0, 0) in the world, so the direction is that of (-12, 5, 0). The
  // parent's roll of 20 must not show in the child's right axis.
  EXPECT_TRUE(near(child.forward(), glm::normalize(target - child.position())));
  EXPECT_NEAR(child.right().y, 0.0f, kNear);
}

TEST_F(TransformTest, RotatingInSelfSpaceTurnsAboutOwnAxesAndInWorldSpaceAboutTheWorlds) {
  core::Transform& self_space = place("Self", {0, 0, 0}, {90, 0, 0});  // nose down
  core::Transform& world_space = place("World", {0, 0, 0}, {90, 0, 0});
  self_space.rotate({0, 0, 90}, core::Space::Self);    // roll about its own forward (now down)
  world_space.rotate({0, 0, 90}, core::Space::World);  // roll about the world's +z
  // Turning about its own forward axis leaves that axis in place, while a turn about the world's
  // +z carries -y to +x.
  EXPECT_TRUE(near(self_space.forward(), {0, -1, 0}));
  EXPECT_TRUE(near(world_space.forward(), {1, 0, 0}));

  core::Transform& by_axis = place("Axis", {0, 0, 0}, {90, 0, 0});
  by_axis.rotate({0, 0, 1}, 90, core::Space::World);
  EXPECT_TRUE(near(by_axis.forward(), {1, 0, 0}));
  // A turn in self space acts before the rotation already there, so -90 about x cancels the
  // initial pitch and leaves only the world roll. That roll does not move forward, which is +z
  // again.
  by_axis.rotate({1, 0, 0}, -90, core::Space::Self);
  EXPECT_TRUE(near(by_axis.forward(), core::euler_to_quat({0, 0, 90}) * Vec3(0, 0, 1)));
}

TEST_F(TransformTest, ChildIsFoundByNameOrByPath) {
  core::GameObject& root = make("Root");
  core::GameObject& arm = make("Arm", &root);
  core::GameObject& hand = make("Hand", &arm);
  core::GameObject& leg = make("Leg", &root);
  // A second Hand under another parent makes sure that a path picks the right branch and that a
  // bare name does not search deeper levels.
  make("Hand", &leg);
  core::Transform& t = root.transform();
  EXPECT_EQ(t.find("Arm"), &arm.transform());
  EXPECT_EQ(t.find("Arm/Hand"), &hand.transform());
  EXPECT_EQ(t.find("Leg"), &leg.transform());
  EXPECT_EQ(t.find("Hand"), nullptr) << "only direct children by name";
  EXPECT_EQ(t.find("Arm/Finger"), nullptr);
  EXPECT_EQ(t.find("arm"), nullptr) << "names are exact";
  EXPECT_EQ(core::GameObject::find("Root/Arm/Hand"), &hand);
  // Hand is not switched off itself; its inactive parent is enough to hide it from the scene
  // search.
  arm.set_active(false);
  EXPECT_EQ(t.find("Arm/Hand"), &hand.transform()) << "a transform finds inactive children too";
  EXPECT_EQ(core::GameObject::find("Root/Arm/Hand"), nullptr) << "the scene search finds active objects only";
}

TEST_F(TransformTest, AbsolutePathOfOneNameIsTheRoot) {
  core::GameObject& root = make("Root");
  core::GameObject& arm = make("Arm", &root);
  make("Root", &root);  // a child of the same name must not be taken for the root
  EXPECT_EQ(core::GameObject::find("/Root"), &root);
  EXPECT_EQ(core::GameObject::find("/Root/Arm"), &arm);
  EXPECT_EQ(core::GameObject::find("/Arm"), nullptr) << "an absolute path starts at a root";
  root.set_active(false);
  EXPECT_EQ(core::GameObject::find("/Root"), nullptr) << "the scene search finds active objects only";
}

}  // namespace
}  // namespace sitework::core_test

// A level's autopilot plan: each kind of step drives, holds or waits until what it aims at is seen
// done, the steps go in order, a zone shown again is driven into again, and a plan that cannot be
// played is named by step and field.
#include "host/autopilot_plan.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/autopilot.hpp"
#include "missions/mission_scene.hpp"
#include "missions/site_triggers.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"

namespace sitework::host {
namespace {

using core::GameObject;

// A mission scene with the car near the origin, facing along +z towards the pieces. A test puts
// objects under level(), gives it a plan and then calls play() in stretches, changing the scene
// between them. What the autopilot did is read from its log lines, its inputs and the positions of
// things.
class PlanInLevel : public game::testing::MissionScene {
 protected:
  PlanInLevel() { car().transform().set_position({0.0f, 0.02f, 0.0f}); }

  // The level's root, which carries the plan; pieces and zones go under it.
  GameObject& level() {
    // Made on first use, so a test that never asks for it runs without a Level root or a plan.
    if (!level_) level_ = &thing("Level");
    return *level_;
  }
  GameObject& under_level(GameObject& object) {
    object.transform().set_parent(&level().transform());
    return object;
  }
  AutopilotPlan& plan(std::vector<PlanStep> steps) {
    return level().add_component<AutopilotPlan>([&](AutopilotPlan& p) { p.steps = std::move(steps); });
  }
  // Starts from the default step, so a test sets only the fields its kind needs and the rest keep
  // their defaults.
  static PlanStep plan_step(std::string kind, std::function<void(PlanStep&)> set = {}) {
    PlanStep s;
    s.kind = std::move(kind);
    if (set) set(s);
    return s;
  }
  // Starts the autopilot on the level as it now stands and lets `each_frame` play the game's part.
  void play(
      double seconds, const std::function<bool()>& each_frame = [] { return false; }) {
    // The autopilot is made on the first call and kept, so later calls go on with the same plan,
    // step and finger. Pieces and plan therefore belong before the first play().
    if (!autopilot_) {
      autopilot_ = std::make_unique<Autopilot>(engine_);
      engine_.service<input::InputService>().set_source(autopilot_.get());
    }
    // The cast cuts off the fraction, so half a frame is added to get the nearest whole number of
    // frames.
    const int frames = static_cast<int>(seconds * 1e6 / kFrameUs + 0.5);
    for (int i = 0; i < frames; ++i) {
      // The frame runs before the callback, so what the callback changes is met by the autopilot
      // in the next frame. Returning true ends the stretch early. Running out of time is no
      // failure in itself, so the tests check the outcome afterwards.
      step();
      if (each_frame()) return;
    }
  }
  bool said(const std::string& line) const { return log_.contains(line); }
  float flat_distance(GameObject& a, GameObject& b) {
    core::Vec3 d = a.transform().position() - b.transform().position();
    // Height is dropped, so an object lying lower or higher than the car's origin still counts as
    // reached.
    d.y = 0.0f;
    return glm::length(d);
  }
  GameObject& solid_box(std::string name, core::Vec3 at, core::Vec3 size, float mass) {
    GameObject& o = thing(std::move(name), at);
    o.add_component<physics::BoxCollider>([&](physics::BoxCollider& b) {
      // Raising the centre by half the height puts the bottom of the box at the given position: a
      // 0.8 m cube has its centre at 0.4 m. A mass of 0 leaves out the rigidbody.
      b.set_center({0.0f, size.y / 2.0f, 0.0f});
      b.set_size(size);
    });
    if (mass > 0.0f) o.add_component<physics::Rigidbody>([&](physics::Rigidbody& r) { r.set_mass(mass); });
    return o;
  }

  GameObject* level_ = nullptr;
  std::unique_ptr<Autopilot> autopilot_;
};

TEST_F(PlanInLevel, DrivesOverTheShownPiecesOfATagNearestFirstUntilNoneIsLeft) {
  std::vector<GameObject*> pieces;
  // Listed out of order on purpose of the check: 34, 12 and 24 m ahead must be taken as pieces[1],
  // pieces[2], pieces[0], which neither list order nor farthest first would give.
  for (core::Vec3 at : {core::Vec3(4, 0, 34), core::Vec3(0, 0, 12), core::Vec3(-3, 0, 24)}) {
    GameObject& piece = under_level(thing("Piece", at));
    piece.set_tag("InterActObject");
    pieces.push_back(&piece);
  }
  // Same tag but outside the level root. At about 20.6 m from the start it is nearer than two of
  // the real pieces, so a search over the whole scene would be drawn to it.
  GameObject& decoy = thing("Not_In_The_Level", {20, 0, 5});
  decoy.set_tag("InterActObject");
  plan({plan_step("drive_over", [](PlanStep& s) { s.tag = "InterActObject"; })});

  // The level takes a piece away once the vehicle is on it.
  std::vector<GameObject*> taken;
  play(40, [&] {
    for (GameObject* piece : pieces) {
      // A piece already taken is inactive and skipped, so it enters the list once.
      if (piece->active_self() && flat_distance(car(), *piece) < 2.5f) {
        piece->set_active(false);
        taken.push_back(piece);
      }
    }
    return said("[AUTOPILOT] plan: step 1 of 1 (drive_over InterActObject) done");
  });
  EXPECT_EQ(taken, (std::vector<GameObject*>{pieces[1], pieces[2], pieces[0]}));
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 1 of 1 (drive_over InterActObject) done"));
  EXPECT_TRUE(decoy.active_self());
}

// The same zone, shown again after it fired, is somewhere to go again: for the plan's steps and
// for the autopilot's own zones alike.
class ZoneShownAgain : public PlanInLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(ZoneShownAgain, IsDrivenIntoAgain) {
  // Without a plan the autopilot picks the zone by itself; with one, two steps name the same zone
  // and the second must wait for a new entry.
  const bool with_plan = GetParam();
  GameObject& z = under_level(zone("Rock_Point", {0, 0, 20}));
  z.add_component<game::Bridge_Trigger>();  // switches its own box off on entry
  auto* box = z.get_component<physics::BoxCollider>();
  if (with_plan) {
    const auto into_zone = [&](PlanStep& s) { s.target = &z; };
    plan({plan_step("zone", into_zone), plan_step("zone", into_zone)});
  }
  play(30, [&] { return !box->enabled(); });
  ASSERT_FALSE(box->enabled()) << "the first pass";
  // Two more seconds with the box off let the autopilot notice that the zone is gone before it
  // comes back.
  play(2);
  // The car goes back first, 25 m short of the zone, so that switching the box on does not find it
  // already inside and the second pass is a real entry.
  car().transform().set_position({0.0f, 0.02f, -5.0f});
  box->set_enabled(true);
  play(30, [&] { return !box->enabled(); });
  EXPECT_FALSE(box->enabled()) << "the second pass";
  // The step is reported after the box has gone off, so the log gets half a second to receive the
  // line.
  play(0.5);
  if (with_plan) {
    EXPECT_TRUE(said("[AUTOPILOT] plan: step 2 of 2 (zone Level/Rock_Point) done"));
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, ZoneShownAgain, ::testing::Bool(), [](const auto& row) {
  return row.param ? std::string("ByThePlan") : std::string("ByItsZones");
});

TEST_F(PlanInLevel, PushesAPieceIntoTheZoneWithItsFrontAndKeepsItsOwnBodyOut) {
  // A blade ahead of the body, as the wheel loader has.
  GameObject& blade = core::GameObject::create("Blade", &car().transform());
  // The blade's box is 1.2 m deep around z = 2.6, so it reaches from 2.0 to 3.2 m ahead of the
  // car's origin and meets the stone before the body does.
  blade.transform().set_local_position({0.0f, 0.4f, 2.6f});
  blade.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_size({2.4f, 0.8f, 1.2f}); });
  // Half a metre off the straight line, so the push has to cope with a stone that is not dead
  // ahead.
  GameObject& stone = under_level(solid_box("Stone", {0.5f, 0, 10}, core::Vec3(0.8f), 30.0f));
  GameObject& area = under_level(thing("Stone_Zone", {0, 0, 24}));
  area.add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
    b.set_is_trigger(true);
    b.set_center({0.0f, 1.5f, 0.0f});
    // 6 m deep around z = 24 puts the zone between z = 21 and z = 27, the limits used in the
    // checks below.
    b.set_size({8.0f, 3.0f, 6.0f});
  });
  plan({plan_step("push", [&](PlanStep& s) {
    s.target = &stone;
    s.zone = &area;
  })});
  float furthest_body = -100.0f;
  play(40, [&] {
    // 2 m ahead of the origin is taken as the front of the body, where the blade begins. The
    // largest value of the whole run is kept, so even a short entry into the zone would be caught.
    furthest_body = std::max(furthest_body, car().transform().position().z + 2.0f);
    return said("[AUTOPILOT] plan: step 1 of 1 (push Level/Stone) done");
  });
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 1 of 1 (push Level/Stone) done"));
  const core::Vec3 at = stone.transform().position();
  EXPECT_GE(at.z, 21.0f);
  EXPECT_LE(at.z, 27.0f);
  EXPECT_LT(furthest_body, 21.0f) << "the vehicle's own body stays out of the zone";
}

TEST_F(PlanInLevel, WaitsForWhatItIsShownHoldsAnInputForItsTimeAndPressesAButton) {
  GameObject& signal = under_level(thing("Signal", {}, false));
  GameObject& screen = thing("Screen");
  screen.add_component<ui::Canvas>();
  GameObject& done = thing("Done", {}, false);
  GameObject& go = core::GameObject::create("Go", &screen.transform());
  auto& button = go.add_component<ui::Button>();
  // Pressing shows Done and hides the button itself, so Done tells whether the press has happened.
  button.add_binding({&done, "GameObject", "SetActive", 1});
  button.add_binding({&go, "GameObject", "SetActive", 0});
  plan({plan_step("wait_shown", [&](PlanStep& s) { s.target = &signal; }),
        plan_step("hold",
                  [](PlanStep& s) {
                    s.axis = "Vertical";
                    s.value = 1.0f;
                    s.seconds = 1.0f;
                  }),
        plan_step("press", [&](PlanStep& s) { s.target = &go; })});
  const input::InputService& input = engine_.service<input::InputService>();

  // Signal is still hidden, so two seconds must pass with no input, no press and no movement.
  play(2);
  EXPECT_EQ(input.axis_raw("Vertical"), 0.0f);
  EXPECT_FALSE(done.active_self()) << "the button waits its turn";
  EXPECT_LT(car().transform().position().z, 0.2f) << "the vehicle stands while the plan waits";
  signal.set_active(true);
  // Half a second falls inside the one-second hold. The next 1.5 s reach past its end, which
  // leaves time for the axis to drop to 0 and for the press.
  play(0.5);
  EXPECT_EQ(input.axis_raw("Vertical"), 1.0f);
  play(1.5);
  EXPECT_EQ(input.axis_raw("Vertical"), 0.0f);
  EXPECT_TRUE(done.active_self());
  EXPECT_TRUE(said("[AUTOPILOT] plan button: pressing Screen/Go"));
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 3 of 3 (press Screen/Go) done"));
}

// The finger of a drag comes down at its point, slides, and is lifted once its step is done; a
// second drag's finger comes down afresh, as a person's would, for the control under it to take.
TEST_F(PlanInLevel, DragsAFingerUntilItsTargetShowsThenHoldsAKeyPointUntilItsTargetStops) {
  GameObject& black = under_level(thing("Black_Screen", {}, false));
  GameObject& boom = under_level(thing("Boom"));
  plan({plan_step("drag",
                  [&](PlanStep& s) {
                    s.from = {260.0f, 220.0f};
                    s.to = {260.0f, 320.0f};
                    s.over = 0.2f;
                    s.until = "shown";
                    s.target = &black;
                  }),
        plan_step("drag", [&](PlanStep& s) {
          s.from = {1660.0f, 180.0f};
          s.until = "still";
          s.target = &boom;
        })});
  const input::InputService& input = engine_.service<input::InputService>();
  const auto finger = [&]() -> std::optional<std::pair<int, core::Vec2>> {
    // Anything but exactly one touch gives no finger, so a check for a finger also fails if an old
    // one was left down beside the new one.
    if (input.touches().size() != 1) return std::nullopt;
    return *input.touches().begin();
  };

  // 0.15 s is within the 0.2 s slide, so the finger must be between its two points, neither still
  // at 220 nor already at 320.
  play(0.15);
  ASSERT_TRUE(finger());
  const int first = finger()->first;
  EXPECT_GT(finger()->second.y, 220.0f);
  EXPECT_LT(finger()->second.y, 320.0f);
  // The slide is long over but the target is still hidden, so the finger has to stay down at the
  // end point.
  play(1.0);
  ASSERT_TRUE(finger());
  EXPECT_EQ(finger()->second, core::Vec2(260.0f, 320.0f)) << "it stays where it slid to";
  EXPECT_LT(car().transform().position().z, 0.2f) << "the pedals are left alone";

  black.set_active(true);
  play(0.3);
  ASSERT_TRUE(finger());
  EXPECT_NE(finger()->first, first) << "the next step's finger is a new one";
  EXPECT_EQ(finger()->second, core::Vec2(1660.0f, 180.0f)) << "a drag without `to` stays where it came down";
  // The boom swings for a second, then stands: the key is let go a little after it stops.
  double stopped_at = 0.0;
  play(1.0, [&] {
    boom.transform().set_local_euler_angles({0.0f, 0.0f, static_cast<float>(now()) * 20.0f});
    // Written in each frame that turns the boom, so after this stretch it holds the time of the
    // last movement.
    stopped_at = now();
    return false;
  });
  EXPECT_TRUE(finger()) << "held while the boom moves";
  play(1.0, [&] { return !finger(); });
  EXPECT_FALSE(finger());
  // The step ends 0.3 to 0.6 s after the last movement: a single still frame must not count as the
  // end, and the key must not be held much longer either.
  EXPECT_GE(now() - stopped_at, 0.3);
  EXPECT_LE(now() - stopped_at, 0.6);
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 2 of 2 (drag Level/Boom) done"));
}

// Out of a zone counts from `radius` beyond its edge (a body's width), and only once it is armed.
TEST_F(PlanInLevel, HoldsAnInputUntilItsTargetIsOutOfTheArmedZoneOrNearAPoint) {
  GameObject& worker = under_level(thing("Worker", {0, 0, 0}));
  GameObject& danger = under_level(thing("Danger", {0, 0, 0}, false));
  danger.add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
    b.set_is_trigger(true);
    // 20 m across and centred on the worker's start, so the edge to the east lies at x = 10.
    b.set_size({20.0f, 4.0f, 20.0f});
  });
  plan({plan_step("hold",
                  [&](PlanStep& s) {
                    s.axis = "Vertical";
                    s.until = "out";
                    s.target = &worker;
                    s.zone = &danger;
                  }),
        plan_step("hold", [&](PlanStep& s) {
          s.axis = "Horizontal";
          s.until = "near";
          s.target = &worker;
          s.point = {30.0f, 0.0f, 0.0f};
          s.radius = 1.0f;
        })});
  const input::InputService& input = engine_.service<input::InputService>();
  // The input walks the worker east, 10 m a second, while it is held.
  const auto walk = [&] {
    if (input.axis_raw("Vertical") > 0.5f || input.axis_raw("Horizontal") > 0.5f)
      worker.transform().set_position(worker.transform().position() + core::Vec3(0.2f, 0.0f, 0.0f));
    return false;
  };
  // The worker walks to just past x = 15, beyond the edge at 10, while the zone is still inactive.
  // The step must stay open there, or the plan would let go before the danger had begun.
  play(20, [&] {
    walk();
    return worker.transform().position().x > 15.0f;
  });
  EXPECT_FALSE(said("[AUTOPILOT] plan: step 1 of 2 (hold Level/Worker) done"))
      << "a zone not armed is not left";
  // The worker is already far enough out, so arming the zone is what ends the step, without a new
  // crossing of the edge.
  danger.set_active(true);
  play(0.3, walk);
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 1 of 2 (hold Level/Worker) done"));
  play(3, walk);
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 2 of 2 (hold Level/Worker) done"));
  // Near means within 1 m of x = 30, so the hold lets go at about 29; the tolerance leaves room
  // for the frames it takes to react.
  EXPECT_NEAR(worker.transform().position().x, 29.0f, 1.5f);
}

TEST_F(PlanInLevel, PicksAnObjectUpByDrivingIntoItUntilItHasMoved) {
  GameObject& rock = under_level(solid_box("Rock", {0, 0, 14}, core::Vec3(0.8f), 5.0f));
  GameObject& beyond = under_level(thing("Beyond", {0, 0, 40}));
  // The second step lies beyond the rock on the same line, so reaching it shows that the plan
  // moved on and the car was not stuck at the rock.
  plan({plan_step("pick_up", [&](PlanStep& s) { s.target = &rock; }), plan_step("drive_to", [&](PlanStep& s) {
          s.target = &beyond;
          s.radius = 3.0f;
        })});
  play(40, [&] { return said("[AUTOPILOT] plan: step 2 of 2 (drive_to Level/Beyond) done"); });
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 1 of 2 (pick_up Level/Rock) done"));
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 2 of 2 (drive_to Level/Beyond) done"));
  EXPECT_LT(flat_distance(car(), beyond), 3.0f);
}

// A part of the vehicle with a step of its own (a drill, a blade) is never a zone to drive to.
TEST_F(PlanInLevel, NeverHeadsForAPartOfItsOwnVehicle) {
  GameObject& part = core::GameObject::create("Drill", &car().transform());
  // The part sits 3 m ahead of the car with the same trigger step that serves as a zone in the
  // test above, and far nearer than Final at 30 m. Picked as a goal, it would move away with the
  // car and never be reached.
  part.transform().set_local_position({0.0f, 1.0f, 3.0f});
  part.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
  part.add_component<game::Bridge_Trigger>();
  zone("Final", {0, 0, 30}, "ParkPoint2");
  play(30, [&] { return !events_.empty(); });
  EXPECT_EQ(events_, std::vector<std::string>{"success"});
  std::vector<std::string> drives;
  for (const std::string& line : log_.texts())
    if (line.rfind("[AUTOPILOT] drive:", 0) == 0) drives.push_back(line);
  EXPECT_EQ(drives, std::vector<std::string>{"[AUTOPILOT] drive: heading for Final"});
}

// One faulty step and the errors it must give. what becomes part of the test's name, so it may
// hold only letters and digits. set also receives an object named Plain, a target with neither a
// trigger collider nor a button.
struct BadStep {
  const char* what;
  std::function<void(PlanStep&, GameObject& plain)> set;
  std::vector<std::string> errors;  // what the check says, after "Level:"
};

class BadPlan : public PlanInLevel, public ::testing::WithParamInterface<BadStep> {};

// Named when the level comes up; at run time the step is left out and the plan goes on.
TEST_P(BadPlan, IsNamedByStepAndFieldAndLeftOut) {
  GameObject& plain = under_level(thing("Plain", {0, 0, 10}));
  GameObject& next = under_level(thing("Next", {0, 0, 12}));
  PlanStep bad;
  GetParam().set(bad, plain);
  // The faulty step comes first and a good one follows, so reaching Next proves that the fault was
  // passed over.
  plan({bad, plan_step("drive_to", [&](PlanStep& s) { s.target = &next; })});
  std::vector<std::string> found;
  // Cuts the message after the 6 characters of "Level:", so the expected texts begin with the
  // component's name.
  for (const std::string& error : content_errors()) found.push_back(error.substr(error.find("Level:") + 6));
  // The whole list is compared, so an extra error, a missing one or a different order fails, and
  // so does an error about the good second step.
  EXPECT_EQ(found, GetParam().errors);
  play(20, [&] { return said("[AUTOPILOT] plan: step 2 of 2 (drive_to Level/Next) done"); });
  // The middle of this line depends on the kind and target of the step, so its two ends are
  // checked apart.
  EXPECT_TRUE(log_.contains_substring("[AUTOPILOT] plan: step 1 of 2"));
  EXPECT_TRUE(log_.contains_substring("left out: its content is faulty"));
  EXPECT_TRUE(said("[AUTOPILOT] plan: step 2 of 2 (drive_to Level/Next) done"));
}

// Part of the expected message, so its names and their order must match what the check prints.
const char* const kKinds =
    "(zone, drive_to, pick_up, drive_over, push, hold, drag, wait_shown, press, press_alone)";

// Each case leaves out or spoils as little as it can, so that the errors listed belong to that
// fault. Where a step has two faults, both are expected in the order of the check: the first one
// must not hide the second.
INSTANTIATE_TEST_SUITE_P(
    Steps, BadPlan,
    ::testing::Values(
        BadStep{"UnknownKind",
                [](PlanStep& s, GameObject&) { s.kind = "fly"; },
                {std::string("AutopilotPlan.steps[0].kind: \"fly\" is not a kind of step ") + kKinds}},
        BadStep{"ZoneWithoutTarget",
                [](PlanStep& s, GameObject&) { s.kind = "zone"; },
                {"AutopilotPlan.steps[0].target: is not set"}},
        BadStep{"ZoneWithoutTrigger",
                [](PlanStep& s, GameObject& plain) {
                  s.kind = "zone";
                  // A target is given, so the complaint is about what it lacks and not that it is
                  // unset.
                  s.target = &plain;
                },
                {"AutopilotPlan.steps[0].target: \"Plain\" has no trigger collider"}},
        BadStep{"PushWithNothingToPush",
                [](PlanStep& s, GameObject&) { s.kind = "push"; },
                {"AutopilotPlan.steps[0].zone: is not set",
                 "AutopilotPlan.steps[0].tag: is not set (nor is target)"}},
        BadStep{"TagNoPieceCarries",
                [](PlanStep& s, GameObject&) {
                  s.kind = "drive_over";
                  s.tag = "Nothing";
                },
                {"AutopilotPlan.steps[0].tag: no object of the level carries the tag \"Nothing\""}},
        BadStep{"HoldOfNoKeyForNoTime",
                [](PlanStep& s, GameObject&) {
                  s.kind = "hold";
                  // The key is unknown and seconds keeps its default of 0, so both are named in
                  // one pass.
                  s.key = "Nope";
                },
                {"AutopilotPlan.steps[0].key: \"Nope\" is not a key",
                 "AutopilotPlan.steps[0].seconds: must be above 0 (it is 0)"}},
        BadStep{"DragWithNoPointNorEnd",
                [](PlanStep& s, GameObject&) {
                  s.kind = "drag";
                  // An unknown ending is reported with the list of valid ones, and the unset start
                  // point is still checked after it.
                  s.until = "never";
                },
                {"AutopilotPlan.steps[0].until: \"never\" is not a way for the step to end (time, shown, "
                 "hidden, still, near, out)",
                 "AutopilotPlan.steps[0].from: is not set (a point on the screen, in pixels)"}},
        BadStep{"DragOutOfNoZone",
                [](PlanStep& s, GameObject& plain) {
                  s.kind = "drag";
                  s.from = {260.0f, 220.0f};
                  // With the start point and the target filled in, the zone that "out" needs is
                  // the one thing left to name.
                  s.until = "out";
                  s.target = &plain;
                },
                {"AutopilotPlan.steps[0].zone: is not set"}},
        BadStep{"PressOfAnObjectWithoutAButton",
                [](PlanStep& s, GameObject& plain) {
                  s.kind = "press";
                  s.target = &plain;
                },
                {"AutopilotPlan.steps[0].target: \"Plain\" has no button"}}),
    [](const auto& row) { return std::string(row.param.what); });

}  // namespace
}  // namespace sitework::host

// One timeline per loader-arm, drill and rock step: the vehicle drives in (or the button is pressed)
// at 0, and each cue lists what switches at its stated delay.
#include <gtest/gtest.h>

#include "missions/drill_steps.hpp"
#include "missions/loader_steps.hpp"
#include "missions/step_timeline.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody_constraints.hpp"
#include "tasks/spinners.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// The blocks tested here are created as triggers, so "digger solid" starts out false and turns
// true when a step clears the trigger flag. The object must have a BoxCollider, as the pointer is
// used unchecked.
bool solid(GameObject& block) { return !block.get_component<physics::BoxCollider>()->is_trigger(); }
// Reads the collider's own switch and not whether the zone object is active, so a zone that is
// switched off can still count as armed.
bool armed(GameObject& zone) { return zone.get_component<physics::BoxCollider>()->enabled(); }
// Compares the whole mask: X and Z position frozen and nothing else. Any further constraint, or
// the lack of one of these two, makes it false.
bool axes_frozen(GameObject& v) {
  return v.get_component<physics::Rigidbody>()->constraints() ==
         (physics::constraints::kFreezePositionX | physics::constraints::kFreezePositionZ);
}

// The three working points where the player lowers the arm share one timeline; they differ in
// what comes with it.
struct ButtonRow {
  // Also becomes the suffix of the test name, so it has to be unique among the rows and made of
  // characters GoogleTest accepts.
  const char* member;
  // Adds the row's own step type and returns it as the common base, so that one test body can fill
  // in the fields of all three types.
  LoaderArmButtonStep& (*add)(GameObject& zone);
  // Index of the zone's child that must be off after the entry: 0 for Level41stParking, 1 for the
  // other two.
  std::size_t marker_child;
  bool parks;
  // True if the next zone is already on at the entry. No later cue changes it, so a false row
  // expects it to stay off to the end.
  bool next_zone;
  // Adds a blackout from 2 to 4 s after the press, with the loader moved to Loader_Other_Pos at 3
  // s, behind the black screen.
  bool black_screen;
  bool digger;
  float max_speed;  // after the end
};

// T has to derive from LoaderArmButtonStep. Each instantiation is a plain function whose address
// fits ButtonRow::add.
template <class T>
LoaderArmButtonStep& add_step(GameObject& zone) {
  return zone.add_component<T>();
}

// StepTimeline already brings the test base class, so WithParamInterface is used to add just the
// parameter.
class LoaderArmButton : public StepTimeline, public ::testing::WithParamInterface<ButtonRow> {};

// Two timelines: one from the entry, in which nothing may move on by itself, and one from the
// press, which lowers the arm and gives the loader back at 4 s.
TEST_P(LoaderArmButton, HoldsTheLoaderUntilThePressThenLowersTheArmAndHandsBackAfter4s) {
  const ButtonRow& row = GetParam();
  GameObject& button = thing("Loader_LowerButton", {}, false);
  GameObject& pose = thing("Loader_Pos", {4, 0.02f, 32});
  pose.transform().set_euler_angles({0, 90, 0});
  GameObject& other_pose = thing("Loader_Other_Pos", {-6, 0.02f, 40});
  GameObject& next_zone = thing("Next_Park_Point", {60, 0, 0}, false);
  GameObject& cam = thing("Cam", {}, false);
  GameObject& black = thing("BlackScreen", {}, false);
  GameObject& arm = sounding(animated("LoaderArm", "arm", false));
  GameObject& digger = thing("Digger_Cube", {30, 0, 0});
  digger.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
  GameObject& z = zone("Working_Point", {0, 0, 30});
  LoaderArmButtonStep& step = row.add(z);
  step.Loader = &car();
  step.Cam = &cam;
  step.LoaderArm = &arm;
  step.Loader_LowerButton = &button;
  step.Loader_Pos = &pose;
  step.Loader_Other_Pos = &other_pose;
  step.Next_Park_Point = &next_zone;
  step.BlackScreen = &black;
  step.Digger_Cube = &digger;
  const std::vector<Probe> probes = {{"button", [&] { return active(button); }},
                                     {"next zone", [&] { return active(next_zone); }},
                                     {"frozen", [&] { return kinematic(car()); }},
                                     {"driven", [&] { return driven(car()); }},
                                     {"at Loader_Pos", [&] { return at_pose(car(), pose); }},
                                     {"at Loader_Other_Pos", [&] { return at_pose(car(), other_pose); }},
                                     {"zone armed", [&] { return armed(z); }},
                                     {"marker", [&] { return active(z.child(row.marker_child)); }},
                                     {"cam", [&] { return active(cam); }},
                                     {"camera", [&] { return camera(); }},
                                     {"controls", [&] { return controls(); }},
                                     {"arm", [&] { return animating(arm) && state_of(arm) == "Loader_Arm"; }},
                                     {"arm sound", [&] { return playing(arm); }},
                                     {"black screen", [&] { return active(black); }},
                                     {"digger solid", [&] { return solid(digger); }}};
  enter(z);
  // The full state after the entry. The second timeline starts from the same list, with the
  // effects of the press added to it.
  std::vector<std::pair<std::string, bool>> held = {{"button", true},
                                                    {"next zone", row.next_zone},
                                                    {"frozen", true},
                                                    {"driven", false},
                                                    {"at Loader_Pos", row.parks},
                                                    {"at Loader_Other_Pos", false},
                                                    {"zone armed", false},
                                                    {"marker", false},
                                                    {"cam", true},
                                                    {"camera", false},
                                                    {"controls", false},
                                                    {"arm", false},
                                                    {"arm sound", false},
                                                    {"black screen", false},
                                                    {"digger solid", false}};
  expect_timeline(probes, {{0, held}, {5, {}}});  // it waits for the press
  EXPECT_TRUE(controller(car()).can_control()) << "the flag is left alone";

  // Called by its name, so the expectation fails if the step no longer has a method called this.
  EXPECT_TRUE(step.call_method("Loader_Arm_Lower"));
  entered_at_ = now();
  // These names are already in the list with other values; the later pair has to win. "button",
  // for example, is true in `held` above and false from the press on.
  held.insert(held.end(), {{"button", false}, {"arm", true}, {"arm sound", true}});
  std::vector<Cue> cues = {{0, held},
                           {3, {{"arm sound", false}}},
                           {4,
                            {{"cam", false},
                             {"camera", true},
                             {"controls", true},
                             {"frozen", false},
                             {"driven", true},
                             {"digger solid", row.digger}}}};
  if (row.black_screen) {
    // After this insertion the cues stand at 0, 2, 3 and 4 s, so index 2 below is the 3 s cue and
    // index 3 the 4 s cue. Changing the order of these lines would put the additions into the
    // wrong cues.
    cues.insert(cues.begin() + 1, {2, {{"black screen", true}}});
    cues[2].set.push_back({"at Loader_Other_Pos", true});
    cues[3].set.push_back({"black screen", false});
  }
  expect_timeline(probes, cues);
  // The limit is read once the loader is driven again: 15 for ParkingPoint11Level, 60 for the
  // other two rows.
  EXPECT_EQ(controller(car()).max_speed(), row.max_speed);
}

// Level41stParking is the row that has the next zone on at the entry and leaves the digger block a
// trigger; ParkingPoint9Level is the one that does not park the loader and shows the black screen.
INSTANTIATE_TEST_SUITE_P(Members, LoaderArmButton,
                         ::testing::Values(ButtonRow{"Level41stParking", add_step<Level41stParking>, 0, true,
                                                     true, false, false, 60.0f},
                                           ButtonRow{"ParkingPoint9Level", add_step<ParkingPoint9Level>, 1,
                                                     false, false, true, true, 60.0f},
                                           ButtonRow{"ParkingPoint11Level", add_step<ParkingPoint11Level>, 1,
                                                     true, false, false, true, 15.0f}),
                         [](const auto& row) { return std::string(row.param.member); });

// No button here: the arm starts by itself 2 s after the entry and stops at 5 s. The loader is
// held by frozen axes and not by a kinematic body, so "frozen" must stay false throughout.
TEST_F(StepTimeline, ParkingPoint12LevelLowersTheArmAt2sAndHandsOnAt6s) {
  GameObject& pose = thing("Loader_Pos", {4, 0.02f, 32});
  GameObject& next_zone = thing("NextParkPoint", {60, 0, 0}, false);
  GameObject& cam = thing("Cam", {}, false);
  GameObject& arm = sounding(animated("LoaderArm", "arm", false));
  GameObject& digger = thing("Digger_Cube", {30, 0, 0});
  digger.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
  GameObject& z = zone("Working_Point", {0, 0, 30});
  z.add_component<ParkingPoint12Level>([&](ParkingPoint12Level& s) {
    s.Loader = &car();
    s.Cam = &cam;
    s.LoaderArm = &arm;
    s.Loader_Pos = &pose;
    s.Digger_Cube = &digger;
    s.NextParkPoint = &next_zone;
  });
  enter(z);
  // "zone" joins three conditions, so its false at 0 s shows that at least one of them has ended,
  // and no later cue lets all three hold again. "arm lowering" also checks the direction, so the
  // same clip played backwards would not pass.
  expect_timeline(
      {{"axes frozen", [&] { return axes_frozen(car()); }},
       {"frozen", [&] { return kinematic(car()); }},
       {"driven", [&] { return driven(car()); }},
       {"parked", [&] { return at_pose(car(), pose); }},
       {"zone", [&] { return active(z) && armed(z) && active(z.child(1)); }},
       {"cam", [&] { return active(cam); }},
       {"camera", [&] { return camera(); }},
       {"controls", [&] { return controls(); }},
       {"arm lowering",
        [&] { return animating(arm) && state_of(arm) == "Loader_Arm" && direction_of(arm) == 1.0f; }},
       {"arm sound", [&] { return playing(arm); }},
       {"digger solid", [&] { return solid(digger); }},
       {"next zone", [&] { return active(next_zone); }}},
      {{0,
        {{"axes frozen", true},
         {"frozen", false},
         {"driven", false},
         {"parked", true},
         {"zone", false},
         {"cam", true},
         {"camera", false},
         {"controls", false},
         {"arm lowering", false},
         {"arm sound", false},
         {"digger solid", false},
         {"next zone", false}}},
       {2, {{"arm lowering", true}, {"arm sound", true}}},
       {5, {{"arm lowering", false}, {"arm sound", false}}},
       {6,
        {{"axes frozen", false},
         {"driven", true},
         {"cam", false},
         {"camera", true},
         {"controls", true},
         {"digger solid", true},
         {"next zone", true}}}});
}

// The rock pile takes two passes from the same zone: the first hands the loader back and re-arms
// the zone, the second ends the level.
class RockPile : public StepTimeline {
 protected:
  RockPile() {
    // Starts as a trigger so that the 7 s cue can show it turning solid.
    digger_.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
    // One rock already has a body and a collider of its own: it keeps them, one of each.
    rocks1_[0]->add_component<physics::Rigidbody>();
    rocks1_[0]->add_component<physics::MeshCollider>();
    zone_.add_component<ParkingPoint12Level1>([&](ParkingPoint12Level1& s) {
      s.Loader = &car();
      s.Cam = &cam_;
      s.LoaderArm = &arm_;
      s.Loader_Pos = &pose_;
      s.Digger_Cube = &digger_;
      s.Rock = &carried_;
      s.Truck = &truck_;
      s.Next_ParkingPoint = &next_zone_;
      s.Next_stone = &next_stone_;
      s.Tranform_Pos = &after_;
      // The step keeps two separate groups: the first pass drops these two rocks, the second pass
      // the three in Rocks2.
      s.Rocks = {rocks1_[0], rocks1_[1]};
      s.Rocks2 = {rocks2_[0], rocks2_[1], rocks2_[2]};
    });
  }
  // Wants exactly one body and one convex mesh collider with a mass of 0.5. The counts of 1 catch
  // a step that adds a second component to the rock that already has its own. The pointers are
  // tested first, so a rock without either gives false.
  static bool falling(GameObject* rock) {
    const auto* body = rock->get_component<physics::Rigidbody>();
    const auto* shape = rock->get_component<physics::MeshCollider>();
    return body && shape && shape->convex() && body->mass() == 0.5f &&
           rock->get_components<physics::Rigidbody>().size() == 1 &&
           rock->get_components<physics::MeshCollider>().size() == 1;
  }
  std::vector<Probe> probes() {
    // "cam" is true while the scene camera has taken over completely, with driving camera and
    // controls both off. The two truck probes compare parents, so a stone merely standing at the
    // truck's position does not count.
    return {{"frozen", [&] { return kinematic(car()); }},
            {"driven", [&] { return driven(car()); }},
            {"parked", [&] { return at_pose(car(), pose_); }},
            {"zone", [&] { return active(zone_); }},
            {"cam", [&] { return active(cam_) && !camera() && !controls(); }},
            {"front",
             [&] {
               return animating(arm_) && state_of(arm_) == "Wheel_Loader_Front" && direction_of(arm_) == 1.0f;
             }},
            {"front back", [&] { return animating(arm_) && direction_of(arm_) == -1.0f; }},
            {"first rocks fall", [&] { return falling(rocks1_[0]) && falling(rocks1_[1]); }},
            {"second rocks fall",
             [&] { return falling(rocks2_[0]) && falling(rocks2_[1]) && falling(rocks2_[2]); }},
            {"rock on truck", [&] { return carried_.transform().parent() == &truck_.transform(); }},
            {"next stone on truck", [&] { return next_stone_.transform().parent() == &truck_.transform(); }},
            {"moved on", [&] { return at_pose(car(), after_); }},
            {"digger solid", [&] { return solid(digger_); }},
            {"next zone", [&] { return active(next_zone_); }},
            {"next stone", [&] { return active(next_stone_); }},
            {"loader", [&] { return active(car()); }},
            {"success dialog", [&] { return success_panel(); }}};
  }

  GameObject& pose_ = thing("Loader_Pos", {4, 0.02f, 32});
  GameObject& after_ = thing("Tranform_Pos", {-10, 0.02f, 20});
  GameObject& next_zone_ = thing("Next_ParkingPoint", {60, 0, 0}, false);
  GameObject& cam_ = thing("Cam", {}, false);
  GameObject& arm_ = animated("LoaderArm", "arm", false);
  GameObject& digger_ = thing("Digger_Cube", {30, 0, 0});
  GameObject& truck_ = thing("Truck", {-20, 0, 0});
  GameObject& carried_ = thing("Rock", {-20, 3, 0});
  // Switched off until the first pass ends at 7 s; the second pass then attaches it to the truck
  // at 4 s, as the first pass does with carried_.
  GameObject& next_stone_ = thing("Next_stone", {-20, 3, 0}, false);
  // Pointers, because C++ has no arrays of references. The objects are not owned here.
  GameObject* rocks1_[2] = {&rock("Rock1", {-30, 8, 0}), &rock("Rock2", {-30, 8, 3})};
  GameObject* rocks2_[3] = {&rock("Rock3", {-40, 8, 0}), &rock("Rock4", {-40, 8, 3}),
                            &rock("Rock5", {-40, 8, 6})};
  GameObject& zone_ = zone("Rock_Pile", {0, 0, 30});
};

TEST_F(RockPile, TheFirstPassHandsTheLoaderBackAt7sAndTheSecondEndsTheLevelAt9s) {
  auto& step = *zone_.get_component<ParkingPoint12Level1>();
  enter(zone_);
  // The complete state at the first entry; the second pass reuses it with the lasting results of
  // the first one turned to true.
  const std::vector<std::pair<std::string, bool>> start = {{"frozen", true},
                                                           {"driven", false},
                                                           {"parked", true},
                                                           {"zone", true},
                                                           {"cam", true},
                                                           {"front", false},
                                                           {"front back", false},
                                                           {"first rocks fall", false},
                                                           {"second rocks fall", false},
                                                           {"rock on truck", false},
                                                           {"next stone on truck", false},
                                                           {"moved on", false},
                                                           {"digger solid", false},
                                                           {"next zone", false},
                                                           {"next stone", false},
                                                           {"loader", true},
                                                           {"success dialog", false}};
  // The front runs forward from 2 to 4 s and back from 4 to 6 s, and the rocks fall at the turning
  // point. The loader is moved at 6 s but stays frozen until 7 s.
  expect_timeline(
      probes(),
      {{0, start},
       {2, {{"front", true}}},
       {4, {{"front", false}, {"front back", true}, {"first rocks fall", true}, {"rock on truck", true}}},
       {6, {{"front back", false}, {"parked", false}, {"moved on", true}}},
       {7,
        {{"frozen", false},
         {"driven", true},
         {"cam", false},
         {"digger solid", true},
         {"next zone", true},
         {"next stone", true},
         {"zone", false}}}});
  EXPECT_EQ(step.Counter, 1);
  // The zone is off by now, so active_self() reads the child's own flag, which does not depend on
  // its parent.
  EXPECT_TRUE(armed(zone_) && zone_.child(1).active_self()) << "re-armed while switched off";

  // The loader has to leave first, so that driving in again counts as a new entry.
  leave();
  zone_.set_active(true);  // what a later step of the level does
  enter(zone_);
  // Five results of the first pass last: the fallen rocks, the rock on the truck, the solid
  // digger, the next zone and the next stone. All other probes start again from the values in
  // `start`.
  std::vector<std::pair<std::string, bool>> second = start;
  for (auto& [name, value] : second) {
    if (name == "first rocks fall" || name == "rock on truck" || name == "digger solid" ||
        name == "next zone" || name == "next stone")
      value = true;
  }
  // Same course as the first pass up to 6 s, but with the second group of rocks and the next
  // stone. At 7 s nothing is handed back, and at 9 s the loader disappears as the success dialog
  // opens.
  expect_timeline(
      probes(),
      {{0, second},
       {2, {{"front", true}}},
       {4,
        {{"front", false}, {"front back", true}, {"second rocks fall", true}, {"next stone on truck", true}}},
       {6, {{"front back", false}, {"parked", false}, {"moved on", true}}},
       {7, {}},  // still held: the level is ending
       {9, {{"loader", false}, {"success dialog", true}}}});
  EXPECT_EQ(step.Counter, 2);
}

// The button appears 1 s after the entry. The press frees the vehicle and starts the drill at
// once, while the level camera keeps the view for one more second.
TEST_F(StepTimeline, ParkingPoint8LevelReleasesAtThePressAndGivesTheCameraBack1sLater) {
  GameObject& button = thing("Drill_Button", {}, false);
  GameObject& level_cam = thing("Level_Cam", {}, false);
  GameObject& drill = sounding(thing("Drill"));
  // Disabled at the start, because the "drill" probe wants the rotation and the sound together and
  // must begin as false.
  drill.add_component<Rotator>([](Rotator& r) {
    r.localRotationSpeed = {0, 0, 360};
    r.set_enabled(false);
  });
  GameObject& z = zone("Drill_Point", {0, 0, 30});
  auto& step = z.add_component<ParkingPoint8Level>([&](ParkingPoint8Level& s) {
    s.Current_Vehicle = &car();
    s.Drill_Button = &button;
    s.Drill = &drill;
    s.Level_Cam = &level_cam;
  });
  const std::vector<Probe> probes = {
      {"frozen", [&] { return kinematic(car()); }},
      {"may drive", [&] { return may_drive(car()); }},
      {"parked", [&] { return at_pose(car(), z.child(0)); }},
      {"muted", [&] { return muted(car()); }},
      {"zone", [&] { return armed(z) && active(z.child(1)); }},
      {"controls", [&] { return controls(); }},
      {"level cam", [&] { return active(level_cam); }},
      {"camera", [&] { return camera(); }},
      {"button", [&] { return active(button); }},
      {"drill", [&] { return drill.get_component<Rotator>()->enabled() && playing(drill); }}};
  enter(z);
  // The test never sets Cube: the step has to fill it with the zone's first child, which is also
  // the parking pose.
  EXPECT_EQ(step.Cube.get(), &z.child(0));
  expect_timeline(probes, {{0,
                            {{"frozen", true},
                             {"may drive", false},
                             {"parked", true},
                             {"muted", true},
                             {"zone", false},
                             {"controls", false},
                             {"level cam", true},
                             {"camera", false},
                             {"button", false},
                             {"drill", false}}},
                           {1, {{"button", true}}}});
  // Presses 1 s after the button came up. The clock is reset after the press, so the 1 s cue below
  // lies about 3 s after the entry.
  run_to(2.0);
  EXPECT_TRUE(step.call_method("Drill_Button_Func"));
  entered_at_ = now();
  expect_timeline(probes, {{0,
                            {{"frozen", false},
                             {"may drive", true},
                             {"parked", true},
                             {"muted", false},
                             {"zone", false},
                             {"controls", true},
                             {"level cam", true},
                             {"camera", false},
                             {"button", false},
                             {"drill", true}}},
                           {1, {{"level cam", false}, {"camera", true}}}});
  EXPECT_EQ(controller(car()).max_speed(), 15.0f);
}

TEST_F(StepTimeline, ParkingPoint10LevelShowsTheBlackScreenFrom4sTo6sAndLeavesTheExcavatorAt5) {
  GameObject& pose = thing("Vehicle_Pos", {4, 0.02f, 32});
  GameObject& black = thing("BlackScreen", {}, false);
  GameObject& drill = sounding(animated("Drill", "body", false, false));
  GameObject& hand = thing("Excavator_Hand");
  GameObject& body = sounding(animated("Excavator_Body", "body", false));
  GameObject& arm = animated("Excavator_Arm", "body", false);
  GameObject& z = zone("Drill_Point", {0, 0, 30});
  z.add_component<ParkingPoint10Level>([&](ParkingPoint10Level& s) {
    s.CurrentVehicle = &car();
    s.Vehicle_Pos = &pose;
    s.BlackScreen = &black;
    s.Drill = &drill;
    s.Excavator_Hand = &hand;
    s.Excavator_Body = &body;
    s.Excavator_Arm = &arm;
  });
  // One step before the vehicle arrives: the hand was created active and must be off by now, with
  // the drill showing.
  step();
  EXPECT_FALSE(active(hand));
  EXPECT_TRUE(active(drill));
  enter(z);
  // "body turns" wants animation and sound, "body animation" just the first. At 5 s only "body
  // turns" ends, so the sound stops while the animation stays on. The drill starts in that same
  // moment, behind the black screen, and keeps running after 6 s.
  expect_timeline(
      {{"axes frozen", [&] { return axes_frozen(car()); }},
       {"may drive", [&] { return may_drive(car()); }},
       {"parked", [&] { return at_pose(car(), pose); }},
       {"muted", [&] { return muted(car()); }},
       {"zone", [&] { return armed(z) && active(z.child(1)); }},
       {"controls", [&] { return controls(); }},
       {"body turns", [&] { return animating(body) && playing(body); }},
       {"body animation", [&] { return animating(body); }},
       {"drill", [&] { return animating(arm) && animating(drill) && playing(drill); }},
       {"black screen", [&] { return active(black); }}},
      {{0,
        {{"axes frozen", true},
         {"may drive", false},
         {"parked", true},
         {"muted", false},
         {"zone", false},
         {"controls", false},
         {"body turns", false},
         {"body animation", false},
         {"drill", false},
         {"black screen", false}}},
       {2, {{"body turns", true}, {"body animation", true}}},
       {4, {{"black screen", true}}},
       {5, {{"body turns", false}, {"drill", true}}},
       {6, {{"black screen", false}, {"axes frozen", false}, {"may drive", true}, {"controls", true}}}});
  EXPECT_EQ(controller(car()).max_speed(), 5.0f);
  // The excavator was held by frozen axes, so its body must not be left kinematic either.
  EXPECT_FALSE(kinematic(car()));
}

// The rock itself is the trigger. Touching the bucket attaches it to the holder at once, and the
// loader stays held for 3 s while the arm comes up.
TEST_F(StepTimeline, RockParentTransformGoesIntoTheBucketOnceAndHandsTheLoaderBack3sLater) {
  GameObject& arm = animated("Loader_Arm", "arm", true);
  GameObject& holder = thing("Holder", {5, 2, 30});
  holder.transform().set_euler_angles({0, 45, 0});
  GameObject& after = thing("Transform_Cube", {-10, 0.02f, 20});
  GameObject& stone = thing("Rock", {0, 0.5f, 30});
  stone.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
  auto& pick_up = stone.add_component<Rock_Parent_Transform>([&](Rock_Parent_Transform& s) {
    s.Rock_Parent_Transform_Pos = &holder;
    s.Loader_Arm = &arm;
    s.Loader = &car();
    s.Transform_Cube = &after;
  });
  // Far from the rock at z = 30, so that the first steps cause no contact before the test brings
  // the bucket in.
  GameObject& bucket = thing("Bucket", {0, 0.5f, -60});
  bucket.set_tag("Bucket");
  bucket.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_is_kinematic(true); });
  bucket.add_component<physics::BoxCollider>();
  step();
  // Has the same kind of body and collider as the bucket, so the tag is what tells the two apart.
  GameObject& untagged = thing("Stick", {0, 0.5f, -80});
  untagged.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_is_kinematic(true); });
  untagged.add_component<physics::BoxCollider>();
  enter(stone, &untagged);
  // No delayed call may be pending, which shows that the touch of the untagged object did not
  // start the sequence.
  EXPECT_FALSE(pick_up.is_invoking()) << "only the bucket picks it up";

  enter(stone, &bucket);
  // "arm up" is the Loader_Arm clip running backwards, hence the direction of -1. "trigger" reads
  // the rock's collider, which goes off at the pick-up and stays off, so the bucket cannot set it
  // off a second time.
  const std::vector<Probe> probes = {
      {"in the bucket",
       [&] { return stone.transform().parent() == &holder.transform() && at_pose(stone, holder); }},
      {"loader held", [&] { return kinematic(car()); }},
      {"controls", [&] { return controls(); }},
      {"arm up",
       [&] { return animating(arm) && state_of(arm) == "Loader_Arm" && direction_of(arm) == -1.0f; }},
      {"trigger", [&] { return stone.get_component<physics::BoxCollider>()->enabled(); }},
      {"loader placed", [&] { return at_pose(car(), after); }}};
  expect_timeline(
      probes,
      {{0,
        {{"in the bucket", true},
         {"loader held", true},
         {"controls", false},
         {"arm up", true},
         {"trigger", false},
         {"loader placed", false}}},
       {3, {{"loader held", false}, {"controls", true}, {"arm up", false}, {"loader placed", true}}}});
}

}  // namespace
}  // namespace sitework::game::testing

namespace sitework::game::testing {
namespace {

// The rocks are bodies of their own once they fall: they land on what is under them, ride along
// with it and drop off when it tips, all by the simulation.
TEST_F(RockPile, FallenRocksLandRideWithTheTruckAndDropWhenItTips) {
  // Puts the truck under the first two rocks: they hang at x = -30 with z = 0 and z = 3, and 1.5
  // is the middle between them.
  truck_.transform().set_position({-30, 0, 1.5f});
  auto& bed =
      truck_.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_is_kinematic(true); });
  // The bed is centred at y = 1 and 0.5 high, so its top lies at 1.25. A rock at rest is expected
  // at 1.5, with its centre 0.25 above that. The 8 along z reach from -2.5 to 5.5 and cover both
  // rocks.
  truck_.add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
    b.set_center({0, 1, 0});
    b.set_size({6, 0.5f, 8});
  });
  // The second rock had no body of its own, so this one moves with the components the step gives
  // it.
  GameObject& rock = *rocks1_[1];
  // Called directly, which leaves out the entry and the 4 s of arm movement before the rocks fall.
  zone_.get_component<ParkingPoint12Level1>()->Rocks_Fall();
  // Five steps are 0.1 s, in which a rock starting from rest falls a few centimetres. It must be
  // below 8 but still above 7.
  step(5);
  EXPECT_LT(rock.transform().position().y, 8.0f);
  EXPECT_GT(rock.transform().position().y, 7.0f) << "it falls, it is not put down";

  // Two more seconds, enough to fall the 6.5 m to the bed and come to rest.
  step(100);
  EXPECT_NEAR(rock.transform().position().y, 1.5f, 0.05f) << "resting on the bed";
  // The ride is measured from here and not from the rock's starting place, as the landing may have
  // shifted it a little.
  const float x_before = rock.transform().position().x;
  // The truck pulls away gently (1 m/s² for 2 s, then as much braking): 4 m in 4 s.
  for (int i = 1; i <= 200; ++i) {
    const float t = 0.02f * static_cast<float>(i);
    // Distance covered at time t. Both halves give 2 m at t = 2, so the path has no jump; at t = 3
    // it is 3.5 m and at t = 4 the full 4 m, with the speed back at zero.
    const float driven = t <= 2.0f ? 0.5f * t * t : 4.0f - 0.5f * (4.0f - t) * (4.0f - t);
    // The target is an absolute position, built from the start at -30 each time, so no rounding
    // error adds up over the 200 steps.
    bed.move_position({-30 + driven, 0, 1.5f});
    step();
  }
  EXPECT_NEAR(rock.transform().position().x - x_before, 4.0f, 0.2f) << "carried by the moving truck";
  EXPECT_NEAR(rock.transform().position().y, 1.5f, 0.05f);

  for (int i = 1; i <= 50; ++i) {
    // Tips the bed about the z axis by 1.2 degrees a step, reaching 60 degrees after 50 steps,
    // which is one second.
    bed.move_rotation(core::euler_to_quat({0, 0, 1.2f * i}));
    step();
  }
  // Three seconds for the rock to slide off and fall. The limit of 0.5 lies well below the 1.5 it
  // had on the level bed.
  step(150);
  EXPECT_LT(rock.transform().position().y, 0.5f) << "dropped to the ground";
}

}  // namespace
}  // namespace sitework::game::testing

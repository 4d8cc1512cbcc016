// The excavator: its button chain, its two operation rigs worked by the virtual axes, the digger at
// the sand pile, and the crawler track.
#include <gtest/gtest.h>

#include "missions/parts_scene.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "vehicles/excavator_chain_rotation.hpp"
#include "vehicles/excavator_controllers.hpp"
#include "vehicles/excavator_digger.hpp"
#include "vehicles/excavator_rigs.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// --- The button chain.

class ButtonChain : public PartsScene {
 protected:
  // Sets the level before the component exists, because the chain's ending depends on it: level 5
  // ends by itself, level 6 takes two passes, and level 12 does not end.
  void build(int level) {
    GlobalScripts::CurrLevelIndex = level;
    bucket = &animated("Bucket", {"BucketAnimationclose", "BucketAnimationopen"});
    hand = &animated("Hand", {"handdown", "handup"});
    arm = &animated("Arm", {"Excavator_Arm_Left", "Excavator_Arm_Right"});
    truck_snow = &thing("Truck_Snow", {0, 1, 0}, false);
    // Each pose has its own position and scale, so using the wrong index cannot go unnoticed. The
    // second-level test expects index 1 after the first pass and index 2 after the second.
    mud = {&thing("Mud0", {5, 1, 5}), &thing("Mud1", {6, 1, 6}), &thing("Mud2", {7, 2, 7})};
    mud[1]->transform().set_local_scale({1, 0.5f, 1});
    mud[2]->transform().set_local_scale({1, 1, 1.5f});
    // All six buttons are created hidden, so the one found showing after the first step was shown
    // by the chain.
    chain = &thing("Chain").add_component<ExcavatorControllers>([&](ExcavatorControllers& c) {
      c.Bucket = bucket;
      c.Excavator_Hand = hand;
      c.Full_Arm_Excavator = arm;
      c.Excavator_Hand_Button_Down = &thing("HandDown", {}, false);
      c.Bucket_Close = &thing("BucketClose", {}, false);
      c.Excavator_Hand_Button_UP = &thing("HandUp", {}, false);
      c.Full_Arm_Excavator_Left = &thing("Left", {}, false);
      c.Bucket_Open = &thing("BucketOpen", {}, false);
      c.Full_Arm_Excavator_Right = &thing("Right", {}, false);
      c.Bucket_Snow = &thing("Bucket_Snow", {}, false);
      c.Snow_Particles = &thing("Snow_Particles", {}, false);
      c.Truck_Snow = truck_snow;
      c.MudPosition = mud;
    });
    // The step lets the chain start and show its first button; mark() then sets the zero that
    // run_to() counts from.
    step();
    mark();
  }
  // Presses each button of one pass as soon as it shows, the last one only when asked.
  void pass(bool swing_right = true) {
    // The handlers are called directly on the component, in chain order, so the button objects
    // serve only as the sign that a step is due.
    const std::pair<const char*, void (ExcavatorControllers::*)()> presses[] = {
        {"HandDown", &ExcavatorControllers::Excavator_Hand_Down_Function},
        {"BucketClose", &ExcavatorControllers::Bucket_Close_Function},
        {"HandUp", &ExcavatorControllers::Excavator_Hand_Up_Function},
        {"Left", &ExcavatorControllers::Full_Arm_Excavator_Left_Function},
        {"BucketOpen", &ExcavatorControllers::Bucket_Open_Function},
        {"Right", &ExcavatorControllers::Full_Arm_Excavator_Right_Function}};
    for (const auto& [button, handler] : presses) {
      if (!swing_right && handler == &ExcavatorControllers::Full_Arm_Excavator_Right_Function) return;
      while (!active(object(button)) && core::Time::timeScale() > 0.0f && now() < entered_at_ + 60) step();
      // The wait above also ends when time is stopped or when 60 s have gone by, so a button that
      // does not show fails here by name instead of looping. A failed ASSERT leaves pass() only;
      // the calling test carries on.
      ASSERT_TRUE(active(object(button))) << button;
      (chain->*handler)();
    }
  }
  // Names come out in chain order whatever order they were shown in, and a result of one name also
  // proves that the other five are hidden.
  std::vector<std::string> shown_buttons() {
    std::vector<std::string> out;
    for (const char* b : {"HandDown", "BucketClose", "HandUp", "Left", "BucketOpen", "Right"})
      if (active(object(b))) out.emplace_back(b);
    return out;
  }

  GameObject* bucket = nullptr;
  GameObject* hand = nullptr;
  GameObject* arm = nullptr;
  GameObject* truck_snow = nullptr;
  std::vector<core::Ref<GameObject>> mud;
  ExcavatorControllers* chain = nullptr;
};

// Each handler is called at the moment its button falls due, 2 s after the last. Only the
// animation state is checked on the way; the visible results are checked as a timeline after the
// last press.
TEST_F(ButtonChain, EachPressPlaysItsStateAndShowsTheNextButton2sLater) {
  build(5);
  EXPECT_EQ(shown_buttons(), std::vector<std::string>{"HandDown"});
  const std::vector<Probe> probes = {{"hand down", [&] { return active(object("HandDown")); }},
                                     {"bucket close", [&] { return active(object("BucketClose")); }},
                                     {"hand up", [&] { return active(object("HandUp")); }},
                                     {"left", [&] { return active(object("Left")); }},
                                     {"bucket open", [&] { return active(object("BucketOpen")); }},
                                     {"right", [&] { return active(object("Right")); }},
                                     {"bucket load", [&] { return active(object("Bucket_Snow")); }},
                                     {"particles", [&] { return active(object("Snow_Particles")); }},
                                     {"truck load", [&] { return active(*truck_snow); }},
                                     {"success", [&] { return success_panel(); }}};
  chain->Excavator_Hand_Down_Function();
  EXPECT_EQ(state_of(*hand), "handdown");
  run_to(2.0);
  chain->Bucket_Close_Function();
  EXPECT_EQ(state_of(*bucket), "BucketAnimationclose");
  run_to(4.0);
  chain->Excavator_Hand_Up_Function();
  EXPECT_EQ(state_of(*hand), "handup");
  run_to(6.0);
  chain->Full_Arm_Excavator_Left_Function();
  EXPECT_EQ(state_of(*arm), "Excavator_Arm_Left");
  run_to(8.0);
  chain->Bucket_Open_Function();
  EXPECT_EQ(state_of(*bucket), "BucketAnimationopen");
  // From the last press on: the right swing shows at 10 s and, at this level, the level ends 4 s
  // later whether or not the player swings.
  mark();
  // Times count from the mark just set at 8 s, so entry 2 is 10 s and entry 6 is 14 s after the
  // first press. The load passes from bucket to truck in the same instant, at 2.
  expect_timeline(probes,
                  {{0,
                    {{"hand down", false},
                     {"bucket close", false},
                     {"hand up", false},
                     {"left", false},
                     {"bucket open", false},
                     {"right", false},
                     {"bucket load", true},
                     {"particles", true},
                     {"truck load", false},
                     {"success", false}}},
                   {2, {{"right", true}, {"bucket load", false}, {"particles", false}, {"truck load", true}}},
                   {6, {{"success", true}}}});
  EXPECT_EQ(log_.count("Mission Success"), 1);
}

TEST_F(ButtonChain, TheSecondLevelTakesTwoPassesWithTheLoadAtEachPose) {
  build(6);
  // The right swing is the last thing pass() calls and no step follows, so the first button must
  // be back as soon as that handler returns.
  pass();
  EXPECT_EQ(shown_buttons(), std::vector<std::string>{"HandDown"}) << "the second pass starts";
  EXPECT_EQ(truck_snow->transform().position(), mud[1]->transform().position());
  EXPECT_EQ(truck_snow->transform().local_scale(), mud[1]->transform().local_scale());
  // Waiting must not end this level: the end that level 5 reaches without a right swing has to
  // stay away after the first pass.
  run_to(30);
  EXPECT_FALSE(success_panel());
  mark();
  pass();
  EXPECT_EQ(truck_snow->transform().position(), mud[2]->transform().position());
  EXPECT_EQ(truck_snow->transform().local_scale(), mud[2]->transform().local_scale());
  EXPECT_TRUE(shown_buttons().empty());
  // Taken right after the second right swing. The wait below is capped at 10 s, so a dialog that
  // does not come gives a difference near 10 and fails the check against 4.
  const double swung = now();
  while (!success_panel() && now() < swung + 10) step();
  EXPECT_NEAR(now() - swung, 4.0, 0.03);
  EXPECT_EQ(chain->counter, 2);
}

TEST_F(ButtonChain, AtAnyOtherLevelTheChainStopsAfterTheRightSwing) {
  build(12);
  pass();
  // Far longer than any delay in the chain, so a late button or a late success dialog would have
  // appeared by now.
  run_to(60);
  EXPECT_TRUE(shown_buttons().empty());
  EXPECT_FALSE(success_panel());
  EXPECT_EQ(truck_snow->transform().position(), core::Vec3(0, 1, 0)) << "the poses are the second level's";
}

TEST_F(ButtonChain, ShortPosesAreNamedAtTheSecondLevelAndTheLoadStaysPut) {
  GlobalScripts::CurrLevelIndex = 6;
  // Created inactive so that the one-entry list is in place before the object comes to life and
  // its content is checked.
  GameObject& chain_object = thing("Short_Chain", {}, false);
  auto& c = chain_object.add_component<ExcavatorControllers>(
      [&](ExcavatorControllers& s) { s.MudPosition = {&thing("OnlyPose")}; });
  chain_object.set_active(true);
  // A single copy, so that begin() and end() below belong to the same list.
  const auto errors = content_errors();
  // One entry fills index 0 only. The second level needs indexes 1 and 2, and the message names
  // the first one missing.
  EXPECT_NE(
      std::find(
          errors.begin(), errors.end(),
          "scenes/mission.json:Short_Chain:ExcavatorControllers.MudPosition: has no element 1 (1 given)"),
      errors.end());
  c.Right_Button();  // with nothing set: reported, never a crash
  EXPECT_FALSE(success_panel());
}

// --- The rigs, worked through the virtual axes.

class Rigs : public PartsScene {
 protected:
  // Builds the objects that both rigs use. The rigs themselves are added later by arm_rig() and
  // boom_rig(), on the same holder, so a test can have either or both.
  Rigs() {
    holder = &thing("Rigs", {0, 2, 0});
    hum = &sounding(thing("Hydraulic"));
    click = &sounding(thing("Release"));
    arm_joint = &thing("Arm_Joint");
    bucket_joint = &thing("Bucket_Joint");
    body = &thing("Body");
    boom = &thing("Boom");
    // The rigs pick sounds by position: index 1 is the release click and index 2 the running hum.
    // The first entry only keeps the other two in place.
    sounds = {&thing("Unused"), click, hum};
  }
  FreeLookCam1& arm_rig(bool excavator_only = true) {
    return holder->add_component<FreeLookCam1>([&](FreeLookCam1& r) {
      r.m_Target = &arm_joint->transform();
      r.Target2 = &bucket_joint->transform();
      r.Audios = sounds;
      r.checkforExcavatoronly = excavator_only;
    });
  }
  FreeLookCam2& boom_rig() {
    return holder->add_component<FreeLookCam2>([&](FreeLookCam2& r) {
      r.Target2 = &boom->transform();
      r.Audios = sounds;
      r.SetTarget(&body->transform());
    });
  }
  // Folds the upper half of the circle to negative angles so that a pitch can be compared with a
  // tilt: 315 becomes -45.
  static float pitch(GameObject& o) {
    const float x = o.transform().euler_angles().x;
    return x > 180.0f ? x - 360.0f : x;
  }
  static float yaw(GameObject& o) { return o.transform().euler_angles().y; }
  // Counts every click played so far. The count does not go back to zero between parts of a test,
  // so callers compare it with an earlier value.
  int clicks() {
    int n = 0;
    for (const audio::PlayRecord& r : audio::AudioSystem::current().plays()) n += r.source == "Release";
    return n;
  }

  GameObject* holder = nullptr;
  GameObject* hum = nullptr;
  GameObject* click = nullptr;
  GameObject* arm_joint = nullptr;
  GameObject* bucket_joint = nullptr;
  GameObject* body = nullptr;
  GameObject* boom = nullptr;
  std::vector<core::Ref<GameObject>> sounds;
};

// The starting tilt of -70 lies outside the default limits and stays until the first frame, which
// pulls both joints to the lower limit of -45.
TEST_F(Rigs, TheArmRigStartsAt70DegreesAndTheDefaultLimitsClampItTo45) {
  FreeLookCam1& rig = arm_rig();
  EXPECT_EQ(rig.m_TiltAngle, -70.0f);
  EXPECT_EQ(rig.TiltAngle1, -70.0f);
  step();
  EXPECT_EQ(rig.m_TiltAngle, -45.0f);
  EXPECT_EQ(rig.TiltAngle1, -45.0f);
  EXPECT_NEAR(pitch(*bucket_joint), -45.0f, 1e-3f);
  EXPECT_NEAR(pitch(*arm_joint), -45.0f, 1e-3f);
}

TEST_F(Rigs, EachAxisTurnsItsJointPerFrameWithinTheLimits) {
  FreeLookCam1& rig = arm_rig();
  // Starting from 90 keeps the yaw between 0 and 360 in all rows, so it can be compared with the
  // look angle without folding.
  rig.m_LookAngle = 90.0f;
  step();  // -45, -45
  struct Row {
    const char* axis;
    float value;
    int frames;
    float look, bucket, arm;
  };
  // The rows build on each other. Ten frames at 1.5 take the look from 90 to 105, and four at half
  // stick the other way take it to 102. A hundred frames would lift the bucket by 150, from -15 to
  // 135, but it stops at 75.
  const Row rows[] = {
      {"Joystick Move X", 1.0f, 10, 105.0f, -45.0f, -45.0f},  // 1.5 degrees a frame
      {"Joystick Move X", -0.5f, 4, 102.0f, -45.0f, -45.0f},
      {"Joystick Move Y", 1.0f, 20, 102.0f, -15.0f, -45.0f},
      {"Joystick Move Y", 1.0f, 100, 102.0f, 75.0f, -45.0f},  // held at the upper limit
      {"Horizontal", -1.0f, 20, 102.0f, 75.0f, -15.0f},       // the arm tilts the other way
      {"Horizontal", 1.0f, 100, 102.0f, 75.0f, -45.0f},
  };
  // The checks follow the release without another step, so they see the angles of the last frame
  // in which the axis was held.
  for (const Row& r : rows) {
    input().hold_axis(r.axis, r.value);
    step(r.frames);
    input().release_axis(r.axis);
    EXPECT_NEAR(rig.m_LookAngle, r.look, 1e-3f) << r.axis;
    EXPECT_NEAR(rig.m_TiltAngle, r.bucket, 1e-3f) << r.axis;
    EXPECT_NEAR(rig.TiltAngle1, r.arm, 1e-3f) << r.axis;
    EXPECT_NEAR(yaw(*arm_joint), r.look, 1e-3f) << r.axis;
    EXPECT_NEAR(yaw(*holder), r.look, 1e-3f) << "the rig itself turns with the yaw";
  }
}

TEST_F(Rigs, TheReleaseClickSoundsOnceWhenTheBucketStickIsLetGoOnlyOnTheExcavator) {
  for (const bool excavator : {true, false}) {
    SCOPED_TRACE(excavator);
    // Both settings run in one scene, so the rig from the first round must go before the next is
    // added, or two would answer the same stick. In the first round there is nothing to remove.
    for (auto* rig : holder->get_components<FreeLookCam1>()) core::destroy(*rig);
    step();
    // The first round leaves a click in the play log, so the second measures from this count and
    // not from zero.
    const int before = clicks();
    arm_rig(excavator);
    step(5);
    EXPECT_EQ(clicks(), before) << "no click at the start";
    input().hold_axis("Joystick Move Y", 0.5f);
    step(5);
    EXPECT_TRUE(playing(*hum));
    input().release_axis("Joystick Move Y");
    // A single frame is enough for both effects: the click starts and the hum stops in the first
    // frame that finds the stick released.
    step();
    EXPECT_EQ(clicks(), before + (excavator ? 1 : 0));
    EXPECT_FALSE(playing(*hum));
    step(10);
    EXPECT_EQ(clicks(), before + (excavator ? 1 : 0)) << "once per release";
  }
}

TEST_F(Rigs, TheBoomRigSlewsTheBodyAndTiltsOnlyWithinTheContentsLimits) {
  FreeLookCam2& rig = boom_rig();
  // Both axes are held together, so the unchanged tilt shows that the limits hold the boom and not
  // a lack of input. Ten frames at 1.5 give the 15 degrees of slew.
  input().hold_axis("Mouse X", 1.0f);
  input().hold_axis("Mouse Y", 1.0f);
  step(10);
  EXPECT_NEAR(rig.m_LookAngle, 15.0f, 1e-3f);
  EXPECT_NEAR(yaw(*body), 15.0f, 1e-3f);
  EXPECT_EQ(rig.m_TiltAngle, 0.0f) << "by default the boom does not tilt";
  EXPECT_TRUE(playing(*hum));
  // The lower limit is given as a positive size: 30 allows a tilt down to -30. Ten frames reach
  // -15; twenty more would reach -45 but stop at -30.
  rig.m_TiltMin = 30.0f;
  rig.m_TiltMax = 20.0f;
  step(10);
  EXPECT_NEAR(rig.m_TiltAngle, -15.0f, 1e-3f) << "Mouse Y up lowers the boom";
  EXPECT_NEAR(pitch(*boom), -15.0f, 1e-3f);
  step(20);
  EXPECT_NEAR(rig.m_TiltAngle, -30.0f, 1e-3f);
  input().release_axis("Mouse X");
  input().release_axis("Mouse Y");
  step(5);
  EXPECT_TRUE(playing(*hum)) << "this rig never stops its sound";
}

TEST_F(Rigs, NothingTurnsWhileADialogHasStoppedTime) {
  FreeLookCam1& arm = arm_rig();
  FreeLookCam2& boom_side = boom_rig();
  step();
  // Stopped only after one normal step, so both rigs have started. Frames still run below, and the
  // rigs must ignore the held axes in them.
  core::Time::setTimeScale(0.0f);
  input().hold_axis("Joystick Move X", 1.0f);
  input().hold_axis("Mouse X", 1.0f);
  step(10);
  EXPECT_EQ(arm.m_LookAngle, 0.0f);
  EXPECT_EQ(boom_side.m_LookAngle, 0.0f);
}

TEST_F(Rigs, ShortSoundListsAndMissingJointsAreNamedAndTheRigStandsStill) {
  // The rig gets one sound and no joints. The errors are read before any step, so they must be
  // reported as the component comes up.
  FreeLookCam1& rig = holder->add_component<FreeLookCam1>([&](FreeLookCam1& r) { r.Audios = {click}; });
  const auto errors = content_errors();
  for (const char* e : {"scenes/mission.json:Rigs:FreeLookCam1.Audios: has no element 2 (1 given)",
                        "scenes/mission.json:Rigs:FreeLookCam1.m_Target: is not set",
                        "scenes/mission.json:Rigs:FreeLookCam1.Target2: is not set"})
    EXPECT_NE(std::find(errors.begin(), errors.end(), e), errors.end()) << e;
  input().hold_axis("Joystick Move Y", 1.0f);
  step(5);
  // A working rig would have pulled -70 to -45 in its first frame, so the unchanged value proves
  // that it skips its whole update and not just the input.
  EXPECT_EQ(rig.m_TiltAngle, -70.0f);
}

// --- The digger at the sand pile.

class Digger : public Rigs {
 protected:
  // Sets up a complete digging scene for one level. The bucket base's tag is a parameter because
  // the digger reacts only when its own object is tagged as a base.
  void build(int level, const char* own_tag = "Base") {
    GlobalScripts::CurrLevelIndex = level;
    // Both rigs go on the holder before the digger is added, because the digger turns them to
    // their start angles when it comes up.
    arm = &arm_rig();
    boom_side = &boom_rig();
    // The order counts: index 2 must be the object that carries the two rigs, since the digger
    // looks for them there.
    operation = {&thing("Excavator_Controls"), &thing("Excavator_Camera"), holder};
    setup().ExcavatorObjs = operation;
    pile = &thing("Sand_Pile", {0, 0, 20});
    pile->set_tag("sand");
    // The height is twice the radius, so the shape is a ball of radius 1 centred one unit above
    // the pile's origin.
    pile->add_component<physics::CapsuleCollider>([](physics::CapsuleCollider& c) {
      c.set_radius(1.0f);
      c.set_height(2.0f);
      c.set_center({0, 1, 0});
    });
    // The digger shrinks the pile through its first child, so this child is the one whose scale
    // the tests read.
    core::GameObject::create("Heap", &pile->transform());
    dig_animation = &animated("Excavator", {"Play"}, false);
    truck_load = &animated("Truck_Load", {"Sand_Truck", "SandTruckNExt"}, true);
    truck_load->set_active(false);
    // Starts 40 units from the pile, so there is no contact until dig() moves it.
    base = &thing("Bucket_Base", {0, 1, -20});
    base->set_tag(own_tag);
    // Kinematic, so that physics does not push or drop the bucket and it stays where the test puts
    // it.
    base->add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_is_kinematic(true); });
    base->add_component<physics::BoxCollider>([](physics::BoxCollider& b) {
      b.set_is_trigger(true);
      b.set_size({1, 1, 1});
    });
    digger = &base->add_component<Excavator_Digger>([&](Excavator_Digger& d) {
      d.Bucket_Snow = &thing("Bucket_Load", {}, false);
      d.Dust_particle = &thing("Dust", {}, false);
      d.Excavator_Animator = dig_animation;
      d.Truck_Snow = {truck_load, &thing("Truck_Load2", {}, false)};
      d.FillAgain_Text = &thing("Fill_Again", {}, false);
    });
    step();
  }
  // The bucket touches the pile and, while its collider is off, swings away again.
  void dig() {
    // Puts the bucket at the centre of the pile's collider, so the following step is sure to find
    // the two overlapping. The clock is marked after that step, which makes the contact time zero.
    base->transform().set_position(pile->transform().position() + core::Vec3(0, 1, 0));
    step();
    mark();
    // The bucket has to leave while the colliders are off; left in the pile, it would touch the
    // sand again when they come back at 12 s and could start another dig. A digger that ignored
    // the contact keeps its colliders on and the bucket stays.
    if (!colliders()) lift();
  }
  void lift() {
    base->transform().set_position({0, 1, -20});
    step();
  }
  // True only with both colliders on, so a false result means that at least one is off, not that
  // both are.
  bool colliders() {
    return pile->get_component<physics::CapsuleCollider>()->enabled() &&
           base->get_component<physics::BoxCollider>()->enabled();
  }
  bool rigs_on() { return active(*holder) && active(*operation[0]) && active(*operation[1]); }

  FreeLookCam1* arm = nullptr;
  FreeLookCam2* boom_side = nullptr;
  std::vector<core::Ref<GameObject>> operation;
  GameObject* pile = nullptr;
  GameObject* dig_animation = nullptr;
  GameObject* truck_load = nullptr;
  GameObject* base = nullptr;
  Excavator_Digger* digger = nullptr;
};

TEST_F(Digger, AtTheLoaderLevelTheRigsStartTurnedFurther) {
  // At this level the boom starts at 65 and the arm at 67, where level 5 starts both at 90.
  build(32);
  EXPECT_EQ(boom_side->m_LookAngle, 65.0f);
  EXPECT_EQ(arm->m_LookAngle, 67.0f);
  EXPECT_EQ(arm->m_TiltAngle, -45.0f) << "-70, clamped in the first frame";
}

TEST_F(Digger, EachLoadTakes12sAndTheSecondEndsTheLevel) {
  build(5);
  const auto heap_scale = [&] { return pile->child(0).transform().local_scale(); };
  // The probe for the smaller pile matches the exact scale after the first load, and the truck
  // load probe needs both truck objects showing.
  const std::vector<Probe> probes = {
      {"digging", [&] { return animating(*dig_animation) && state_of(*dig_animation) == "Play"; }},
      {"colliders", [&] { return colliders(); }},
      {"rigs", [&] { return rigs_on(); }},
      {"bucket load", [&] { return active(object("Bucket_Load")); }},
      {"dust", [&] { return active(object("Dust")); }},
      {"truck load", [&] { return active(*truck_load) && active(object("Truck_Load2")); }},
      {"fill again", [&] { return active(object("Fill_Again")); }},
      {"pile smaller", [&] { return heap_scale() == core::Vec3(0.8f, 1.2f, 1.1f); }},
      {"success", [&] { return success_panel(); }}};
  EXPECT_EQ(boom_side->m_LookAngle, 90.0f);
  EXPECT_EQ(arm->m_LookAngle, 90.0f);
  // Moved off the start angle on purpose: only a real reset at 12 s can bring it back to 90.
  arm->m_LookAngle = 10.0f;
  dig();
  EXPECT_EQ(digger->counter, 1);
  EXPECT_EQ(digger->Sand.get(), pile);
  // The bucket fills at 3 s and the truck at 9, so for one second both show a load. Colliders and
  // rigs stay off until 12 s, which keeps the player from digging again in the middle of a load.
  expect_timeline(probes,
                  {{0,
                    {{"digging", true},
                     {"colliders", false},
                     {"rigs", false},
                     {"bucket load", false},
                     {"dust", false},
                     {"truck load", false},
                     {"fill again", false},
                     {"pile smaller", false},
                     {"success", false}}},
                   {3, {{"bucket load", true}, {"pile smaller", true}}},
                   {8, {{"dust", true}}},
                   {9, {{"truck load", true}}},
                   {10, {{"bucket load", false}, {"dust", false}, {"fill again", true}}},
                   {12, {{"fill again", false}, {"digging", false}, {"colliders", true}, {"rigs", true}}}});
  EXPECT_EQ(arm->m_LookAngle, 90.0f) << "the rigs were put back to their start";
  EXPECT_EQ(state_of(*truck_load), "Sand_Truck");

  // The bucket was lifted away during the first load, so this is a new contact, and the clock
  // starts again from it.
  dig();
  EXPECT_EQ(digger->counter, 2);
  // Just past the 9 s at which the truck load is shown, now in its second state.
  run_to(9.1);
  EXPECT_EQ(state_of(*truck_load), "SandTruckNExt");
  EXPECT_EQ(pile->child(0).transform().local_scale(), core::Vec3(0.5f, 1.0f, 0.8f));
  // Checks just before and just after 12 s pin the end of the level to that moment.
  run_to(11.9);
  EXPECT_FALSE(success_panel());
  run_to(12.1);
  EXPECT_TRUE(success_panel());
}

TEST_F(Digger, SandIntoADiggerThatIsNotABaseDoesNothing) {
  build(5, "Untagged");
  dig();
  EXPECT_EQ(digger->counter, 0);
  EXPECT_FALSE(animating(*dig_animation));
  EXPECT_TRUE(colliders() && rigs_on());
}

// Here the dig starts its animation, is counted and switches the rigs off, but the timed routine
// of level 5 does not run. Twenty seconds is well past the 12 that routine would take.
TEST_F(Digger, AwayFromTheLoadingLevelTheContentTakesOver) {
  build(31);
  dig();
  run_to(20);
  EXPECT_EQ(digger->counter, 1);
  EXPECT_TRUE(animating(*dig_animation));
  EXPECT_FALSE(rigs_on()) << "nothing but the content brings the rigs back";
  EXPECT_FALSE(active(object("Bucket_Load")));
  // Called with one load counted it must do nothing. The counter is then set to 2 by hand, without
  // a second dig, to show that the count alone decides.
  digger->Success_Condition();
  EXPECT_FALSE(success_panel());
  digger->counter = 2;
  digger->Success_Condition();
  EXPECT_TRUE(success_panel());
}

TEST_F(Digger, AShortLoadListIsNamedAndTheRoutineSkipsWhatIsMissing) {
  build(5);
  // Shortened after the digger has come up with a full list, so the gap is met by the running
  // routine and not by a check at the start.
  digger->Truck_Snow.resize(1);
  dig();
  run_to(13);
  const auto errors = content_errors();
  EXPECT_NE(
      std::find(errors.begin(), errors.end(),
                "scenes/mission.json:Bucket_Base:Excavator_Digger.Truck_Snow: has no element 1 (1 given)"),
      errors.end());
  EXPECT_TRUE(rigs_on()) << "the routine went on to its end";
}

TEST_F(Digger, AShortOperationListOrAMissingRigIsNamedWhenTheLevelComesUp) {
  struct Row {
    std::size_t objects;
    bool arm_rig;
    const char* error;
  };
  // The first row has the rigs but gives only two objects; the second gives all three but leaves
  // the arm rig off. Each row must bring its own message.
  const Row rows[] = {
      {2, true,
       "scenes/mission.json:Level/Dig_Base:Excavator_Digger.ExcavatorObjs: has no element 2 (2 given)"},
      {3, false,
       "scenes/mission.json:Level/Dig_Base:Excavator_Digger.ExcavatorObjs: \"Bare_Rigs\" has no FreeLookCam1 "
       "rig"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.error);
    GameObject& bare = thing("Bare_Rigs");
    if (r.arm_rig) {
      bare.add_component<FreeLookCam1>([&](FreeLookCam1& rig) {
        // One transform serves as both joints, which keeps the rig's own messages about unset
        // joints out of the list.
        rig.m_Target = rig.Target2 = &bare.transform();
        rig.Audios = sounds;
      });
    }
    bare.add_component<FreeLookCam2>([&](FreeLookCam2& rig) {
      rig.Target2 = &bare.transform();
      rig.Audios = sounds;
    });
    std::vector<core::Ref<GameObject>> objects = {&thing("Controls"), &thing("Camera"), &bare};
    // With 2 the object carrying the rigs is dropped from the end; with 3 the list stays whole.
    objects.resize(r.objects);
    setup().ExcavatorObjs = objects;
    // The digger is built under an inactive parent, so its checks wait until the level is
    // activated, by which time every field is set. The parent also gives the path Level/Dig_Base
    // in the messages.
    GameObject& level = thing("Level", {}, false);
    GameObject& dig_base = GameObject::create("Dig_Base", &level.transform());
    dig_base.set_tag("Base");
    dig_base.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
    dig_base.add_component<Excavator_Digger>(
        [&](Excavator_Digger& d) { d.Excavator_Animator = &animated("Dig", {"Play"}); });
    level.set_active(true);
    const auto errors = content_errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), r.error), errors.end())
        << ::testing::PrintToString(errors);
    step();  // the start angles: skipped, never a crash
  }
}

// --- The crawler track.

class Track : public PartsScene {
 protected:
  // Gives the track a material of its own with a main texture entry, whose offset is what the
  // component scrolls and offset() reads back.
  ExcavatorChainRotation& track(GameObject& vehicle) {
    GameObject& t = thing("Track");
    auto& material = render::RuntimeAssets::current().new_material("Track");
    material.add_texture("_MainTex", {});
    t.add_component<render::MeshRenderer>([&](render::MeshRenderer& r) { r.set_shared_material(&material); });
    return t.add_component<ExcavatorChainRotation>(
        [&](ExcavatorChainRotation& c) { c.Excavator = &vehicle; });
  }
  core::Vec2 offset() {
    return object("Track").get_component<render::MeshRenderer>()->material()->main_texture_offset();
  }
};

TEST_F(Track, ScrollsInStepsOfAHalfTenthWithTheDrivenVehicleEachWayAndStandsWithIt) {
  ExcavatorChainRotation& t = track(car());
  step(10);
  EXPECT_TRUE(t.controable);
  EXPECT_EQ(offset(), core::Vec2(0.0f)) << "standing";
  // Rounds to the nearest multiple of 0.05 and measures the gap: 0.15 fits, while 0.17 rounds to
  // 0.15 and misses by 0.02.
  const auto on_the_grid = [](float y) { return std::abs(std::nearbyint(y / 0.05f) * 0.05f - y) < 1e-5f; };
  // Gas drives forward and must make the offset negative; Brake from a standstill drives in
  // reverse and must make it positive.
  for (const auto& [pedal, sign] : {std::pair{"Gas", -1.0f}, std::pair{"Brake", 1.0f}}) {
    input().hold_axis(pedal, 1.0f);
    step(50);
    input().release_axis(pedal);
    // The speed is positive both ways, so the direction shows only in the sign of the offset.
    EXPECT_GT(t.speed, 0) << pedal;
    EXPECT_EQ(offset(), core::Vec2(0.0f, t.roundtemp)) << pedal;
    EXPECT_TRUE(on_the_grid(offset().y)) << offset().y;
    EXPECT_GT(offset().y * sign, 0.0f) << pedal << ": forward scrolls one way, reverse the other";
    // The pedal is a plain character pointer; wrapping one side in std::string compares the text
    // and not the addresses. The opposite pedal slows the vehicle to under 1, so that the reverse
    // run does not begin with forward speed left over.
    input().hold_axis(pedal == std::string("Gas") ? "Brake" : "Gas", 1.0f);  // brake to a stop
    while (car().get_component<vehicle::VehicleController>()->speed() >= 1.0f) step();
    // Releases both, since which one was held depends on the round.
    input().release_axis("Gas");
    input().release_axis("Brake");
    step();
  }
}

}  // namespace
}  // namespace sitework::game::testing

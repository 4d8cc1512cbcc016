/*
 * Loads the GamePlay scene for one content index at a time and checks what the level setup leaves
 * behind: which roots and vehicles are on, where the vehicles stand, what the cameras follow, how
 * the shared materials look and what was logged. The fixture's play() stores the index, clears the
 * log, loads the scene, lets a test change the ConstructionManager and then steps one frame, in
 * which the setup does its work. Helpers go through ConstructionManager::instance at each call, so
 * they read the scene loaded last. Expected values come partly from the setup and theme tables and
 * partly from the start positions in Levels. One plain test checks the table itself and needs no
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flow/construction_manager.hpp"
#include "flow/game_dialogs.hpp"
#include "flow/global_scripts.hpp"
#include "flow/level_manger.hpp"
#include "flow/level_playlist.hpp"
#include "flow/level_setup.hpp"
#include "game/hooks.hpp"
#include "game/registration.hpp"
#include "host/host_classes.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/virtual_joystick.hpp"
#include "platform/vehicle/mobile_controls.hpp"
#include "platform/vehicle/orbit_camera.hpp"
#include "platform/vehicle/vehicle_camera.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "vehicles/excavator_rigs.hpp"

namespace sitework::game {
namespace {

using core::GameObject;

// The vehicle fields of ConstructionManager, by the names the table uses.
const char* const kVehicles[] = {"Excavator",  "truck",     "Loader",    "Big_Truck",
                                 "RoadRoller", "WaterTank", "SmallTruck"};

// The shipped "GamePlay" scene, set up for one content index at a time.
class LevelSetup : public ::testing::Test {
 protected:
  // Classes are registered before a scene is loaded. EXPECT does not stop the constructor, so the
  // build list is tested again before it is dereferenced; without that, a failed read would go on
  // to use an empty optional.
  LevelSetup() {
    register_all_classes();
    host::register_host_classes();  // the levels carry the autopilot's plans
    auto& content = engine_.service<scene::Content>();
    content.set_root(SITEWORK_CONTENT_DIR);
    scene::ContentErrors errors;
    auto list = scene::BuildList::read(content, errors);
    EXPECT_TRUE(list.has_value());
    if (list) scenes().set_build_list(*list);
    // Runs a queued action during the frame's Input phase, as a button press would arrive. The
    // exchange empties action_ before the call, so an action runs once, and one that queues
    // another leaves it for a later frame.
    engine_.add_hook(core::Phase::Input, [this] {
      if (auto action = std::exchange(action_, {})) action();
    });
  }
  // The current level is kept outside the fixture, so it is put back to 0 to keep one test's index
  // from leaking into the next.
  ~LevelSetup() override { set_current_level(0); }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  // Loads the scene for the level; `before_start` runs between the load and the first frame.
  ConstructionManager& play(int index, const std::function<void(ConstructionManager&)>& before_start = {}) {
    // The index has to be stored before the load, because the scene sets itself up for the current
    // level. Clearing the log here means that checks made after play() see lines of this load
    // only, even when a test plays several levels in a row.
    set_current_level(index);
    log_.clear();
    EXPECT_TRUE(scenes().load("GamePlay"));
    if (before_start) before_start(*ConstructionManager::instance);
    engine_.step(20'000);
    return *ConstructionManager::instance;
  }
  ConstructionManager& cm() { return *ConstructionManager::instance; }
  GameObject& vehicle(const char* field) { return *(cm().*vehicle_field(field)); }
  // Maps the names in kVehicles to member pointers, so that tests can loop over vehicles by name.
  // The map is built on the first call and then reused. A misspelt name makes at() throw
  // std::out_of_range, which fails the test instead of picking a wrong vehicle.
  static core::Ref<GameObject> ConstructionManager::*vehicle_field(const std::string& field) {
    static const std::map<std::string, core::Ref<GameObject> ConstructionManager::*> fields = {
        {"Excavator", &ConstructionManager::Excavator},   {"truck", &ConstructionManager::truck},
        {"Loader", &ConstructionManager::Loader},         {"Big_Truck", &ConstructionManager::Big_Truck},
        {"RoadRoller", &ConstructionManager::RoadRoller}, {"WaterTank", &ConstructionManager::WaterTank},
        {"SmallTruck", &ConstructionManager::SmallTruck}};
    return fields.at(field);
  }
  vehicle::VehicleController& controller(const char* field) {
    return *vehicle(field).get_component<vehicle::VehicleController>();
  }
  // The result follows the order of kVehicles, so expected lists have to be written in that order:
  // Excavator comes before truck.
  std::vector<std::string> active_vehicles() {
    std::vector<std::string> out;
    for (const char* v : kVehicles)
      if (vehicle(v).active_in_hierarchy()) out.emplace_back(v);
    return out;
  }
  core::Transform* orbit_target() {
    return cm().DrivingCamera->get_component<vehicle::OrbitCamera>()->target();
  }
  // An unset reference counts as inactive, so a false result means either switched off (itself or
  // through a parent) or not there at all.
  bool active(const core::Ref<GameObject>& object) { return object && object->active_in_hierarchy(); }
  // Where a vehicle stands on the ground; the first physics step has already let it settle.
  static std::pair<float, float> ground_xz(const core::Vec3& p) {
    // Rounds to hundredths so that tiny shifts from the physics step do not break an exact
    // comparison: 36.004 becomes 3600.4, rounds to 3600 and gives 36.0. Height is left out, since
    // settling changes it.
    return {std::round(p.x * 100.0f) / 100.0f, std::round(p.z * 100.0f) / 100.0f};
  }
  static std::pair<float, float> ground_xz(const core::Ref<GameObject>& o) {
    return ground_xz(o->transform().position());
  }
  static std::pair<float, float> ground_xz(const core::Ref<core::Transform>& t) {
    return ground_xz(t->position());
  }
  int controls_mode() {
    return cm().DrivingControls->get_component<vehicle::MobileControls>()->controller_mode();
  }
  // Looks at each root's own switch, not at its parents, and keeps the order of ActiveLevels.
  std::vector<std::string> active_level_roots() {
    std::vector<std::string> out;
    for (const auto& root : LevelManger::Instance->ActiveLevels)
      if (root->active_self()) out.push_back(root->name());
    return out;
  }

  // Returns the texts and not a count, so that comparing with an empty list prints the offending
  // messages when it fails.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const core::LogLine& line : log_.lines())
      if (line.level == core::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  // Declared before the engine, so the capture is constructed first and destroyed last, and lines
  // written while the engine goes down still find it alive.
  core::LogCapture log_;
  core::Engine engine_;
  std::function<void()> action_;
};

// The theme counts add up to the row count, 19 + 28 + 5 = 52, so no row can carry a theme beyond
// these three. Valid indices are 0 to 51; the lookups at -1 and 52 test both edges and must give
// null.
TEST(LevelSetupTable, HasARowPerLevelWithTheDesignsThemes) {
  std::map<Theme, int> themes;
  for (const LevelSetupRow& row : level_setup_rows()) ++themes[row.theme];
  EXPECT_EQ(level_setup_rows().size(), 52u);
  EXPECT_EQ(themes[Theme::Snow], 19);
  EXPECT_EQ(themes[Theme::Forest], 28);
  EXPECT_EQ(themes[Theme::Desert], 5);
  EXPECT_EQ(level_setup_row(-1), nullptr);
  EXPECT_EQ(level_setup_row(52), nullptr);
}

// Every level switches on its own root and no other, puts its player vehicle (if any) in charge,
// writes its marker first and leaves the controls on the touch layout.
TEST_F(LevelSetup, EveryLevelStartsOnItsOwnRootWithItsPlayerVehicle) {
  // Markers that need spelling out. An index without an entry is expected to log its own number,
  // so index 12 looks for "12", while index 6 looks for "6666" and index 1 for two lines in a row.
  const std::map<int, std::vector<std::string>> markers = {{0, {"0000"}}, {1, {"1", "1.2"}}, {6, {"6666"}},
                                                           {7, {"7777"}}, {8, {"888"}},      {9, {"99999"}},
                                                           {29, {"29"}}};
  for (int index = 0; index < 52; ++index) {
    play(index);
    const LevelSetupRow& row = *level_setup_row(index);
    // Content indices count from 0 and root names from 1, so index 0 must switch on Level1 alone.
    EXPECT_EQ(active_level_roots(), std::vector<std::string>{"Level" + std::to_string(index + 1)}) << index;
    const auto expected =
        markers.count(index) ? markers.at(index) : std::vector<std::string>{std::to_string(index)};
    // The marker is the setup's first line; other lines of the level may come before it.
    const auto lines = log_.texts();
    const auto first = std::find(lines.begin(), lines.end(), expected.front());
    ASSERT_NE(first, lines.end()) << index;
    // Compares as many lines as the marker has, starting at the first match. The min keeps the
    // slice inside the log: if index 1 logged "1" as its very last line, the slice would hold one
    // line and the comparison would fail instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(first, first + std::min<long>(lines.end() - first, expected.size())),
              expected)
        << index;
    // Some rows name no player vehicle; for those only the root, marker, controls and errors are
    // checked here.
    if (row.player) {
      EXPECT_TRUE(active(cm().*row.player.field)) << index;
      EXPECT_EQ(cm().currentplayer, cm().*row.player.field) << index;
    }
    EXPECT_EQ(controls_mode(), 0) << index;
    EXPECT_EQ(errors(), std::vector<std::string>{}) << index;
  }
}

// At index 5 the vehicles are scenery to be worked with, not driven. Both stay visible, but their
// bodies are kinematic, so physics cannot move them, and their controllers are off. The excavator
// remains the current player with its engine running, while the truck's engine is stopped.
TEST_F(LevelSetup, TheExcavatorOperationLevelFreezesBothVehiclesAndSwapsTheModes) {
  play(5);
  EXPECT_EQ(active_vehicles(), (std::vector<std::string>{"Excavator", "truck"}));
  EXPECT_EQ(cm().currentplayer, cm().Excavator);
  for (const char* v : {"Excavator", "truck"}) {
    EXPECT_TRUE(vehicle(v).get_component<physics::Rigidbody>()->is_kinematic()) << v;
    EXPECT_FALSE(controller(v).enabled()) << v;
    EXPECT_EQ(controller(v).max_engine_sound_volume(), 0.0f) << v;
  }
  EXPECT_FALSE(controller("truck").can_control());
  EXPECT_FALSE(controller("truck").engine_running()) << "its running engine was killed";
  EXPECT_TRUE(controller("Excavator").engine_running());
  EXPECT_FALSE(active(cm().DrivingCamera));
  EXPECT_FALSE(active(cm().DrivingControls));
  for (const auto& o : cm().DrivingObjs) EXPECT_FALSE(active(o)) << o->name();
  // Guards the loop below, which would pass without checking a thing on an empty list. The next
  // test also relies on the entries at 0 and 2.
  ASSERT_GE(cm().ExcavatorObjs.size(), 3u);
  for (const auto& o : cm().ExcavatorObjs) EXPECT_TRUE(active(o)) << o->name();
  EXPECT_EQ(orbit_target(), &cm().Excavator->transform());
  EXPECT_EQ(controls_mode(), 0);
  const ConstructionManager::Positions& start = cm().Levels[5];
  EXPECT_EQ(ground_xz(cm().truck), ground_xz(start.TruckPosition));
  EXPECT_EQ(ground_xz(cm().Excavator), ground_xz(start.ExcavatorPosition));
}

// With the rigs on the operation-mode object, as the excavator's content gives them, the setup
// starts both and fingers on on-screen sticks turn the excavator's joints through the axes.
TEST_F(LevelSetup, TheOperationLevelStartsBothRigsAndTheSticksTurnTheJoints) {
  play(5);
  GameObject& holder = *cm().ExcavatorObjs.at(2);
  auto* boom = holder.get_component<FreeLookCam2>();
  auto* arm = holder.get_component<FreeLookCam1>();
  ASSERT_TRUE(boom && arm);
  EXPECT_TRUE(active(cm().ExcavatorObjs.at(2)));
  EXPECT_TRUE(boom->enabled() && arm->enabled());
  // The boom rig turns the excavator's body, which is why the body's yaw is compared with the
  // rig's look angle further down.
  EXPECT_EQ(boom->m_Target.get(), &cm().Excavtor_Body->transform());
  EXPECT_TRUE(errors().empty()) << "the rigs are all the operation level needs";

  // The operation mode's own sticks: the right one slews and raises the boom, the left one turns
  // the arm and tilts the bucket.
  const auto stick = [&](const char* name) -> ui::VirtualJoystick& {
    return *cm().ExcavatorObjs.at(0)->find_child(name)->get_component<ui::VirtualJoystick>();
  };
  ui::VirtualJoystick& slew = stick("Sticks/Joystick Right");
  ui::VirtualJoystick& bucket = stick("Sticks/Joystick Left");

  // Two fingers: one pushes the boom stick right and up (0.8, 0.6), the other the arm stick up.
  auto& input = input::InputService::current();
  // Both fingers first rest on the centres of their sticks for one frame. That registers the
  // touches without any deflection, so the angles read next are a true baseline and the later move
  // counts as a drag of the same two fingers.
  input.hold_touch(1, slew.screen_rect().center());
  input.hold_touch(2, bucket.screen_rect().center());
  engine_.run_frames(1, 20'000);
  const float boom_yaw = boom->m_LookAngle;  // where the level's digger turned both rigs
  const float arm_yaw = arm->m_LookAngle;
  // An offset of 100 units is full deflection, so (80, 60) gives 0.8 across and 0.6 up, and (0,
  // 100) gives a full push up.
  input.hold_touch(1, slew.screen_rect().center() + core::Vec2(80, 60));
  input.hold_touch(2, bucket.screen_rect().center() + core::Vec2(0, 100));
  engine_.run_frames(10, 20'000);
  // Ten frames at 1.5 degrees times 0.8 give 12 degrees of yaw. The same rate times 0.6 gives 9
  // degrees of boom tilt, counted downwards from 0 because up is negative there, and a full push
  // gives the bucket 15 degrees, from -45 to -30.
  EXPECT_NEAR(boom->m_LookAngle, boom_yaw + 12.0f, 1e-3f) << "1.5 degrees a frame at full right";
  EXPECT_NEAR(cm().Excavtor_Body->transform().euler_angles().y, boom_yaw + 12.0f, 1e-3f) << "the body slews";
  EXPECT_NEAR(boom->m_TiltAngle, -9.0f, 1e-3f) << "up raises the boom";
  EXPECT_NEAR(arm->m_TiltAngle, -45.0f + 15.0f, 1e-3f) << "the bucket tilts up from its limit";
  // The left stick was pushed straight up, so the arm's yaw must not have changed at all; hence
  // the exact comparison.
  EXPECT_EQ(arm->m_LookAngle, arm_yaw);
  input.lift_touch(1);
  input.lift_touch(2);
  // Five more frames at the old deflection would add another 6 degrees, well outside the
  // tolerance, so a stick that kept its value after the touch was lifted would show up here.
  engine_.run_frames(5, 20'000);
  EXPECT_NEAR(boom->m_LookAngle, boom_yaw + 12.0f, 1e-3f) << "let go, the boom stays";
}

// These indices have no player to hand over, so currentplayer and the orbit target must stay empty
// and the driving camera and controls stay off. The road is still changed: it gets the modified
// mesh, and the bridge is switched off.
TEST_F(LevelSetup, LevelsWithoutAVehicleLeaveThePlayerAsTheSceneHasIt) {
  for (int index : {23, 25, 26}) {
    play(index);
    EXPECT_TRUE(active_vehicles().empty()) << index;
    EXPECT_FALSE(cm().currentplayer) << index;
    EXPECT_EQ(orbit_target(), nullptr) << index;
    EXPECT_FALSE(active(cm().DrivingCamera)) << index;
    EXPECT_FALSE(active(cm().DrivingControls)) << index;
    EXPECT_FALSE(active(cm().Bridge)) << index;
    EXPECT_EQ(cm().Road->get_component<render::MeshFilter>()->shared_mesh(), cm().Road_Modified.get())
        << index;
  }
}

// The truck is visible but only parked: its controller is disabled and the object holding its
// sounds is off. With no one driving, the orbit camera gets no target, unlike in the levels with a
// player vehicle.
TEST_F(LevelSetup, TheParkedSmallTruckLevelSetsNoOrbitTarget) {
  play(30);
  EXPECT_EQ(active_vehicles(), std::vector<std::string>{"SmallTruck"});
  EXPECT_FALSE(controller("SmallTruck").enabled());
  EXPECT_FALSE(vehicle("SmallTruck").find_child("All Audio Sources")->active_self());
  EXPECT_EQ(orbit_target(), nullptr);
  EXPECT_FALSE(active(cm().DrivingCamera));
  EXPECT_FALSE(active(cm().DrivingControls));
}

// The tanker has no start position of its own in these levels and takes the road roller's. Indices
// 16 and 19 leave its speed as the scene sets it, at 45, while 48 and 50 lower it to 20 and also
// set the engine torque to 2000.
TEST_F(LevelSetup, TheWaterTankerStartsWhereTheRoadRollerWould) {
  struct Row {
    int index;
    float max_speed;
  };
  const float scene_speed = 45.0f;  // as the tanker comes in the scene
  for (const Row& row : {Row{16, scene_speed}, Row{19, scene_speed}, Row{48, 20.0f}, Row{50, 20.0f}}) {
    play(row.index);
    EXPECT_EQ(active_vehicles(), std::vector<std::string>{"WaterTank"}) << row.index;
    EXPECT_EQ(ground_xz(cm().WaterTank), ground_xz(cm().Levels[row.index].RoadRollerPositon)) << row.index;
    EXPECT_EQ(orbit_target(), &cm().WaterTank->transform()) << row.index;
    EXPECT_EQ(controller("WaterTank").max_speed(), row.max_speed) << row.index;
    if (row.index >= 48) {
      EXPECT_EQ(controller("WaterTank").engine_torque(), 2000.0f);
      EXPECT_TRUE(active(cm().DrivingCamera));
    }
  }
}

// The truck cannot be controlled in either level, but the excavator is held back at index 3 only;
// at 38 it must still accept control. Both cameras are checked because they follow different
// things: the vehicle camera takes the loader's controller, the orbit camera its transform.
TEST_F(LevelSetup, TheLoaderLevelsHoldTheOtherVehiclesBackAndFollowTheLoader) {
  struct Row {
    int index;
    bool excavator_held;
  };
  for (const Row& row : {Row{3, true}, Row{38, false}}) {
    play(row.index);
    EXPECT_EQ(cm().currentplayer, cm().Loader);
    EXPECT_FALSE(controller("truck").can_control()) << row.index;
    EXPECT_EQ(controller("Excavator").can_control(), !row.excavator_held) << row.index;
    EXPECT_EQ(cm().DrivingCamera->get_component<vehicle::VehicleCamera>()->target(), &controller("Loader"));
    EXPECT_EQ(orbit_target(), &cm().Loader->transform());
    EXPECT_EQ(controller("Loader").max_speed(), 10.0f);
    EXPECT_EQ(ground_xz(cm().Loader), ground_xz(cm().Levels[row.index].WheelLoaderPosition));
  }
}

TEST_F(LevelSetup, AClearStartFlagLeavesTheVehicleWhereTheSceneHasItAndTheRestOfTheRowStillApplies) {
  // The flag is cleared after the load and before the first frame, so the setup already sees it
  // cleared. The truck then stays at (36, 20), its place in the scene, while player, orbit target
  // and dirt are still set.
  play(40, [](ConstructionManager& m) { m.Levels[40].Usingbigtruckposition = false; });
  EXPECT_EQ(ground_xz(cm().Big_Truck), std::make_pair(36.0f, 20.0f));
  EXPECT_EQ(cm().currentplayer, cm().Big_Truck);
  EXPECT_EQ(orbit_target(), &cm().Big_Truck->transform());
  EXPECT_TRUE(active(cm().Dirt_Snow));

  // A second load without the change brings back the flag as the content has it, and now the truck
  // is moved to its start position. This shows that the flag alone made the difference above.
  play(40);
  EXPECT_EQ(ground_xz(cm().Big_Truck), ground_xz(cm().Levels[40].BigTruckPosition));
}

// Two rows with driving limits of their own: index 28 moves the big truck's camera to a distance
// of 20 and shows the bridge fence, and index 37 shows the cement cubes and gives the truck a
// speed of 20 with a torque of 2000.
TEST_F(LevelSetup, TheHeavyTruckOverTheFencedBridgeBacksItsCameraOff) {
  play(28);
  EXPECT_EQ(vehicle("Big_Truck").get_component<vehicle::VehicleCameraSettings>()->camera_distance, 20.0f);
  EXPECT_TRUE(active(cm().BridgeFence));
  play(37);
  for (const auto& cube : cm().CementCubes) EXPECT_TRUE(active(cube));
  EXPECT_EQ(controller("truck").max_speed(), 20.0f);
  EXPECT_EQ(controller("truck").engine_torque(), 2000.0f);
}

// Assets live for the whole run: each theme must overwrite all four shared materials, or the
// previous level's theme would show through.
TEST_F(LevelSetup, EachThemeOverwritesAllFourSharedMaterials) {
  struct Row {
    int index;
    Theme theme;
  };
  // The order matters. Each step changes the theme, and the last one returns to Snow after Desert,
  // so a material that one theme fails to overwrite would keep values from the step before.
  for (const Row& row :
       {Row{0, Theme::Snow}, Row{7, Theme::Forest}, Row{12, Theme::Desert}, Row{9, Theme::Snow}}) {
    play(row.index);
    const ThemeRow& theme = theme_row(row.theme);
    // Pairs each material the scene's objects share with the theme's own source. The theme row
    // holds member pointers, so the source is looked up on the ConstructionManager of the scene
    // just loaded.
    const std::pair<render::Material*, render::Material*> pairs[] = {
        {cm().Orignal_Road_Mat.get(), (cm().*theme.road.field).get()},
        {cm().Orignal_Ground_Mat.get(), (cm().*theme.ground.field).get()},
        {cm().Wall_Orignal_Mat.get(), (cm().*theme.wall.field).get()},
        {cm().Plan_Orignal_Mat.get(), (cm().*theme.plane.field).get()}};
    for (const auto& [shared, source] : pairs) {
      ASSERT_TRUE(shared && source);
      // The loop below visits the source's values only. Comparing the sizes as well catches an
      // extra value that an earlier theme left behind in the shared material.
      EXPECT_EQ(shared->floats().size(), source->floats().size())
          << row.index << " " << shared->display_name();
      for (const auto& f : source->floats()) EXPECT_EQ(shared->get_float(f.name), f.value) << f.name;
      EXPECT_EQ(shared->color(), source->color());
    }
    // Unlike the materials, whose values are copied, the skybox is the theme's own material, so
    // the pointers themselves are compared.
    EXPECT_EQ(render::RenderSettings::current().skybox(), (cm().*theme.skybox.field).get());
  }
}

TEST_F(LevelSetup, AnIndexOutsideTheLevelsSetsUpNothingButTheControls) {
  // Covers one below the range, the first index past it and one far beyond. The setup must report
  // the missing level exactly once, and not as an error, because such an index is an accepted
  // case.
  for (int index : {-1, 52, 70}) {
    play(index);
    EXPECT_TRUE(active_level_roots().empty()) << index;
    EXPECT_TRUE(active_vehicles().empty()) << index;
    EXPECT_EQ(controls_mode(), 0) << index;
    int lines = 0;
    for (const std::string& t : log_.texts()) lines += t.find("No level") != std::string::npos;
    EXPECT_EQ(lines, 1) << index;
    EXPECT_EQ(log_.count(core::LogLevel::Error), 0) << index;
  }
}

// Starts at the last level and presses the next button. Slot and content index are the same in
// this playlist, so going from slot 51 to slot 52 asks for content 52, the first one without a
// level.
TEST_F(LevelSetup, APlayOrderThatRunsPastTheLevelsLeadsToASceneWithNothingSwitchedOn) {
  play(51);
  // Longer than the levels, and holding content indices past the last one.
  LevelPlaylist longer;
  for (int slot = 0; slot < 60; ++slot) longer.contentOrder.push_back(slot);
  GameDialogs::instance->playlist = &longer;
  storage::Prefs::set_int("PlaylistCurrentPlaying", 51);
  storage::Prefs::set_int("PlaylistProgress", 55);
  // Cleared here so that the count at the end covers only what happens from the button press on.
  log_.clear();
  // The press is queued, not called directly, so that it happens inside a frame as a real one
  // does. The first step handles it and moves the index to 52; the second runs the frame in which
  // the new scene sets itself up.
  action_ = [] { GameDialogs::instance->Btn_Next(); };
  engine_.step(20'000);
  EXPECT_EQ(GlobalScripts::CurrLevelIndex, 52);
  engine_.step(20'000);
  EXPECT_TRUE(active_level_roots().empty());
  EXPECT_TRUE(active_vehicles().empty());
  int lines = 0;
  for (const std::string& t : log_.texts()) lines += t.find("No level") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(log_.count(core::LogLevel::Error), 0);
}

}  // namespace
}  // namespace sitework::game

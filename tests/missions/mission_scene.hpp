#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "flow/construction_manager.hpp"
#include "flow/game_dialogs.hpp"
#include "flow/global_scripts.hpp"
#include "game/registration.hpp"
#include "platform/app/host_events.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "support/content_dir.hpp"

namespace sitework::game::testing {

// A small gameplay scene of its own: the level setup (with no level to set up), the dialogs, the
// driving camera and controls, the site worker, the road, the ground, and two player vehicles
// ("Car" in play, "Car2" waiting, both with the final parking step). A test puts the zones of the
// step it looks at into it, moves a vehicle into them and reads the scene over the step's timeline.
class MissionScene : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;

  MissionScene() {
    register_all_classes();
    GlobalScripts::CurrLevelIndex = -1;  // no row of the level setup runs
    for (const char* file : {"assets/missions/animators.json", "assets/missions/sounds.json"}) copy(file);
    dir_.write("assets/test.json", kAssets);
    dir_.write("scenes/mission.json", kScene);
    engine_.service<scene::Content>().set_root(dir_.root());
    scenes().set_build_list(scene::BuildList({{"GamePlay", "scenes/mission.json", 0}}));
    engine_.service<app::HostEvents>().raised.add([this](const std::string& e) { events_.push_back(e); });
    EXPECT_TRUE(scenes().load("GamePlay"));
    step();
  }
  ~MissionScene() override {
    GlobalScripts::CurrLevelIndex = 0;
    core::Time::setTimeScale(1.0f);
  }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  void step(int frames = 1) { engine_.run_frames(frames, kFrameUs); }
  double now() const { return engine_.clock().scaled_us() / 1e6; }

  core::GameObject& object(std::string_view path) {
    core::GameObject* found = core::GameObject::find(path);
    if (!found) {
      for (const auto& root : engine_.active_scene().roots())
        if (root->name() == path) found = root.get();
    }
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  core::GameObject& car() { return object("Car"); }
  core::GameObject& car2() { return object("Car2"); }
  ConstructionManager& setup() { return *ConstructionManager::instance; }
  GameDialogs& dialogs() { return *GameDialogs::instance; }

  template <class T>
  T* asset(std::string_view ref) {
    scene::ContentErrors errors;
    T* found = dynamic_cast<T*>(engine_.service<scene::Assets>().load(ref, errors));
    EXPECT_TRUE(found) << ref;
    return found;
  }

  // A zone as levels have them: a trigger box with its pose marker (child 0, turned the way a
  // parked vehicle faces) and its visible marker (child 1).
  core::GameObject& zone(std::string name, core::Vec3 at, std::string tag = "Untagged") {
    core::GameObject& z = core::GameObject::create(std::move(name));
    z.set_tag(std::move(tag));
    z.transform().set_position(at);
    z.add_component<physics::BoxCollider>([](physics::BoxCollider& box) {
      box.set_is_trigger(true);
      box.set_center({0.0f, 1.5f, 0.0f});
      box.set_size({6.0f, 3.0f, 10.0f});
    });
    core::GameObject& pose = core::GameObject::create("Pose", &z.transform());
    pose.transform().set_local_position({1.0f, 0.02f, 0.5f});
    pose.transform().set_local_euler_angles({0.0f, 90.0f, 0.0f});
    core::GameObject::create("Marker", &z.transform());
    return z;
  }
  core::GameObject& thing(std::string name, core::Vec3 at = core::Vec3(0.0f), bool active = true) {
    core::GameObject& o = core::GameObject::create(std::move(name));
    o.transform().set_position(at);
    o.set_active(active);
    return o;
  }

  // Moves the vehicle into the zone (a pose set by code, so the zone hears it in the next physics
  // step) and takes that moment as the start of the timeline.
  void enter(core::GameObject& zone, core::GameObject* vehicle = nullptr) {
    core::GameObject& v = vehicle ? *vehicle : car();
    v.transform().set_position(zone.transform().position() + core::Vec3(0.0f, 0.02f, 0.0f));
    step();
    entered_at_ = now();
  }
  void leave(core::GameObject* vehicle = nullptr) {
    core::GameObject& v = vehicle ? *vehicle : car();
    v.transform().set_position({0.0f, 0.02f, -100.0f});
    step();
  }
  // Runs scaled time on to `seconds` after the entry, or until a dialog stops time.
  void run_to(double seconds) {
    while (now() < entered_at_ + seconds - 1e-6 && core::Time::timeScale() > 0.0f) step();
  }

  // One named yes-or-no reading of the scene.
  struct Probe {
    std::string name;
    std::function<bool()> read;
  };
  // At `at` seconds after the entry these probes change to these values; all others keep theirs.
  struct Cue {
    double at;
    std::vector<std::pair<std::string, bool>> set;
  };

  // Reads the probes a frame before each cue (nothing has changed yet) and a frame after it
  // (exactly what the cue says has changed). The first cue, at 0, is the state right after the
  // entry, and gives every probe.
  void expect_timeline(const std::vector<Probe>& probes, const std::vector<Cue>& cues) {
    std::map<std::string, bool> state;
    for (const Cue& cue : cues) {
      if (cue.at > 0.0) {
        run_to(cue.at - 0.03);
        expect_state(probes, state, cue.at, "before");
        run_to(cue.at + 0.03);
      }
      for (const auto& [name, value] : cue.set) state[name] = value;
      expect_state(probes, state, cue.at, "after");
    }
  }

  static bool active(core::GameObject& object) { return object.active_in_hierarchy(); }
  static bool kinematic(core::GameObject& vehicle) {
    return vehicle.get_component<physics::Rigidbody>()->is_kinematic();
  }
  static bool driven(core::GameObject& vehicle) {
    return vehicle.get_component<vehicle::VehicleController>()->enabled();
  }
  // Within a few centimetres: a vehicle let go on the ground settles a little in the next step.
  static bool at_pose(core::GameObject& object, core::GameObject& pose) {
    const core::Vec3 d = object.transform().position() - pose.transform().position();
    const float turn = glm::dot(object.transform().forward(), pose.transform().forward());
    return glm::length(d) < 0.05f && turn > 0.999f;
  }
  static bool muted(core::GameObject& vehicle) {
    return !vehicle.find_child("All Audio Sources")->active_self();
  }

  std::vector<std::string> content_errors() {
    std::vector<std::string> out;
    for (const scene::ContentError& e : engine_.service<scene::ContentReports>().all())
      out.push_back(e.text());
    return out;
  }

  core::LogCapture log_;
  ContentDir dir_;
  core::Engine engine_;
  std::vector<std::string> events_;
  double entered_at_ = 0.0;

 private:
  void expect_state(const std::vector<Probe>& probes, const std::map<std::string, bool>& state, double at,
                    const char* when) {
    for (const Probe& probe : probes) {
      const auto it = state.find(probe.name);
      ASSERT_NE(it, state.end()) << "the first cue must give " << probe.name;
      EXPECT_EQ(probe.read(), it->second) << probe.name << " " << when << " " << at << " s";
    }
  }
  void copy(const std::string& file) {
    std::ifstream in(std::filesystem::path(SITEWORK_CONTENT_DIR) / file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    dir_.write(file, text.str());
  }

  static constexpr const char* kAssets = R"({"assets": [
    {"id": "clip", "class": "AudioClip", "fields": {"length": 1}},
    {"id": "long", "class": "AudioClip", "fields": {"length": 60}},
    {"id": "playlist", "class": "LevelPlaylist", "fields": {"contentOrder": [0, 1, 2, 3, 4]}},
    {"id": "road", "class": "Mesh", "fields": {"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]],
      "sub_meshes": [{"triangles": [0, 1, 2]}]}},
    {"id": "road_modified", "class": "Mesh", "fields": {"vertices": [[0, 0, 0], [0, 0, 2], [2, 0, 0]],
      "sub_meshes": [{"triangles": [0, 1, 2]}]}}]})";

  static constexpr const char* kScene = R"({"objects": [
    {"name": "Setup", "components": [{"class": "ConstructionManager", "fields": {
      "DrivingCamera": {"ref": "camera"}, "DrivingControls": {"ref": "controls"}, "Girl": {"ref": "girl"},
      "Road": {"ref": "road"}, "Road_Modified": {"asset": "assets/test.json#road_modified"},
      "Enviornment": {"ref": "environment"}}}]},
    {"name": "Dialogs", "components": [{"class": "AudioSource"}, {"class": "GameDialogs", "fields": {
      "playlist": {"asset": "assets/test.json#playlist"},
      "successPanel": {"ref": "success"}, "failedPanel": {"ref": "failed"}, "pausedPanel": {"ref": "paused"},
      "loadingPanel": {"ref": "loading"}, "Complete_Text": {"ref": "banner"}, "FireWorks": {"ref": "fireworks"},
      "Rate_Us_Panel": {"ref": "rate_us"}, "Black_Screen": {"ref": "black"},
      "lvlComplete": {"asset": "assets/test.json#clip"}, "lvlFail": {"asset": "assets/test.json#clip"},
      "buttonSound": {"asset": "assets/test.json#clip"}}}],
     "children": [{"name": "Success", "id": "success", "active": false}, {"name": "Failed", "id": "failed", "active": false},
                  {"name": "Paused", "id": "paused", "active": false}, {"name": "Loading", "id": "loading", "active": false},
                  {"name": "Banner", "id": "banner", "active": false}, {"name": "FireWorks", "id": "fireworks", "active": false},
                  {"name": "Rate_Us", "id": "rate_us", "active": false}, {"name": "Black", "id": "black", "active": false}]},
    {"name": "Environment", "id": "environment", "active": false},
    {"name": "DrivingCamera", "id": "camera"},
    {"name": "DrivingControls", "id": "controls", "components": [{"class": "MobileControls"}]},
    {"name": "Girl", "id": "girl", "active": false},
    {"name": "Road", "id": "road", "components": [{"class": "MeshFilter", "fields": {"mesh": {"asset": "assets/test.json#road"}}}]},
    {"name": "Overview", "id": "overview", "active": false},
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"class": "BoxCollider", "fields": {"size": [400, 1, 400]}}]},
    {"name": "Car", "tag": "Player", "position": [0, 0.02, -100], "components": [
      {"class": "Rigidbody", "fields": {"mass": 1500}},
      {"class": "BoxCollider", "fields": {"center": [0, 0.75, 0], "size": [2, 1.5, 4]}},
      {"class": "VehicleController"},
      {"class": "parkingpoint", "fields": {"Car_Camera": {"ref": "overview"}}}],
     "children": [{"name": "All Audio Sources"}, {"name": "Part1"}, {"name": "Part2"}, {"name": "Part3"},
                  {"name": "Part4"}, {"name": "Part5"}, {"name": "Part6"}, {"name": "Driver"}]},
    {"name": "Car2", "tag": "Player", "active": false, "position": [40, 0.02, -100], "components": [
      {"class": "Rigidbody", "fields": {"mass": 1500}},
      {"class": "BoxCollider", "fields": {"center": [0, 0.75, 0], "size": [2, 1.5, 4]}},
      {"class": "VehicleController"},
      {"class": "parkingpoint", "fields": {"Car_Camera": {"ref": "overview"}}}],
     "children": [{"name": "All Audio Sources"}]}]})";
};

}  // namespace sitework::game::testing

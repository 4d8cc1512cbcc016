#pragma once

#include <string>
#include <vector>

#include "flow/construction_manager.hpp"

namespace sitework::game {

// A scene object field of ConstructionManager, with its name for content reports.
struct ObjectSlot {
  core::Ref<core::GameObject> ConstructionManager::*field = nullptr;
  const char* name = "";
  explicit operator bool() const { return field != nullptr; }
};

// A material field of ConstructionManager, with its name.
struct MaterialSlot {
  core::Ref<render::Material> ConstructionManager::*field = nullptr;
  const char* name = "";
};

// One theme: the four shared materials take over every property of these, then the skybox.
struct ThemeRow {
  MaterialSlot road;
  MaterialSlot ground;
  MaterialSlot wall;
  MaterialSlot plane;
  MaterialSlot skybox;
};

enum class Theme { Snow, Forest, Desert };
const ThemeRow& theme_row(Theme theme);

// A start record of Positions: the flag a level sets, the pose it names and the vehicle it moves.
struct StartRecord {
  bool ConstructionManager::Positions::*flag = nullptr;
  core::Ref<core::Transform> ConstructionManager::Positions::*pose = nullptr;
  const char* pose_name = "";
  ObjectSlot vehicle;
};

// An object a level switches: a scene object itself, an element of CementCubes, or a part of a
// vehicle (its parking step, its controller, its child "All Audio Sources").
struct SceneSwitch {
  enum class Kind { Object, CementCube, ParkingPoint, VehicleController, VehicleSounds };
  Kind kind = Kind::Object;
  ObjectSlot object;
  int element = 0;
  bool on = true;
};

enum class DrivingView { Unchanged, CameraAndControlsOff, CameraOn };

// One level's row of the setup: the steps it takes, in the order they are taken.
struct LevelSetupRow {
  // What the row writes to the log first; empty: the content index.
  std::string marker;
  Theme theme = Theme::Snow;
  // The player vehicle; none for the levels played without one.
  ObjectSlot player;
  bool orbit_target = true;
  // Vehicles that may not be driven; the follow camera then stays on the player.
  std::vector<ObjectSlot> not_driven;
  std::vector<SceneSwitch> switches;
  float max_speed = 0.0f;  // 0: as the vehicle has it
  float engine_torque = 0.0f;
  float camera_distance = 0.0f;
  DrivingView view = DrivingView::Unchanged;
  std::vector<StartRecord> start;
  // Written to the log when the first start record moves its vehicle.
  std::string moved_line;
  bool road_works = false;
  bool excavator_operation = false;
};

// The row of a content index, or null outside the levels.
const LevelSetupRow* level_setup_row(int content_index);
const std::vector<LevelSetupRow>& level_setup_rows();

}  // namespace sitework::game
